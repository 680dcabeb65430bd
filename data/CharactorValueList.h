#pragma once
// The enemy catalogue: one fresh record per call, which the caller owns.
#include "data/CharactorValue.h"

class CharactorValueList {
 public:
  /// The record of the kind. A value outside the catalogue logs
  /// "CharactorTypeの定義がありません = <name>" and gives a fresh record of that kind.
  static CharactorValue GetCharactorValue(CharactorType Type);
};
