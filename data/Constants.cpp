/*
 * Answers balance questions by clamping numbers and by looking them up in small fixed tables. No
 * state is kept between calls, so a result depends on the arguments alone and the calls may come
 * in any order. The popularity level links several parts: GetPopularityLevel turns the raw value
 * into a level, and that level then selects the name, the capacity, the boss kill count and the
 * two spawn tables. Row positions carry meaning in the tables, so moving a row changes results.
 */
#include "data/Constants.h"

#include <array>

#include "engine/Log.h"

namespace {

struct PopularityRow {
  float threshold;  // popularity at which this level begins
  const char* name;
  int maxCharactorWait;
};

// The row index is the level. Thresholds must rise from row to row, because GetPopularityLevel
// keeps the last row reached. A row added here also needs a case in both spawn table functions,
// which otherwise return an empty table for the new level.
constexpr std::array<PopularityRow, 10> kPopularity = {{
    {0, "無名の廃墟", 100},
    {40, "知る人ぞ知る廃墟", 150},
    {200, "マニアなら知っている廃墟", 100},
    {500, "街でウワサの廃墟", 100},
    {900, "話題の廃墟", 150},
    {1400, "無名な観光スポット", 150},
    {2000, "口コミで話題の観光スポット", 150},
    {2700, "バズってる観光スポット", 150},
    {3500, "超メジャーな観光スポット", 200},
    {4400, "聖地的ポジション", 200},
}};

// Must be checked before a level is cast to size_t, since a negative level would turn into a huge
// index.
bool IsPopularityLevel(int level) { return level >= 0 && level < static_cast<int>(kPopularity.size()); }

// A row's position in the table is also its step in the regeneration order, so order and costs are
// edited together.
struct RegenerateRow {
  RegionType region;
  float value;       // material the region takes
  float fleshRatio;  // share of Meat at or above which it becomes flesh
};

// In regeneration order.
constexpr std::array<RegenerateRow, 6> kRegenerate = {{
    {RegionType::L_Leg, 1000, 0.6f},
    {RegionType::R_Arm, 2000, 0.8f},
    {RegionType::R_Leg, 1000, 0.6f},
    {RegionType::L_Arm, 2000, 0.7f},
    {RegionType::Body, 3000, 0.9f},
    {RegionType::Head, 4000, 1.0f},
}};

const RegenerateRow& RegenerateRowOf(RegionType region) {
  for (const RegenerateRow& row : kRegenerate) {
    if (row.region == region) return row;
  }
  // Relies on Head staying the last row. If another region were placed after it, Hair and Count
  // would silently take that region's numbers.
  return kRegenerate.back();  // Head's row
}

struct EndingTitle {
  const char* number;
  const char* title;
};

// Indexed by the numeric value of EndingType, so the rows must follow the order of the enum.
constexpr std::array<EndingTitle, 7> kEndingTitles = {{
    {"Ending No.01", "ハネムーン"},
    {"Ending No.02", "死が2人を分かつまで"},
    {"Ending No.03", "今度は私が"},
    {"Ending No.04", "うちのワイフは最強兵器"},
    {"Ending No.05", "さようなら"},
    {"Ending No.06", "狂気"},
    {"Ending No07", "彼女、人間やめたってよ"},
}};

using C = CharactorType;
using SpawnTable = OrderedMap<CharactorType, float>;

}  // namespace

// --- limits --------------------------------------------------------------------

float Constants::FitUpperAndLowerLimits(float TargetValue, float UpperLimits, float LowerLimit) {
  // Both limits are inclusive. Because the upper check runs last, the upper limit wins if the two
  // are ever passed the wrong way round: a value of 5 with upper 1 and lower 10 becomes 10, then
  // 1. NaN fails both comparisons and comes back unchanged.
  if (TargetValue < LowerLimit) TargetValue = LowerLimit;
  if (UpperLimits < TargetValue) TargetValue = UpperLimits;
  return TargetValue;
}

