#pragma once
// The saved record of the current playthrough. The field order is the order
// of the members in the saved JSON text; do not reorder.
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"

struct GameInfo {
  std::string LastADTime;    ///< moment a rewarded ad was last started (binary moment text)
  std::string LastTalkTime;  ///< start of the current chat window (binary moment text)
  int32_t LastTalkCount = 0;
  float DoorLife = 2000;
  float Parts = 0;
  float Meat = 0;
  float Love = 0;
  float InjectedParts = 0;
  float InjectedMeat = 0;
  float ThunderPowerLevel = 1;
  float ThunderChargeSpeed = 1;
  float ThunderMoveSpeed = 1;
  std::vector<GameFlag> ListGameFlag;
  std::vector<PresentType> ListPresent;
  float Popularity = 0;
  int32_t MurderCount = 0;
  float Ibukuro_Speed = 1;
  float Ibukuro_Ratio = 1;
  int32_t GameOveredCount = 0;
  int32_t Penance = 0;
  std::vector<int32_t> ListTalkStock;
  RegionType NowGeneratingRegion = RegionType::L_Leg;
  RegionStatus Head = RegionStatus::Nothing;
  RegionStatus Body = RegionStatus::Nothing;
  RegionStatus R_Arm = RegionStatus::Nothing;
  RegionStatus L_Arm = RegionStatus::Nothing;
  RegionStatus R_Leg = RegionStatus::Nothing;
  RegionStatus L_Leg = RegionStatus::Nothing;
  bool Upgrade_Gun = false;
  float Gun_Power = 1;
  float Gun_FireRate = 1;
  bool Upgrade_Taberu = false;
  float Taberu_MoveSpeed = 1;
  float Taberu_DigestionSpeed = 1;
  bool Taberu_Predetor = false;
  bool BossCallForce = false;
  bool Upgrade_Bomb = false;
  float Bomb_Power = 1;
  float Bomb_ChargeSpeed = 1;
  bool Upgrade_Shield = false;
  float Shield_HP = 1;
  float Shield_RechargeSpeed = 1;
  float Shield_AttackPower = 1;
  bool Safty = false;
  bool Taberu_Off = false;

  friend bool operator==(const GameInfo&, const GameInfo&) = default;
};
