/*
 * Fills an enemy's flat fields from its catalogue record when the object starts. The copies are
 * one-time: a later SetCharactorInfo leaves them as they were, while running Start again would put
 * HP back to the record's value.
 */
#include "data/CharactorValue_Mono.h"

#include "data/CharactorValueList.h"

void CharactorValue_Mono::Start() {
  _CharactorValue = CharactorValueList::GetCharactorValue(_CharactorType);
  const ::CharactorValue& v = _CharactorValue;
  Name = v.CharactorName;
  CharactorName = v.CharactorName;
  HP = v.HP;
  Attack = v.Attack;
  IsBoss = v.ISBoss;
  BonusPartsRedRatio = v.BonusPartsRedRatio;
  BonusPartsBlueRatio = v.BonusPartsBlueRatio;
  BonusPartsYellowRatio = v.BonusPartsYellowRatio;
  PresentItemRatio_1 = v.PresentItemRatio_1;
  PresentItemRatio_2 = v.PresentItemRatio_2;
  PresentItemRatio_3 = v.PresentItemRatio_3;
  PresentItem_1 = v.PresentItem_1;
  PresentItem_2 = v.PresentItem_2;
  PresentItem_3 = v.PresentItem_3;
  Parts = v.Parts;
  Meat = v.Meat;
  _Popularity = v.PopularityValue;
}