// The wrappers from here on only bind one pair of limits to the shared clamp. Stored amounts such
// as this one run from 0 to 10000, so -20 becomes 0 and 10500 becomes 10000.
float Constants::FitULLimit_DoorLife(float v) { return FitUpperAndLowerLimits(v, UpperLimit_DoorLife, LowerLimit_DoorLife); }
float Constants::FitULLimit_Parts(float v) { return FitUpperAndLowerLimits(v, UpperLimit_Parts, LowerLimit_Parts); }
float Constants::FitULLimit_Meat(float v) { return FitUpperAndLowerLimits(v, UpperLimit_Meat, LowerLimit_Meat); }
float Constants::FitULLimit_Love(float v) { return FitUpperAndLowerLimits(v, UpperLimit_Love, LowerLimit_Love); }
float Constants::FitULLimit_InjectedParts(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_InjectedParts, LowerLimit_InjectedParts);
}
float Constants::FitULLimit_InjectedMeat(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_InjectedMeat, LowerLimit_InjectedMeat);
}
// Levels run from 1 to 99, so 0 is raised to 1. Fractions inside the range are kept: 2.5 stays
// 2.5.
float Constants::FitLimit_ThunderPower(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_ThunderPowerLevel, LowerLimit_ThunderPowerLevel);
}
float Constants::FitLimit_ThunderChargeSpeed(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_ThunderChargeSpeedLevel, LowerLimit_ThunderChargeSpeedLevel);
}
float Constants::FitLimit_ThunderMoveSpeed(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_ThunderMoveSpeedLevel, LowerLimit_ThunderMoveSpeedLevel);
}
float Constants::FitLimit_Popularity(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Popularity, LowerLimit_Popularity);
}
float Constants::FitLimit_Ibukuro_Speed(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Ibukuro_Speed, LowerLimit_Ibukuro_Speed);
}
float Constants::FitLimit_Ibukuro_Ratio(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Ibukuro_Ratio, LowerLimit_Ibukuro_Ratio);
}
float Constants::FitLimit_Gun_FireRate(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Gun_FireRate, LowerLimit_Gun_FireRate);
}
float Constants::FitLimit_Gun_Power(float v) { return FitUpperAndLowerLimits(v, UpperLimit_Gun_Power, LowerLimit_Gun_Power); }
float Constants::FitLimit_Taberu_MoveSpeed(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Taberu_MoveSpeed, LowerLimit_Taberu_MoveSpeed);
}
float Constants::FitLimit_Taberu_DigestionSpeed(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Taberu_DigestionSpeed, LowerLimit_Taberu_DigestionSpeed);
}
float Constants::FitLimit_Shield_HP(float v) { return FitUpperAndLowerLimits(v, UpperLimit_Shield_HP, LowerLimit_Shield_HP); }
float Constants::FitLimit_Shield_RechargeSpeed(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Shield_RechargeSpeed, LowerLimit_Shield_RechargeSpeed);
}
float Constants::FitLimit_Shield_AttackPower(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Shield_AttackPower, LowerLimit_Shield_AttackPower);
}
float Constants::FitLimit_Bomb_Power(float v) { return FitUpperAndLowerLimits(v, UpperLimit_Bomb_Power, LowerLImit_Bomb_Power); }
float Constants::FitLimit_Bomb_ChargeSpeed(float v) {
  return FitUpperAndLowerLimits(v, UpperLimit_Bomb_ChargeSpeed, LowerLimit_Bomb_ChargeSpeed);
}

float Constants::Fitlimit_Penance(int32_t TargetValue) {
  // A very large int32 may be rounded when it becomes a float, but the clamp brings it down to 99
  // anyway.
  const float clamped =
      FitUpperAndLowerLimits(static_cast<float>(TargetValue), UpperLimit_Penance, LowerLimit_Penance);
  // The cast cuts off a fraction. With the present whole limits there is none to cut; it would
  // matter only if a limit became fractional.
  return static_cast<float>(static_cast<int32_t>(clamped));
}

