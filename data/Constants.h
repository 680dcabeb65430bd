#pragma once
// Constants: the static balance data every subsystem reads. The limits of
// every stored value and the clamps built on them, popularity levels and
// titles, murder titles, the regeneration order and costs, the present and
// flag tables, the ending decision, the spawn tables and the upgrade prices.
//
// Nothing here changes after start-up. Functions that return a table build a
// fresh one on every call; the caller owns it.
#include <cstdint>
#include <string>

#include "data/EndingConditions.h"
#include "data/Enums.h"
#include "data/OrderedMap.h"

class Constants {
 public:
  // --- limits ---------------------------------------------------------------
  static constexpr float DoorFixValue = 500;
  static constexpr float UpperLimit_DoorLife = 10000;
  static constexpr float LowerLimit_DoorLife = 0;
  static constexpr float UpperLimit_ThunderPowerLevel = 99;
  static constexpr float LowerLimit_ThunderPowerLevel = 1;
  static constexpr float UpperLimit_ThunderChargeSpeedLevel = 99;
  static constexpr float LowerLimit_ThunderChargeSpeedLevel = 1;
  static constexpr float UpperLimit_ThunderMoveSpeedLevel = 99;
  static constexpr float LowerLimit_ThunderMoveSpeedLevel = 1;
  static constexpr float ThunderBig_Value = 100;
  static constexpr float ThunderMiddle_Value = 75;
  static constexpr float UpperLimit_Parts = 10000;
  static constexpr float LowerLimit_Parts = 0;
  static constexpr float UpperLimit_Meat = 10000;
  static constexpr float LowerLimit_Meat = 0;
  static constexpr float UpperLimit_Love = 10000;
  static constexpr float LowerLimit_Love = 0;
  static constexpr float UpperLimit_InjectedParts = 10000;
  static constexpr float LowerLimit_InjectedParts = 0;
  static constexpr float UpperLimit_InjectedMeat = 10000;
  static constexpr float LowerLimit_InjectedMeat = 0;
  static constexpr float UpperLimit_Popularity = 10000;
  static constexpr float LowerLimit_Popularity = 0;
  static constexpr float UpperLimit_Ibukuro_Speed = 99;
  static constexpr float LowerLimit_Ibukuro_Speed = 1;
  static constexpr float UpperLimit_Ibukuro_Ratio = 99;
  static constexpr float LowerLimit_Ibukuro_Ratio = 1;
  static constexpr float UpperLimit_Gun_FireRate = 99;
  static constexpr float LowerLimit_Gun_FireRate = 1;
  static constexpr float UpperLimit_Gun_Power = 99;
  static constexpr float LowerLimit_Gun_Power = 1;
  static constexpr float UpperLimit_Taberu_MoveSpeed = 99;
  static constexpr float LowerLimit_Taberu_MoveSpeed = 1;
  static constexpr float UpperLimit_Taberu_DigestionSpeed = 99;
  static constexpr float LowerLimit_Taberu_DigestionSpeed = 1;
  static constexpr float UpperLimit_Shield_HP = 99;
  static constexpr float LowerLimit_Shield_HP = 1;
  static constexpr float UpperLimit_Shield_RechargeSpeed = 99;
  static constexpr float LowerLimit_Shield_RechargeSpeed = 1;
  static constexpr float UpperLimit_Shield_AttackPower = 99;
  static constexpr float LowerLimit_Shield_AttackPower = 1;
  static constexpr float UpperLimit_Bomb_Power = 99;
  static constexpr float LowerLImit_Bomb_Power = 1;
  static constexpr float UpperLimit_Bomb_ChargeSpeed = 99;
  static constexpr float LowerLimit_Bomb_ChargeSpeed = 1;
  static constexpr float UpperLimit_Penance = 99;
  /// Counters (playthroughs, kills, game overs, chats) stop here: one below
  /// the int32 maximum, so that a counter read and increased by one never
  /// overflows before its setter brings it back.
  static constexpr int32_t UpperLimit_Counter = 2147483646;
  static constexpr float LowerLimit_Penance = 1;

  // --- upgrade prices (Parts) and step values --------------------------------
  static constexpr float Upgradeprice_DoorRepair = 200;
  static constexpr float UpgradePrice_Thunder_PowerUp = 200;
  static constexpr float UpgradePrice_ThunderMoveSpeed = 200;
  static constexpr float UpgradePrice_Thunder_ChargeSpeed = 200;
  static constexpr float UpgradePrice_Ibukuro_Speed = 100;
  static constexpr float UpgradePrice_Ibukuro_Ratio = 150;
  static constexpr float UpgradePrice_Popularity = 1500;
  static constexpr float UpgradePrice_Gun_Buy = 2000;
  static constexpr float UpgradePrice_Gun_FireRate = 150;
  static constexpr float UpgradePrice_Gun_Power = 150;
  static constexpr float UpgradePrice_Taberu_Buy = 1500;
  static constexpr float UpgradePrice_Taberu_MoveSpeed = 100;
  static constexpr float UpgradePrice_Taberu_DigestionSpeed = 100;
  static constexpr float UpgradePrice_Taberu_Predetor_ON = 1000;
  static constexpr float UpgradePrice_Taberu_Predetor_OFF = 0;
  static constexpr float UpgradePrice_Bomb_Buy = 1400;
  static constexpr float UpgradePrice_Bomb_Power = 250;
  static constexpr float UpgradePrice_Bomb_ChargeSpeed = 150;
  static constexpr float UpgradePrice_Shield_Buy = 3000;
  static constexpr float UpgradePrice_Shield_HP = 200;
  static constexpr float UpgradePrice_Shield_RechargeSpeed = 200;
  static constexpr float UpgradePrice_Shield_AttackPowerr = 200;
  static constexpr float UpgradePrice_BossCallForce = 2000;
  static constexpr float UpgradePrice_Safty = 4000;
  static constexpr float UpgradePrice_Safty_Remove = 1000;
  static constexpr float UpgradePrice_Penance = 300;
  static constexpr float UpgradePrice_PartsToMeat = 1000;
  static constexpr float UpgradeValue_Popularity = 500;
  static constexpr float UpgradeValue_MeatToParts = 700;
  static constexpr float UpgradeValue_PartsToMeat = 100;
  static constexpr float RepairValue = 1000;  // not used by the game

