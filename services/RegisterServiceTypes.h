#pragma once
// Makes the service components reachable from scene data. Callable any number of times.
void RegisterServiceTypes();
