#pragma once
// DataController: the one owner of all game state.
//
// It holds the two saved records (GameInfo for the current playthrough,
// FixedInfo for everything that outlives it) and the transient marks that
// tell one scene what happened in the previous one. Every component reads and
// changes game state only through it. The records reach the preference store
// only through SaveGameInfo / SaveFixedInfo, as the encrypted JSON text of
// SaveCipher under the keys "GameInfo" and "FixedInfo". Saves to disk asked
// for in one frame are made as one replacement of the file, so that both
// records saved together (a new playthrough, a pause) reach the disk together.
//
// Add operations add, clamp to the limits of Constants and return the new
// value; plain writes of Meat, Love and Penance store what they are given, as
// does AddtoShield_HP. Operations returning a list hand out the live list:
// changing it changes the state.
//
// A stored record that cannot be decoded, decrypted or parsed is logged as an
// error, that record starts from its initial values, and the damaged text is
// kept beside the store in a file of its own ("<key>.damaged-<time>") so that
// no later save destroys it. A record that loads only with repairs (wrong
// types, unknown values, values outside the limits: see RecordJson.h) is
// kept the same way, with a warning. The log shows at most the first 2 KiB
// of a loaded or saved record.
//
// The counters (MurderCount, GameOveredCount, LastTalkCount, Loops,
// TotalMurderCount) stay within 0 ... Constants::UpperLimit_Counter.
#include <memory>
#include <optional>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "data/FixedInfo.h"
#include "data/GameInfo.h"
#include "platform/Clock.h"

namespace platform {
class PreferenceStore;
}

class DataController {
 public:
  /// The preference keys of the two records.
  static constexpr const char* Key_GameInfo = "GameInfo";
  static constexpr const char* Key_FixedInfo = "FixedInfo";

  /// The process-wide store. The first call binds it to the process-wide
  /// preference store and loads both records; later calls return the same store.
  static DataController& instance();
  /// Replaces the process-wide store with a fresh one (marks cleared, records
  /// loaded again) bound to `store`. For tests and tools.
  static DataController& ResetInstance(platform::PreferenceStore& store);

  /// A store bound to a preference store, holding no records until loaded.
  explicit DataController(platform::PreferenceStore& store);
  /// The preference store the records live in (services that keep a key of
  /// their own beside the records use the same store).
  platform::PreferenceStore& Store() const { return _Store; }
  DataController(const DataController&) = delete;
  DataController& operator=(const DataController&) = delete;

  // --- persistence ---------------------------------------------------------
  /// Loads the record from the preference store unless one is already held.
  void LoadGameInfo();
  void LoadFixedInfo();
  /// Writes the record to the preference store. With CallSaveNow the store is
  /// also handed to its writer thread at the end of the frame, which encrypts
  /// the records and replaces the file on disk; records saved in the same
  /// frame reach the disk together. The call never waits for the disk (see
  /// FlushSaves).
  void SaveGameInfo(bool CallSaveNow);
  void SaveFixedInfo(bool CallSaveNow);
  /// Hands over a save still waiting for the end of the frame and waits until
  /// every save is on disk (before a pause or quit returns). False when the
  /// last write failed.
  bool FlushSaves();
  /// Starts the record of a new playthrough in memory (keeps bought weapons,
  /// upgrade levels, Penance, LastADTime, LastTalkCount). Does not save.
  void ResetGameInfo();

  /// The save cipher with the configured password and salt.
  std::string EncryptString(const std::string& sourceString) const;
  /// Empty result (nothing) for a text that cannot be decoded or decrypted.
  std::optional<std::string> DecryptString(const std::string& sourceString) const;

  /// The held records; nullptr before they are loaded.
  const GameInfo* CurrentGameInfo() const { return _GameInfo.get(); }
  const FixedInfo* CurrentFixedInfo() const { return _FixedInfo.get(); }
  /// {"GameInfo":{...},"FixedInfo":{...},"Marks":{...}} for the script driver.
  nlohmann::json DumpState();

  // --- values --------------------------------------------------------------
  float DoorLife();
  void SetDoorLife(float value);  ///< clamps 0 ... 10000
  float AddToDoorLife(float AddValue);
  float SubtractDoorLife(float value);

  float Parts();
  void SetParts(float value);  ///< clamps 0 ... 10000 and logs "Parts = <value>"

  float Meat();
  void SetMeat(float value);  ///< no clamp
  float AddToMeat(float AddValue);

  float Love();
  void SetLove(float value);  ///< no clamp
  float AddToLove(float AddValue);

  float InjectedParts();
  void SetInjectedParts(float value);
  float AddToInjectedParts(float AddValue);
  float InjectedMeat();
  void SetInjectedMeat(float value);
  float AddToInjectedMeat(float AddValue);

  float ThunderPowerLevel();
  float AddToThunderPowerLevel(float AddValue);
  float ThunderChargeSpeed();
  float AddToThunderChargeSpeed(float AddValue);
  float ThunderMoveSpeed();
  float AddToThunderMoveSpeed(float AddValue);

  float Popularity();
  void SetPopularity(float value);
  float AddToPopularity(float AddValue);

  int32_t Penance();
  void SetPenance(int32_t value);  ///< no clamp
  int32_t AddToPenance(int32_t AddValue);  ///< clamps 1 ... 99

  float Ibukuro_Speed();
  void SetIbukuro_Speed(float value);
  float AddToIbukuro_Speed(float AddValue);
  float Ibukuro_Ratio();
  void SetIbukuro_Ratio(float value);
  float AddToIbukuro_Ratio(float AddValue);

