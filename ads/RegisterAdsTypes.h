#pragma once
// Makes the advertising components reachable from scene data. Callable any number of times.
void RegisterAdsTypes();
