#pragma once
// The shared vocabulary of the game: story flags, presents, enemy kinds, body
// regions and their states, endings, scenes, upgrade menu entries and bonus-part
// colours. Several of these are stored in the saved records as plain integers,
// so every member keeps its value for good: never reorder, never insert.
//
// A member named Count is the number of real members and doubles as "none"
// (no present, no enemy, every region rebuilt, no menu entry). It is never
// stored as a real item.
//
// ToString(value) gives the member's name text exactly as spelled here
// (Tutrial, RIng, Safty, Charactor...); log lines print members that way.
// A value outside the type prints as its integer.
#include <cstdint>
#include <string>

enum class GameFlag : int32_t {
  OpeningEvent1_End = 0,
  Tutrial_CollectScene_End = 1,
  OpeningEvent2_End = 2,
  FirstTime_Regeneration = 3,
  ConfessSin = 4,
  MeatQA1_End = 5,
  MeatQA2_End = 6,
  Gived_Flower = 7,
  Gived_Kuma = 8,
  Gived_Ring = 9,
  Gived_SnowDome = 10,
  Gived_MugCup = 11,
  Gived_RecordPlayer = 12,
  Gived_NoutoreBook = 13,
  Gived_DHA_Supply = 14,
  Gived_Picture = 15,
  Gived_BrandBag = 16,
  Gived_Dress = 17,
  Gived_Aroma = 18,
  Gived_BubbleBath = 19,
  Gived_Wine = 20,
  Gived_Clock = 21,
  Gived_Perfume = 22,
  Gived_Shoes = 23,
  Gived_Pendant = 24,
  Throw_Flower = 25,
  Throw_Kuma = 26,
  Throw_RIng = 27,
  Throw_SnowDome = 28,
  Throw_MugCup = 29,
  Throw_RecordPlayer = 30,
  Throw_NoutoreBook = 31,
  Throw_DHA_Supply = 32,
  Throw_Picture = 33,
  Throw_BrandBag = 34,
  Throw_Dress = 35,
  Throw_Aroma = 36,
  Throw_BubbleBath = 37,
  Throw_Wine = 38,
  Throw_Clock = 39,
  Throw_Perfume = 40,
  Throw_Shoes = 41,
  Throw_Pendant = 42,
};

enum class PresentType : int32_t {
  Flower = 0,
  Kuma = 1,
  Ring = 2,
  SnowDome = 3,
  MugCup = 4,
  RecordPlayer = 5,
  NoutoreBook = 6,
  DHA_Supply = 7,
  Picture = 8,
  BrandBag = 9,
  Dress = 10,
  Aroma = 11,
  BubbleBath = 12,
  Wine = 13,
  Clock = 14,
  Perfume = 15,
  Shoes = 16,
  Pendant = 17,
  Count = 18,  // no present
};

enum class CharactorType : int32_t {
  WirelessMouse = 0,
  Robot = 1,
  Gear = 2,
  Human_Scavenger = 3,
  Human_Army = 4,
  Human_Cyborg = 5,
  CheapRobot = 6,
  Crocodile = 7,
  Destroyed_10 = 8,
  Destroyed_100 = 9,
  Destroyed_500 = 10,
  Destroyed_1000 = 11,
  WingMan = 12,
  Human_Kamikaze = 13,
  Tank = 14,
  GoldenMouse = 15,
  Crow = 16,
  Crow_Black = 17,
  Crow_Red = 18,
  WirelessMouse_Red = 19,
  WirelessMouse_Black = 20,
  Robot_Red = 21,
  Robot_Black = 22,
  WingMan_Red = 23,
  WingMan_Yellow = 24,
  Crocodile_Green = 25,
  Crocodile_Red = 26,
  Army_Big = 27,
  Tank_Black = 28,
  CheapRobot_Black = 29,
  Gear_Middle = 30,
  Gear_Big = 31,
  Count = 32,  // no enemy
};

// Hair is shown with the head and has no status of its own: its status reads
// as the head's, it cannot be set, and every count over regions skips it.
enum class RegionType : int32_t {
  Head = 0,
  Body = 1,
  Hair = 2,
  R_Arm = 3,
  L_Arm = 4,
  R_Leg = 5,
  L_Leg = 6,
  Count = 7,  // every region has been rebuilt
};

enum class RegionStatus : int32_t {
  Flesh = 0,    // rebuilt from Meat
  Machine = 1,  // rebuilt from Parts
  Nothing = 2,  // not rebuilt yet
};

enum class EndingType : int32_t {
  ED01_HoneyMoon = 0,
  ED02_LoveAndDead = 1,
  ED03_ImBrain = 2,
  ED04_MyWifeIsStrong = 3,
  ED05_LonlyGoodby = 4,
  ED06_YouAreMine = 5,
  ED07_Goodbye = 6,
};

enum class SceneType : int32_t {
  MainScene = 0,
  CollectScene = 1,
  EndingScene = 2,
  CommentScene = 3,
};

// Upgrade menu entries, in menu order.
enum class UpgradeType : int32_t {
  DoorRepair = 0,
  Thunder = 1,
  IBukuro = 2,
  Popularity = 3,
  Gun = 4,
  Taberu = 5,
  Bomb = 6,
  Shield = 7,
  BossCallingForce = 8,
  MeatToParts = 9,
  Safty = 10,
  PartsToMeat_Penance = 11,
  Count = 12,  // no entry
};

enum class BonusPartsType : int32_t {
  Red = 0,
  Blue = 1,
  Yellow = 2,
};

/// Number of real members of each enumeration (Count excluded).
template <typename E>
struct EnumInfo;
template <> struct EnumInfo<GameFlag> { static constexpr int32_t Size = 43; };
template <> struct EnumInfo<PresentType> { static constexpr int32_t Size = 18; };
template <> struct EnumInfo<CharactorType> { static constexpr int32_t Size = 32; };
template <> struct EnumInfo<RegionType> { static constexpr int32_t Size = 7; };
template <> struct EnumInfo<RegionStatus> { static constexpr int32_t Size = 3; };
template <> struct EnumInfo<EndingType> { static constexpr int32_t Size = 7; };
template <> struct EnumInfo<SceneType> { static constexpr int32_t Size = 4; };
template <> struct EnumInfo<UpgradeType> { static constexpr int32_t Size = 12; };
template <> struct EnumInfo<BonusPartsType> { static constexpr int32_t Size = 3; };

/// Whether the value is a real member of its type (Count is not).
template <typename E>
constexpr bool IsRealMember(E value) {
  const auto v = static_cast<int32_t>(value);
  return v >= 0 && v < EnumInfo<E>::Size;
}

/// The stored integer of a member.
template <typename E>
constexpr int32_t ToInt(E value) {
  return static_cast<int32_t>(value);
}

/// Name texts, exactly as the members are spelled; "Count" for Count; the
/// decimal integer for a value outside the type.
std::string ToString(GameFlag value);
std::string ToString(PresentType value);
std::string ToString(CharactorType value);
std::string ToString(RegionType value);
std::string ToString(RegionStatus value);
std::string ToString(EndingType value);
std::string ToString(SceneType value);
std::string ToString(UpgradeType value);
std::string ToString(BonusPartsType value);