  float Gun_Power();
  void SetGun_Power(float value);
  float AddToGun_Power(float AddValue);
  float Gun_FireRate();
  void SetGun_FireRate(float value);
  float AddToGun_FireRate(float AddValue);

  float Taberu_MoveSpeed();
  void SetTaberu_MoveSpeed(float value);
  float AddToTaberu_MoveSpeed(float AddValue);
  float Taberu_DigestionSpeed();
  void SetTaberu_DigestionSpeed(float value);
  float AddToTaberu_DigestionSpeed(float AddValue);

  float Bomb_Power();
  void SetBomb_Power(float value);
  float AddToBomb_Power(float AddValue);
  float Bomb_ChargeSpeed();
  void SetBomb_ChargeSpeed(float value);
  float AddToBomb_ChargeTime(float AddValue);  ///< adds to Bomb_ChargeSpeed

  float Shield_HP();
  void SetShield_HP(float value);  ///< clamps 1 ... 99
  float AddtoShield_HP(float AddValue);  ///< no clamp
  float Shield_RechargeSpeed();
  void SetShield_RechargeSpeed(float value);
  float AddToShield_RechargeSpeed(float AddValue);
  float Shield_AttackPower();
  void SetShield_AttackPower(float value);
  float AddToSShield_AttackPower(float AddValue);

  bool Upgrade_Gun();
  void SetUpgrade_Gun(bool value);
  bool Upgrade_Taberu();
  void SetUpgrade_Taberu(bool value);
  bool Upgrade_Bomb();
  void SetUpgrade_Bomb(bool value);
  bool Upgrade_Shield();
  void SetUpgrade_Shield(bool value);
  bool Taberu_Predetor();
  void SetTaberu_Predetor(bool value);
  bool BossCallForce();
  void SetBossCallForce(bool value);
  bool Taberu_OFF();  ///< field Taberu_Off
  void SetTaberu_OFF(bool value);
  bool Upgrade_Safty();  ///< field Safty
  void SetUpgrade_Safty(bool value);

  int32_t MurderCount();
  void SetMurderCount(int32_t value);
  int32_t GameOveredCount();
  void SetGameOveredCount(int32_t value);
  int32_t LastTalkCount();
  void SetLastTalkCount(int32_t value);
  RegionType NowGenerationgRegion();  ///< field NowGeneratingRegion
  void SetNowGenerationgRegion(RegionType value);
  std::vector<int32_t>& ListTalkStock();
  void SetListTalkStock(std::vector<int32_t> value);

  int32_t Loops();
  void SetLoops(int32_t value);
  int32_t TotalMurderCount();
  void SetTotalMurderCount(int32_t value);

  /// The moment read from the record; 10 hours before now when none is stored.
  platform::DateTime LastADTime();
  void SetLastADTime(const platform::DateTime& value);
  platform::DateTime LastTalkTime();
  void SetLastTalkTime(const platform::DateTime& value);

  // --- transient marks (never saved) ---------------------------------------
  bool GameOvered() const { return _GameOvered; }
  void SetGameOvered(bool value) { _GameOvered = value; }
  bool FromEndingList() const { return _FromEndingList; }
  void SetFromEndingList(bool value) { _FromEndingList = value; }
  bool FromCollectScene() const { return _FromCollectScene; }
  void SetFromCollectScene(bool value) { _FromCollectScene = value; }
  EndingType NowEndingType() const { return _NowEndingType; }
  void SetNowEndingType(EndingType value) { _NowEndingType = value; }

  // --- flags, regions, presents, unlocks ------------------------------------
  void AddGameFlag(GameFlag Flag);
  bool IsFlagIsOn(GameFlag Flag);
  std::vector<GameFlag>& ListGameFlag();

  RegionStatus GetRegionStatus(RegionType RType);
  void SetRegionStatus(RegionType RType, RegionStatus RStatus);
  int GetFleshCount();
  int GetMachineCount();

  std::vector<PresentType>& ListPresent();
  void AddPresent(PresentType PType);
  void RemovePresent(PresentType PType);

  bool IsEndingUnlocked(EndingType endingType);
  void AddToUnlockedEnding(EndingType endingType);
  bool IsUnlockedCharactor(CharactorType CType);
  /// True when newly unlocked; false (with an information line) when it already was.
  bool AddToUnlockedCharactor(CharactorType CType);
  bool IsUnlockedPresent(PresentType PType);
  int GetUnlockedPresentCount();
  void AddUnockedPresent(PresentType PType);

 private:
  GameInfo& GI();
  FixedInfo& FI();
  // Keeps a stored text that could not be read, or needed repairs, in a file
  // of its own beside the store.
  void KeepDamagedText(const std::string& key, const std::string& text, bool repaired);
  void MoveKeptTextsOutOfTheStore(const std::string& key);
  // The load and save of either record under its key.
  template <typename Record>
  void LoadRecord(const char* key, std::unique_ptr<Record>& held, bool (*fromJson)(std::string_view, Record&, bool*));
  template <typename Record>
  bool SaveRecord(const char* key, const Record* record, std::string (*toJson)(const Record&));
  // Asks for the store to go to disk at the end of the frame.
  void Persist();
  platform::DateTime ReadMoment(const std::string& text, const char* what);

  platform::PreferenceStore& _Store;
  std::unique_ptr<GameInfo> _GameInfo;
  std::unique_ptr<FixedInfo> _FixedInfo;
  bool _GameOvered = false;
  bool _FromEndingList = false;
  bool _FromCollectScene = false;
  EndingType _NowEndingType = EndingType::ED01_HoneyMoon;
};