// --- popularity and murder titles ------------------------------------------------

int Constants::GetPopularityLevel(float Popularity) {
  // Level 0 needs no test, so a negative value also ends up there.
  int level = 0;
  for (size_t i = 1; i < kPopularity.size(); ++i) {
    // A threshold counts as reached when it is met exactly: 40 gives level 1. For 950 the rows 40,
    // 200, 500 and 900 match in turn and the last one leaves level 4.
    if (Popularity >= kPopularity[i].threshold) level = static_cast<int>(i);
  }
  return level;
}

std::string Constants::GetPopularityName(int PopularityLevel) {
  return IsPopularityLevel(PopularityLevel) ? kPopularity[static_cast<size_t>(PopularityLevel)].name : "???";
}

int Constants::GetMaxCharactorWait(int PopularityLevel) {
  return IsPopularityLevel(PopularityLevel) ? kPopularity[static_cast<size_t>(PopularityLevel)].maxCharactorWait
                                            : 200;
}

// The level is not range checked here; anything but 0, even a negative level, gives 30.
int Constants::GetBossAppearCount(int PopularityLevel) { return PopularityLevel == 0 ? 15 : 30; }

std::string Constants::GetMurderName(int32_t MurderCount) {
  // The first match wins, so the bounds must stay in rising order. Upper bounds are inclusive: 50
  // kills still give the third title, 51 the fourth, and everything above 400 the last.
  if (MurderCount <= 0) return "清廉潔白";
  if (MurderCount == 1) return "うっかりDEATH";
  if (MurderCount <= 50) return "確信犯";
  if (MurderCount <= 100) return "シリアルキラー";
  if (MurderCount <= 200) return "大量殺人鬼";
  if (MurderCount <= 300) return "愛の死神";
  if (MurderCount <= 400) return "ミスターデス";
  return "死の王";
}

// --- regeneration ------------------------------------------------------------------

RegionType Constants::GetNextGenerateRegion(RegionType NowRegion) {
  for (size_t i = 0; i < kRegenerate.size(); ++i) {
    if (kRegenerate[i].region == NowRegion) {
      // Body sits at index 4, so it leads to Head at index 5. Head has no row after it and gives
      // Count, which tells the caller that nothing is left to regenerate.
      return i + 1 < kRegenerate.size() ? kRegenerate[i + 1].region : RegionType::Count;
    }
  }
  // Count (all done) has no successor the game asks for; it and Hair start over.
  return kRegenerate.front().region;
}

// Value and flesh ratio come from the same row lookup, so they fall back alike. R_Arm, for
// example, takes 2000 and needs a Meat share of 0.8.
float Constants::GetRegenerateValue(RegionType RType) { return RegenerateRowOf(RType).value; }

float Constants::GetRegenerateFleshRatio(RegionType RType) { return RegenerateRowOf(RType).fleshRatio; }

// --- endings -------------------------------------------------------------------------

