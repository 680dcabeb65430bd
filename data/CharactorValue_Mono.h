#pragma once
// The catalogue values carried by each enemy object. The template sets the
// kind; when the object starts, the kind's record is looked up and its values
// copied into the fields below. HP is the object's current life and is
// lowered by damage; the other copies stay as copied.
#include <string>

#include "data/CharactorValue.h"
#include "engine/Component.h"

class CharactorValue_Mono : public eng::Component {
 public:
  CharactorValue_Mono() = default;
  explicit CharactorValue_Mono(CharactorType kind) : _CharactorType(kind) {}

  CharactorType _CharactorType = CharactorType::Count;
  ::CharactorValue _CharactorValue;
  std::string Name;
  float HP = 0;
  float Attack = 0;
  float BonusPartsRedRatio = 0;
  float BonusPartsBlueRatio = 0;
  float BonusPartsYellowRatio = 0;
  float PresentItemRatio_1 = 0;
  float PresentItemRatio_2 = 0;
  float PresentItemRatio_3 = 0;
  PresentType PresentItem_1 = PresentType::Count;
  PresentType PresentItem_2 = PresentType::Count;
  PresentType PresentItem_3 = PresentType::Count;
  float Parts = 0;
  float Meat = 0;
  std::string CharactorName;
  bool IsBoss = false;

  void Start() override;

  /// The record looked up at start (or set through SetCharactorInfo).
  const ::CharactorValue& CharactorValue() const { return _CharactorValue; }
  /// Replaces the record without copying anything into the fields.
  void SetCharactorInfo(const ::CharactorValue& value) { _CharactorValue = value; }
  float Popularity() const { return _Popularity; }
  void SetPopularity(float value) { _Popularity = value; }
  /// The record's scrap pieces (bosses only).
  const std::optional<OrderedMap<CharactorType, int32_t>>& DicDestroyedParts() const {
    return _CharactorValue.DicDestroyedParts;
  }

 private:
  float _Popularity = 0;
};
