#pragma once
// The saved record of everything that outlives a playthrough: unlocked
// enemies, presents and endings, completed playthroughs, total killed. The
// field order is the order of the members in the saved JSON text.
#include <cstdint>
#include <vector>

#include "data/Enums.h"

struct FixedInfo {
  std::vector<CharactorType> ListUnlockedCharactor;
  std::vector<PresentType> ListUnlockPresent;
  std::vector<EndingType> ListUnlockEnding;
  int32_t Loops = 0;
  int32_t TotalMurderCount = 0;

  friend bool operator==(const FixedInfo&, const FixedInfo&) = default;
};