EndingType Constants::GetEndingType(const EndingConditions& endingConditions) {
  // Counts how the regions were rebuilt, then lets the mix choose a group of endings and Love, in
  // one group also MurderCount, choose within it. Regions are counted in the loop, so the totals
  // follow the enum.
  int regions = 0;
  int flesh = 0;
  int machine = 0;
  for (int32_t r = 0; r < ToInt(RegionType::Count); ++r) {
    const auto region = static_cast<RegionType>(r);
    // Hair has no row in the regeneration table, so it must not count towards the total; otherwise
    // a body complete but for Hair could not reach the all-flesh or all-machine endings.
    if (region == RegionType::Hair) continue;
    ++regions;
    const RegionStatus* status = endingConditions.DicRegionStatus.Find(region);
    // An absent entry is treated like Nothing, and the null test has to come first. The region is
    // already in the total but joins neither count, so one such region is enough to send the
    // result to the mixed endings at the bottom.
    if (status == nullptr || *status == RegionStatus::Nothing) {
      eng::Log::Warning("再生されていない部位 = " + ToString(region));
      continue;
    }
    if (*status == RegionStatus::Flesh) {
      ++flesh;
    } else {
      // Any status other than Nothing and Flesh lands here, so a new status value would count as
      // machine.
      ++machine;
    }
  }
  const float love = endingConditions.Love;
  if (flesh >= regions) {
    // All flesh asks for more Love than the other groups, 9000 instead of 7000, and reaching the
    // bound is enough. Love 9000 with 10 murders gives ED01, with 11 it gives ED02; at 8999 the
    // murders no longer matter and it is ED05.
    if (love < 9000) return EndingType::ED05_LonlyGoodby;
    return endingConditions.MurderCount <= 10 ? EndingType::ED01_HoneyMoon : EndingType::ED02_LoveAndDead;
  }
  if (machine >= regions) {
    return love < 7000 ? EndingType::ED07_Goodbye : EndingType::ED04_MyWifeIsStrong;
  }
  // Reached by a mix of flesh and machine, or when a region was not regenerated.
  return love < 7000 ? EndingType::ED06_YouAreMine : EndingType::ED03_ImBrain;
}

std::string Constants::GetEndingTitle(EndingType EType) {
  // Keeps Count and other values without a row from indexing past the table.
  if (!IsRealMember(EType)) return {};
  const EndingTitle& t = kEndingTitles[static_cast<size_t>(ToInt(EType))];
  return std::string(t.number) + "\n" + t.title;
}

// --- spawn tables ------------------------------------------------------------------------

SpawnTable Constants::GetCharactorList_Side(int PopularityLevel) {
  // The weights of levels 0 to 8 add up to 1 within each level. When one weight is changed, adjust
  // the others to keep that total.
  switch (PopularityLevel) {
    case 0:
      return {{C::WirelessMouse, 0.7f}, {C::Human_Scavenger, 0.3f}};
    case 1:
      return {{C::WirelessMouse, 0.4f}, {C::Human_Scavenger, 0.3f}, {C::Crow, 0.3f}};
    case 2:
      return {{C::WirelessMouse, 0.2f},     {C::Human_Scavenger, 0.2f}, {C::Crow, 0.2f},
              {C::WirelessMouse_Red, 0.15f}, {C::Human_Army, 0.2f},      {C::GoldenMouse, 0.05f}};
    case 3:
      return {{C::Human_Scavenger, 0.2f}, {C::WirelessMouse_Red, 0.25f}, {C::Human_Army, 0.25f},
              {C::Crow_Red, 0.25f},       {C::GoldenMouse, 0.05f}};
    case 4:
      return {{C::Human_Scavenger, 0.15f}, {C::WirelessMouse_Red, 0.2f}, {C::Human_Army, 0.2f},
              {C::GoldenMouse, 0.05f},     {C::Crow_Red, 0.2f},          {C::CheapRobot, 0.2f}};
    case 5:
      return {{C::Human_Scavenger, 0.1f}, {C::WirelessMouse_Red, 0.1f}, {C::Human_Army, 0.3f},
              {C::GoldenMouse, 0.05f},    {C::Crow_Red, 0.25f},         {C::CheapRobot, 0.1f},
              {C::WirelessMouse_Black, 0.1f}};
    case 6:
      return {{C::Human_Scavenger, 0.2f}, {C::WirelessMouse_Red, 0.05f}, {C::Human_Army, 0.2f},
              {C::GoldenMouse, 0.05f},    {C::Crow_Red, 0.1f},           {C::CheapRobot, 0.1f},
              {C::WirelessMouse_Black, 0.1f}, {C::Crow_Black, 0.1f},     {C::Human_Cyborg, 0.1f}};
    case 7:
      return {{C::Human_Scavenger, 0.1f}, {C::Human_Army, 0.1f},   {C::GoldenMouse, 0.05f},
              {C::Crow_Red, 0.1f},        {C::WirelessMouse_Black, 0.2f}, {C::Crow_Black, 0.15f},
              {C::Human_Cyborg, 0.15f},   {C::Human_Kamikaze, 0.15f}};
    case 8:
      return {{C::Human_Scavenger, 0.05f}, {C::Human_Army, 0.05f},   {C::GoldenMouse, 0.05f},
              {C::WirelessMouse, 0.2f},    {C::Crow_Black, 0.2f},    {C::Human_Cyborg, 0.15f},
              {C::Human_Kamikaze, 0.1f},   {C::CheapRobot_Black, 0.1f}, {C::Army_Big, 0.1f}};
    case 9: {
      SpawnTable table;
      // Holds the ordinary kinds of all lower levels with equal weights. Fourteen times 0.071 is
      // 0.994, so code drawing from this table cannot count on a total of exactly 1. A kind added
      // to the list needs a smaller share for all.
      for (C kind : {C::Human_Scavenger, C::WirelessMouse, C::Crow, C::WirelessMouse_Red, C::Human_Army,
                     C::GoldenMouse, C::Crow_Red, C::CheapRobot, C::WirelessMouse_Black, C::Crow_Black,
                     C::Human_Cyborg, C::Human_Kamikaze, C::CheapRobot_Black, C::Army_Big}) {
        table.Set(kind, 0.071f);
      }
      return table;
    }
    default:
      return {};
  }
}