  /// Lower limit first, then the upper limit.
  static float FitUpperAndLowerLimits(float TargetValue, float UpperLimits, float LowerLimit);
  static float FitULLimit_DoorLife(float TargetValue);
  static float FitULLimit_Parts(float TargetValue);
  static float FitULLimit_Meat(float TargetValue);
  static float FitULLimit_Love(float TargetValue);
  static float FitULLimit_InjectedParts(float TargetValue);
  static float FitULLimit_InjectedMeat(float TargetValue);
  static float FitLimit_ThunderPower(float TargetValue);
  static float FitLimit_ThunderChargeSpeed(float TargetValue);
  static float FitLimit_ThunderMoveSpeed(float TargetValue);
  static float FitLimit_Popularity(float TargetValue);
  static float FitLimit_Ibukuro_Speed(float TargetValue);
  static float FitLimit_Ibukuro_Ratio(float TargetValue);
  static float FitLimit_Gun_FireRate(float TargetValue);
  static float FitLimit_Gun_Power(float TargetValue);
  static float FitLimit_Taberu_MoveSpeed(float TargetValue);
  static float FitLimit_Taberu_DigestionSpeed(float TargetValue);
  static float FitLimit_Shield_HP(float TargetValue);
  static float FitLimit_Shield_RechargeSpeed(float TargetValue);
  static float FitLimit_Shield_AttackPower(float TargetValue);
  static float FitLimit_Bomb_Power(float TargetValue);
  static float FitLimit_Bomb_ChargeSpeed(float TargetValue);
  /// Clamps to 1 ... 99; the result is a whole number.
  static float Fitlimit_Penance(int32_t TargetValue);

  // --- popularity and murder titles -----------------------------------------
  /// 0 ... 9: how many of 40, 200, 500, 900, 1400, 2000, 2700, 3500, 4400 are reached.
  static int GetPopularityLevel(float Popularity);
  /// "???" outside 0 ... 9.
  static std::string GetPopularityName(int PopularityLevel);
  /// Capacity of the collect scene; 200 outside 0 ... 9.
  static int GetMaxCharactorWait(int PopularityLevel);
  /// Kills that bring a boss: 15 at level 0, 30 otherwise.
  static int GetBossAppearCount(int PopularityLevel);
  static std::string GetMurderName(int32_t MurderCount);

  // --- regeneration ----------------------------------------------------------
  /// L_Leg, R_Arm, R_Leg, L_Arm, Body, Head, then Count; Hair (not in the order) gives L_Leg.
  static RegionType GetNextGenerateRegion(RegionType NowRegion);
  /// Material the region takes; Head's 4000 for Hair and Count.
  static float GetRegenerateValue(RegionType RType);
  /// Share of Meat at or above which the region becomes flesh; Head's 1.0 for Hair and Count.
  static float GetRegenerateFleshRatio(RegionType RType);

  // --- presents and flags ----------------------------------------------------
  /// Empty, with the error line "GetPresentItemName Error.<name>", outside the table.
  static std::string GetPresentItemName(PresentType PType);
  /// Empty outside the table.
  static std::string GetPresentItemDescription(PresentType PType);
  /// Sprite name in the present atlas; empty, with an error line, outside the table.
  static std::string GetPresentItemFileName(PresentType PType);
  /// Each present's give flag, in the table order.
  static OrderedMap<PresentType, GameFlag> GetDic_PresentType_GameFlag();
  static GameFlag GetGameflagByPresentType(PresentType PType);
  static GameFlag GetGameFlag_ThrowPresent(PresentType PType);
  /// The present whose give flag this is; Flower when none.
  static PresentType GetPresentTypeByGameFlag(GameFlag Flag);
  /// True exactly for the 18 give flags.
  static bool IsGived_PresentFlag(GameFlag GFlag);
  /// Held, given or thrown away in this playthrough (reads DataController).
  static bool IsDoneOrOwnPresent(PresentType PType);

  // --- endings ----------------------------------------------------------------
  static EndingType GetEndingType(const EndingConditions& endingConditions);
  /// Two lines; empty outside 0 ... 6.
  static std::string GetEndingTitle(EndingType EType);

  // --- spawn tables -----------------------------------------------------------
  /// Ordinary enemies of the level with their weights; empty outside 0 ... 9.
  static OrderedMap<CharactorType, float> GetCharactorList_Side(int PopularityLevel);
  /// Bosses of the level with their weights; empty outside 0 ... 9.
  static OrderedMap<CharactorType, float> GetCharactorList_Boss(int PopularityLevel);
};
