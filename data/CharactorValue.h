#pragma once
// The catalogue record of one kind of thing that comes to the door in the
// collect scene. A fresh record has the values below; the catalogue
// (CharactorValueList) fills in those of each kind. Fields in declaration order.
#include <cstdint>
#include <optional>
#include <string>

#include "data/Enums.h"
#include "data/OrderedMap.h"

struct CharactorValue {
  ::CharactorType CharactorType = ::CharactorType::Count;
  std::string CharactorName;
  std::string Description;
  float Attack = 0;  ///< damage of one attack on the door (or of a launched gear)
  float HP = 0;
  float Parts = 0;  ///< gained when destroyed or digested
  float Meat = 0;   ///< gained when digested; above 0 the eater takes it only while meat-eating
  float BonusPartsRedRatio = 0;
  float BonusPartsBlueRatio = 0;
  float BonusPartsYellowRatio = 0;
  float PresentItemRatio_1 = 0;
  float PresentItemRatio_2 = 0;
  float PresentItemRatio_3 = 0;
  PresentType PresentItem_1 = PresentType::Count;  ///< Count: the slot is empty
  PresentType PresentItem_2 = PresentType::Count;
  PresentType PresentItem_3 = PresentType::Count;
  int32_t CharactorWait = 34;  ///< share of the scene's capacity one such enemy takes
  float PopularityValue = 1;   ///< popularity gained when destroyed
  bool ISBoss = false;
  /// Bosses only: scrap pieces of each scrap kind, Destroyed_1000 first.
  std::optional<OrderedMap<::CharactorType, int32_t>> DicDestroyedParts;
};