SpawnTable Constants::GetCharactorList_Boss(int PopularityLevel) {
  // Weights add up to 1 at each level. Older bosses fade out as stronger weights go to later ones:
  // Robot falls from 1.0 at level 0 to 0.175 and 0.1, then is absent until level 9.
  switch (PopularityLevel) {
    case 0:
      return {{C::Robot, 1.0f}};
    case 1:
      return {{C::WingMan, 1.0f}};
    case 2:
      return {{C::Robot, 0.175f}, {C::WingMan, 0.175f}, {C::Crocodile, 0.65f}};
    case 3:
      return {{C::Robot, 0.1f}, {C::WingMan, 0.1f}, {C::Crocodile, 0.4f}, {C::Robot_Red, 0.4f}};
    case 4:
      return {{C::Robot_Red, 0.5f}, {C::Crocodile_Green, 0.5f}};
    case 5:
      return {{C::Robot_Red, 0.1f}, {C::Crocodile_Green, 0.1f}, {C::WingMan_Yellow, 0.4f}, {C::Tank, 0.4f}};
    case 6:
      return {{C::Robot_Red, 0.1f}, {C::WingMan_Yellow, 0.2f}, {C::Tank, 0.3f}, {C::WingMan_Red, 0.4f}};
    case 7:
      return {{C::Tank, 0.2f}, {C::WingMan_Red, 0.4f}, {C::Crocodile_Red, 0.4f}};
    case 8:
      return {{C::WingMan_Red, 0.2f}, {C::Crocodile_Red, 0.4f}, {C::Tank_Black, 0.4f}};
    case 9:
      // Brings back the bosses of all lower levels and adds Robot_Black, which appears at no other
      // level and has the largest weight.
      return {{C::Robot, 0.02f},         {C::WingMan, 0.02f},        {C::Crocodile, 0.02f},
              {C::Robot_Red, 0.03f},     {C::Crocodile_Green, 0.04f}, {C::WingMan_Yellow, 0.09f},
              {C::Tank, 0.09f},          {C::WingMan_Red, 0.09f},    {C::Crocodile_Red, 0.1f},
              {C::Tank_Black, 0.2f},     {C::Robot_Black, 0.3f}};
    default:
      return {};
  }
}
