/*
 * Turns a value of one of nine enumerations into the text of its member name. Each ToString
 * overload passes its own table to NameFrom, which uses the value's integer as the index and
 * copies the text found there into a new string. The tables are tied to the enumerators by
 * position alone, so entry i has to be the name of the member whose value is i. A value with no
 * entry comes back as its decimal integer. There is no shared state and no required order of
 * calls.
 */
#include "data/Enums.h"

#include <array>
#include <string_view>

namespace {

// The length comes from EnumInfo, so one name too many stops the build, while one too few would
// leave an empty text at the end. The Gived_ names begin at index 7 and the Throw_ names at 25,
// both in PresentType order: Ring is 2, so its flags are at 9 and 27.
constexpr std::array<std::string_view, EnumInfo<GameFlag>::Size> kGameFlagNames = {
    "OpeningEvent1_End", "Tutrial_CollectScene_End", "OpeningEvent2_End",
    "FirstTime_Regeneration", "ConfessSin", "MeatQA1_End", "MeatQA2_End",
    "Gived_Flower", "Gived_Kuma", "Gived_Ring", "Gived_SnowDome", "Gived_MugCup",
    "Gived_RecordPlayer", "Gived_NoutoreBook", "Gived_DHA_Supply", "Gived_Picture",
    "Gived_BrandBag", "Gived_Dress", "Gived_Aroma", "Gived_BubbleBath", "Gived_Wine",
    "Gived_Clock", "Gived_Perfume", "Gived_Shoes", "Gived_Pendant",
    "Throw_Flower", "Throw_Kuma", "Throw_RIng", "Throw_SnowDome", "Throw_MugCup",
    "Throw_RecordPlayer", "Throw_NoutoreBook", "Throw_DHA_Supply", "Throw_Picture",
    "Throw_BrandBag", "Throw_Dress", "Throw_Aroma", "Throw_BubbleBath", "Throw_Wine",
    "Throw_Clock", "Throw_Perfume", "Throw_Shoes", "Throw_Pendant"};

// Size leaves Count out, so the extra slot gives it a name at index 18; without the slot it would
// print as "18".
constexpr std::array<std::string_view, EnumInfo<PresentType>::Size + 1> kPresentTypeNames = {
    "Flower", "Kuma", "Ring", "SnowDome", "MugCup", "RecordPlayer", "NoutoreBook",
    "DHA_Supply", "Picture", "BrandBag", "Dress", "Aroma", "BubbleBath", "Wine",
    "Clock", "Perfume", "Shoes", "Pendant", "Count"};

constexpr std::array<std::string_view, EnumInfo<CharactorType>::Size + 1> kCharactorTypeNames = {
    "WirelessMouse", "Robot", "Gear", "Human_Scavenger", "Human_Army", "Human_Cyborg",
    "CheapRobot", "Crocodile", "Destroyed_10", "Destroyed_100", "Destroyed_500",
    "Destroyed_1000", "WingMan", "Human_Kamikaze", "Tank", "GoldenMouse", "Crow",
    "Crow_Black", "Crow_Red", "WirelessMouse_Red", "WirelessMouse_Black", "Robot_Red",
    "Robot_Black", "WingMan_Red", "WingMan_Yellow", "Crocodile_Green", "Crocodile_Red",
    "Army_Big", "Tank_Black", "CheapRobot_Black", "Gear_Middle", "Gear_Big", "Count"};

constexpr std::array<std::string_view, EnumInfo<RegionType>::Size + 1> kRegionTypeNames = {
    "Head", "Body", "Hair", "R_Arm", "L_Arm", "R_Leg", "L_Leg", "Count"};

// This type has no Count member, so the table has no extra slot and 3 already prints as a number.
constexpr std::array<std::string_view, EnumInfo<RegionStatus>::Size> kRegionStatusNames = {
    "Flesh", "Machine", "Nothing"};

constexpr std::array<std::string_view, EnumInfo<EndingType>::Size> kEndingTypeNames = {
    "ED01_HoneyMoon", "ED02_LoveAndDead", "ED03_ImBrain", "ED04_MyWifeIsStrong",
    "ED05_LonlyGoodby", "ED06_YouAreMine", "ED07_Goodbye"};

constexpr std::array<std::string_view, EnumInfo<SceneType>::Size> kSceneTypeNames = {
    "MainScene", "CollectScene", "EndingScene", "CommentScene"};

constexpr std::array<std::string_view, EnumInfo<UpgradeType>::Size + 1> kUpgradeTypeNames = {
    "DoorRepair", "Thunder", "IBukuro", "Popularity", "Gun", "Taberu", "Bomb", "Shield",
    "BossCallingForce", "MeatToParts", "Safty", "PartsToMeat_Penance", "Count"};

constexpr std::array<std::string_view, EnumInfo<BonusPartsType>::Size> kBonusPartsTypeNames = {
    "Red", "Blue", "Yellow"};

template <typename E, size_t N>
std::string NameFrom(const std::array<std::string_view, N>& names, E value) {
  const auto v = static_cast<int32_t>(value);
  // Both ends are checked here because operator[] of std::array does no check of its own. With the
  // RegionType table N is 8: 7 gives "Count", while 8 and -1 fall through and give "8" and "-1".
  if (v >= 0 && static_cast<size_t>(v) < N) return std::string(names[static_cast<size_t>(v)]);
  return std::to_string(v);
}

}  // namespace

std::string ToString(GameFlag value) { return NameFrom(kGameFlagNames, value); }
std::string ToString(PresentType value) { return NameFrom(kPresentTypeNames, value); }
std::string ToString(CharactorType value) { return NameFrom(kCharactorTypeNames, value); }
std::string ToString(RegionType value) { return NameFrom(kRegionTypeNames, value); }
std::string ToString(RegionStatus value) { return NameFrom(kRegionStatusNames, value); }
std::string ToString(EndingType value) { return NameFrom(kEndingTypeNames, value); }
std::string ToString(SceneType value) { return NameFrom(kSceneTypeNames, value); }
std::string ToString(UpgradeType value) { return NameFrom(kUpgradeTypeNames, value); }
std::string ToString(BonusPartsType value) { return NameFrom(kBonusPartsTypeNames, value); }
