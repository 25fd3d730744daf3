/*
 * Adds the ad components to the type registry under the names given here, then has each class
 * describe its own fields and operations on the registration returned.
 */
#include "ads/RegisterAdsTypes.h"

#include "ads/AdsManager.h"
#include "ads/UIButtonRewarded.h"
#include "ads/UIPopupAdsWarning.h"
#include "engine/data/Registry.h"

void RegisterAdsTypes() {
  engine::Registry& registry = engine::TypeRegistry();
  AdsManager::Describe(registry.AddComponent<AdsManager>("AdsManager"));
  UIPopupAdsWarning::Describe(registry.AddComponent<UIPopupAdsWarning>("UIPopupAdsWarning"));
  UIButtonRewarded::Describe(registry.AddComponent<UIButtonRewarded>("UIButtonRewarded"));
}
