#pragma once
// What decides the ending: her Love, the people killed in this playthrough and
// the status of each region (filled by the caller in RegionType order).
#include <cstdint>

#include "data/Enums.h"
#include "data/OrderedMap.h"

struct EndingConditions {
  float Love = 0;
  int32_t MurderCount = 0;
  OrderedMap<RegionType, RegionStatus> DicRegionStatus;
};
