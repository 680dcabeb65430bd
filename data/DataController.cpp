/*
 * Game state is kept in two in-memory records that are loaded as encrypted JSON, changed through
 * accessors and written back only when asked. Accessors reach the records through GI() and FI(),
 * which load a missing record on first use, so a freshly constructed controller works without an
 * explicit load. A change touches memory alone: SaveGameInfo or SaveFixedInfo must then turn the
 * record into text for the store, and only Persist or FlushSaves pushes the store towards the
 * disk. Loading runs the other way, through decryption and parsing, and ends with a usable record
 * even when the stored text is damaged.
 */
#include "data/DataController.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <tuple>

#include "data/Constants.h"
#include "data/RecordJson.h"
#include "data/SaveCipher.h"
#include "engine/Log.h"
#include "platform/PreferenceStore.h"

namespace {

// The pointer is a function-local static, so it exists from the first call on, whatever the order
// of static initialisation. It is handed out by reference because ResetInstance puts a new
// controller into the same slot that instance() reads.
std::unique_ptr<DataController>& Holder() {
  static std::unique_ptr<DataController> holder;
  return holder;
}

// A moment never stored reads as this long before now, so that every
// "long enough since" test of a fresh record passes.
constexpr int64_t kUnsetMomentAge = 10 * 3600 * platform::kTicksPerSecond;

// The limit is chosen by the function passed as fit, and the field is written only after fitting,
// so it never holds the raw sum. A door life of 9990 plus 50 gives 10040, which
// FitULLimit_DoorLife brings to 10000; that stored value is also what the caller gets back.
float AddClamped(float& field, float add, float (*fit)(float)) {
  field = fit(field + add);
  return field;
}

// How much of a record's text the log shows: the log may be read by others
// and must not grow with a huge record.
constexpr size_t kLoggedRecordBytes = 2048;

// Returns short texts whole. A longer one is cut at a UTF-8 character boundary and followed by its
// full size in bytes, so the log still tells how large the record was.
std::string Shortened(const std::string& json) {
  if (json.size() <= kLoggedRecordBytes) return json;
  // json[cut] is the first byte left out, and it exists because the text is longer than the limit.
  // If it is a continuation byte (binary 10xxxxxx), the cut moves back to the byte that starts the
  // character. With a three-byte character at 2047 to 2049, byte 2048 is a continuation, so the
  // cut becomes 2047 and the whole character is dropped.
  size_t cut = kLoggedRecordBytes;
  while (cut > 0 && (static_cast<unsigned char>(json[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
  return json.substr(0, cut) + "... (" + std::to_string(json.size()) + " bytes)";
}

// Negative values become 0 and large ones the upper limit. The clamp sees only the finished value,
// so a caller that counts up must form its sum without overflowing int32_t.
int32_t FitCounter(int32_t value) { return std::clamp<int32_t>(value, 0, Constants::UpperLimit_Counter); }

// A linear search. The add operations below call it before push_back, which is what keeps their
// lists free of duplicates.
template <typename T>
bool Contains(const std::vector<T>& list, T value) {
  return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// Creation goes through ResetInstance, which fills the same holder, so the pointer is set and both
// records are loaded by the time the reference is returned.
DataController& DataController::instance() {
  std::unique_ptr<DataController>& holder = Holder();
  if (!holder) ResetInstance(platform::PreferenceStore::Instance());
  return *holder;
}

// The new controller is built before the old one is destroyed. The old one goes without saving, so
// changes not yet passed to SaveGameInfo or SaveFixedInfo are lost, and references obtained
// earlier from instance() or from its lists become invalid.
DataController& DataController::ResetInstance(platform::PreferenceStore& store) {
  std::unique_ptr<DataController>& holder = Holder();
  holder = std::make_unique<DataController>(store);
  holder->LoadGameInfo();
  holder->LoadFixedInfo();
  return *holder;
}

DataController::DataController(platform::PreferenceStore& store) : _Store(store) {
  SaveCipher::Prepare(/*inBackground=*/false);  // the settings are read here, not on the writer thread
  // The sealer captures nothing, so it does not depend on this controller's lifetime: the store
  // can go on using it after ResetInstance has replaced the controller.
  _Store.SetSealer([](std::string_view plain) { return SaveCipher::Shared().EncryptString(plain); });
}

// --- persistence -------------------------------------------------------------

void DataController::KeepDamagedText(const std::string& key, const std::string& text, bool repaired) {
  // KeepAside answers with the name the text was kept under, and an empty name means it was not
  // kept. That case is tested first and logged as an error even for a repaired record, because the
  // next save will then overwrite the only copy of the original text.
  const std::string kept = _Store.KeepAside(key, text);
  if (kept.empty()) {
    eng::Log::Error("DataController: the stored " + key + (repaired ? " needed repairs" : " cannot be read") +
                    " and could not be kept aside");
  } else if (repaired) {
    eng::Log::Warning("DataController: the stored " + key + " needed repairs; its text as stored is kept as " + kept);
  } else {
    eng::Log::Error("DataController: the stored " + key + " cannot be read; kept it as " + kept + " and started " +
                    key + " from its initial values");
  }
}

void DataController::MoveKeptTextsOutOfTheStore(const std::string& key) {
  // Earlier versions kept damaged records inside the store ("<key>.damaged",
  // "<key>.damaged-2" ...), where every save wrote them again.
  const std::string prefix = key + ".damaged";
  // The matching keys are collected first and handled in a second loop, since deleting an entry
  // while walking over Entries() could invalidate the iteration.
  std::vector<std::string> keys;
  for (const auto& [k, entry] : _Store.Entries()) {
    // Searching backwards from position 0 allows a match only at the very start, which makes this
    // a "starts with" test. "GameInfo.damaged-2" matches the prefix "GameInfo.damaged"; the live
    // record's key "GameInfo" does not.
    if (k.rfind(prefix, 0) == 0) keys.push_back(k);
  }
  for (const std::string& k : keys) {
    // The entry is deleted only once its text has been kept elsewhere. If that fails it stays in
    // the store, and the next load of the record tries again.
    if (!_Store.KeepAside(key, _Store.GetString(k)).empty()) _Store.DeleteKey(k);
  }
}

// Fills a local record and hands it to held as the last step, so held is either empty or complete.
// A key that is absent from the store is no error: the record simply keeps its initial values.
template <typename Record>
void DataController::LoadRecord(const char* key, std::unique_ptr<Record>& held,
                                bool (*fromJson)(std::string_view, Record&, bool*)) {
  // A record already in memory may carry unsaved changes, so a repeated load must not replace it.
  if (held) return;
  MoveKeptTextsOutOfTheStore(key);
  auto info = std::make_unique<Record>();
  if (_Store.HasKey(key)) {
    // The text is held in its stored, still encrypted form because KeepDamagedText needs exactly
    // that form, both for a failed load and for a repaired one.
    const std::string stored = _Store.GetString(key);
    const std::optional<std::string> json = DecryptString(stored);
    bool repaired = false;
    // The decryption result is tested first, as an empty optional must not be dereferenced. Either
    // failure leads to the else branch, which assigns a new Record over *info, so fields filled
    // before a parse gave up cannot survive into the game.
    if (json && fromJson(*json, *info, &repaired)) {
      eng::Log::Info(std::string("Load ") + key + " = " + Shortened(*json));
      if (repaired) KeepDamagedText(key, stored, true);
    } else {
      *info = Record{};
      KeepDamagedText(key, stored, false);
    }
  }
  held = std::move(info);
}

// Turns the record into text at the moment of the call, so later changes to the record are not
// part of this save. Returns false only when there is no record, and leaves the warning to the
// caller, which knows the record's name.
template <typename Record>
bool DataController::SaveRecord(const char* key, const Record* record, std::string (*toJson)(const Record&)) {
  if (!record) return false;
  std::string json = toJson(*record);
  // Logged before the text is moved into the store; after the move json no longer has a defined
  // content.
  eng::Log::Info(std::string("Saved ") + key + " = " + Shortened(json));
  _Store.SetSealed(key, std::move(json));  // encrypted by the store's writer, off this thread
  return true;
}

void DataController::Persist() {
  eng::Log::Info("データが永続化されました");
  // Handed to the writer at the end of the frame (or at FlushSaves): both
  // records saved in one frame reach the disk together, in one replacement.
  _Store.RequestSave();
}

void DataController::LoadGameInfo() { LoadRecord(Key_GameInfo, _GameInfo, GameInfoFromJson); }
void DataController::LoadFixedInfo() { LoadRecord(Key_FixedInfo, _FixedInfo, FixedInfoFromJson); }

// Uses the held pointer directly rather than GI(), so saving never triggers a load: without a
// record there is only a warning. Persist covers the whole store, so SaveGameInfo(false) followed
// by SaveFixedInfo(true) asks for both records to be written.
void DataController::SaveGameInfo(bool CallSaveNow) {
  if (!SaveRecord(Key_GameInfo, _GameInfo.get(), GameInfoToJson)) {
    eng::Log::Warning("DataController GameInfo is Null!");
    return;
  }
  if (CallSaveNow) Persist();
}
void DataController::SaveFixedInfo(bool CallSaveNow) {
  if (!SaveRecord(Key_FixedInfo, _FixedInfo.get(), FixedInfoToJson)) {
    eng::Log::Warning("DataController FixedInfo is Null!");
    return;
  }
  if (CallSaveNow) Persist();
}

// The store knows only the texts it has been given. Changes made since the last SaveGameInfo or
// SaveFixedInfo are not included, so those calls have to come first.
bool DataController::FlushSaves() { return _Store.Flush(); }

namespace {
// What a new playthrough keeps of the record: bought weapons and every level,
// the switches, Penance and the ad/chat state. Everything else starts fresh,
// so a field added to GameInfo is reset unless it is named here.
constexpr auto kKeptByNewPlaythrough = std::make_tuple(
    &GameInfo::LastADTime, &GameInfo::LastTalkCount, &GameInfo::ThunderPowerLevel, &GameInfo::ThunderChargeSpeed,
    &GameInfo::ThunderMoveSpeed, &GameInfo::Ibukuro_Speed, &GameInfo::Ibukuro_Ratio, &GameInfo::Penance,
    &GameInfo::Upgrade_Gun, &GameInfo::Gun_Power, &GameInfo::Gun_FireRate, &GameInfo::Upgrade_Taberu,
    &GameInfo::Taberu_MoveSpeed, &GameInfo::Taberu_DigestionSpeed, &GameInfo::Taberu_Predetor,
    &GameInfo::BossCallForce, &GameInfo::Upgrade_Bomb, &GameInfo::Bomb_Power, &GameInfo::Bomb_ChargeSpeed,
    &GameInfo::Upgrade_Shield, &GameInfo::Shield_HP, &GameInfo::Shield_RechargeSpeed,
    &GameInfo::Shield_AttackPower, &GameInfo::Safty, &GameInfo::Taberu_Off);
}  // namespace

// The record is built aside and then assigned in place. The pointer from CurrentGameInfo and
// references to the live lists therefore stay valid and show the new content, but iterators and
// element references into those lists do not. FixedInfo is not touched.
void DataController::ResetGameInfo() {
  eng::Log::Info("GameInfo naver Reset.");
  GameInfo& g = GI();
  GameInfo fresh;
  // The tuple is unpacked into member pointers, and the fold runs one assignment for each: for
  // Penance it is fresh.Penance = std::move(g.Penance). This must come before g is overwritten,
  // because the old values exist only there.
  std::apply([&](auto... kept) { ((fresh.*kept = std::move(g.*kept)), ...); }, kKeptByNewPlaythrough);
  g = std::move(fresh);
}

// Uses the same shared cipher as the store's sealer and LoadRecord, so a text made here can be
// read back by DecryptString.
std::string DataController::EncryptString(const std::string& sourceString) const {
  return SaveCipher::Shared().EncryptString(sourceString);
}

std::optional<std::string> DataController::DecryptString(const std::string& sourceString) const {
  return SaveCipher::Shared().DecryptString(sourceString);
}

// Goes through GI() and FI(), so a dump loads records that are not held yet instead of leaving
// them out.
nlohmann::json DataController::DumpState() {
  nlohmann::json marks = {
      {"GameOvered", _GameOvered},
      {"FromEndingList", _FromEndingList},
      {"FromCollectScene", _FromCollectScene},
      {"NowEndingType", ToInt(_NowEndingType)},
  };
  // The save functions return text. Parsing it again nests the records as JSON objects rather than
  // as quoted strings, and shows the fields just as a save would write them.
  return {{"GameInfo", nlohmann::json::parse(GameInfoToJson(GI()))},
          {"FixedInfo", nlohmann::json::parse(FixedInfoToJson(FI()))},
          {"Marks", std::move(marks)}};
}

// The dereference is valid because LoadRecord sets the pointer in every case, falling back to
// initial values. Callers get the live record, so an assignment through the reference is the state
// change itself.
GameInfo& DataController::GI() {
  if (!_GameInfo) LoadGameInfo();
  return *_GameInfo;
}

FixedInfo& DataController::FI() {
  if (!_FixedInfo) LoadFixedInfo();
  return *_FixedInfo;
}

// --- values ----------------------------------------------------------------------

float DataController::DoorLife() { return GI().DoorLife; }
void DataController::SetDoorLife(float value) { GI().DoorLife = Constants::FitULLimit_DoorLife(value); }
float DataController::AddToDoorLife(float AddValue) {
  return AddClamped(GI().DoorLife, AddValue, Constants::FitULLimit_DoorLife);
}
// Adds the negated value, so the lower limit applies here: 30 minus 50 gives -20, which is stored
// and returned as 0. A negative argument raises the door life, up to the upper limit.
float DataController::SubtractDoorLife(float value) {
  return AddClamped(GI().DoorLife, -value, Constants::FitULLimit_DoorLife);
}

float DataController::Parts() { return GI().Parts; }
void DataController::SetParts(float value) {
  GI().Parts = Constants::FitULLimit_Parts(value);
  // Reads the field back instead of logging the argument, so a request for 12000 is logged as the
  // clamped 10000.
  eng::Log::Info("Parts = " + FloatToText(GI().Parts));
}

float DataController::Meat() { return GI().Meat; }
void DataController::SetMeat(float value) { GI().Meat = value; }
// The limits apply to the whole sum, not just to the part added. A value beyond them that came in
// through SetMeat is therefore pulled back by the next call here, even one that adds 0. AddToLove
// behaves the same way after SetLove.
float DataController::AddToMeat(float AddValue) { return AddClamped(GI().Meat, AddValue, Constants::FitULLimit_Meat); }

float DataController::Love() { return GI().Love; }
void DataController::SetLove(float value) { GI().Love = value; }
float DataController::AddToLove(float AddValue) { return AddClamped(GI().Love, AddValue, Constants::FitULLimit_Love); }

float DataController::InjectedParts() { return GI().InjectedParts; }
void DataController::SetInjectedParts(float value) { GI().InjectedParts = Constants::FitULLimit_InjectedParts(value); }
float DataController::AddToInjectedParts(float AddValue) {
  return AddClamped(GI().InjectedParts, AddValue, Constants::FitULLimit_InjectedParts);
}
float DataController::InjectedMeat() { return GI().InjectedMeat; }
void DataController::SetInjectedMeat(float value) { GI().InjectedMeat = Constants::FitULLimit_InjectedMeat(value); }
float DataController::AddToInjectedMeat(float AddValue) {
  return AddClamped(GI().InjectedMeat, AddValue, Constants::FitULLimit_InjectedMeat);
}

float DataController::ThunderPowerLevel() { return GI().ThunderPowerLevel; }
float DataController::AddToThunderPowerLevel(float AddValue) {
  return AddClamped(GI().ThunderPowerLevel, AddValue, Constants::FitLimit_ThunderPower);
}
float DataController::ThunderChargeSpeed() { return GI().ThunderChargeSpeed; }
float DataController::AddToThunderChargeSpeed(float AddValue) {
  return AddClamped(GI().ThunderChargeSpeed, AddValue, Constants::FitLimit_ThunderChargeSpeed);
}
float DataController::ThunderMoveSpeed() { return GI().ThunderMoveSpeed; }
float DataController::AddToThunderMoveSpeed(float AddValue) {
  return AddClamped(GI().ThunderMoveSpeed, AddValue, Constants::FitLimit_ThunderMoveSpeed);
}

float DataController::Popularity() { return GI().Popularity; }
void DataController::SetPopularity(float value) { GI().Popularity = Constants::FitLimit_Popularity(value); }
float DataController::AddToPopularity(float AddValue) {
  return AddClamped(GI().Popularity, AddValue, Constants::FitLimit_Popularity);
}

int32_t DataController::Penance() { return GI().Penance; }
void DataController::SetPenance(int32_t value) { GI().Penance = value; }
// Works on integers, so it cannot use the float helper AddClamped, and it clamps twice: first to
// what int32_t can hold, then to the limits of the game value.
int32_t DataController::AddToPenance(int32_t AddValue) {
  GameInfo& g = GI();
  // Summed wide so that no argument can overflow before the clamp.
  const int64_t sum = std::clamp<int64_t>(int64_t{g.Penance} + AddValue, std::numeric_limits<int32_t>::min(),
                                          std::numeric_limits<int32_t>::max());
  // With Penance 5 and an argument of 2147483647, the wide sum is 2147483652. The first clamp
  // makes it 2147483647, so the cast keeps its value, and the limit then gives 99.
  g.Penance = static_cast<int32_t>(Constants::Fitlimit_Penance(static_cast<int32_t>(sum)));
  return g.Penance;
}

float DataController::Ibukuro_Speed() { return GI().Ibukuro_Speed; }
void DataController::SetIbukuro_Speed(float value) { GI().Ibukuro_Speed = Constants::FitLimit_Ibukuro_Speed(value); }
float DataController::AddToIbukuro_Speed(float AddValue) {
  return AddClamped(GI().Ibukuro_Speed, AddValue, Constants::FitLimit_Ibukuro_Speed);
}
float DataController::Ibukuro_Ratio() { return GI().Ibukuro_Ratio; }
void DataController::SetIbukuro_Ratio(float value) { GI().Ibukuro_Ratio = Constants::FitLimit_Ibukuro_Ratio(value); }
float DataController::AddToIbukuro_Ratio(float AddValue) {
  return AddClamped(GI().Ibukuro_Ratio, AddValue, Constants::FitLimit_Ibukuro_Ratio);
}

float DataController::Gun_Power() { return GI().Gun_Power; }
void DataController::SetGun_Power(float value) { GI().Gun_Power = Constants::FitLimit_Gun_Power(value); }
float DataController::AddToGun_Power(float AddValue) {
  return AddClamped(GI().Gun_Power, AddValue, Constants::FitLimit_Gun_Power);
}
float DataController::Gun_FireRate() { return GI().Gun_FireRate; }
void DataController::SetGun_FireRate(float value) { GI().Gun_FireRate = Constants::FitLimit_Gun_FireRate(value); }
float DataController::AddToGun_FireRate(float AddValue) {
  return AddClamped(GI().Gun_FireRate, AddValue, Constants::FitLimit_Gun_FireRate);
}

float DataController::Taberu_MoveSpeed() { return GI().Taberu_MoveSpeed; }
void DataController::SetTaberu_MoveSpeed(float value) {
  GI().Taberu_MoveSpeed = Constants::FitLimit_Taberu_MoveSpeed(value);
}
float DataController::AddToTaberu_MoveSpeed(float AddValue) {
  return AddClamped(GI().Taberu_MoveSpeed, AddValue, Constants::FitLimit_Taberu_MoveSpeed);
}
float DataController::Taberu_DigestionSpeed() { return GI().Taberu_DigestionSpeed; }
void DataController::SetTaberu_DigestionSpeed(float value) {
  GI().Taberu_DigestionSpeed = Constants::FitLimit_Taberu_DigestionSpeed(value);
}
float DataController::AddToTaberu_DigestionSpeed(float AddValue) {
  return AddClamped(GI().Taberu_DigestionSpeed, AddValue, Constants::FitLimit_Taberu_DigestionSpeed);
}

float DataController::Bomb_Power() { return GI().Bomb_Power; }
void DataController::SetBomb_Power(float value) { GI().Bomb_Power = Constants::FitLimit_Bomb_Power(value); }
float DataController::AddToBomb_Power(float AddValue) {
  return AddClamped(GI().Bomb_Power, AddValue, Constants::FitLimit_Bomb_Power);
}
float DataController::Bomb_ChargeSpeed() { return GI().Bomb_ChargeSpeed; }
void DataController::SetBomb_ChargeSpeed(float value) {
  GI().Bomb_ChargeSpeed = Constants::FitLimit_Bomb_ChargeSpeed(value);
}
float DataController::AddToBomb_ChargeTime(float AddValue) {
  return AddClamped(GI().Bomb_ChargeSpeed, AddValue, Constants::FitLimit_Bomb_ChargeSpeed);
}

float DataController::Shield_HP() { return GI().Shield_HP; }
void DataController::SetShield_HP(float value) { GI().Shield_HP = Constants::FitLimit_Shield_HP(value); }
// The sum is stored as it is: 95 plus 10 stays 105. Only SetShield_HP applies the limits, and only
// to the value it is given.
float DataController::AddtoShield_HP(float AddValue) {
  GI().Shield_HP += AddValue;
  return GI().Shield_HP;
}
float DataController::Shield_RechargeSpeed() { return GI().Shield_RechargeSpeed; }
void DataController::SetShield_RechargeSpeed(float value) {
  GI().Shield_RechargeSpeed = Constants::FitLimit_Shield_RechargeSpeed(value);
}
float DataController::AddToShield_RechargeSpeed(float AddValue) {
  return AddClamped(GI().Shield_RechargeSpeed, AddValue, Constants::FitLimit_Shield_RechargeSpeed);
}
float DataController::Shield_AttackPower() { return GI().Shield_AttackPower; }
void DataController::SetShield_AttackPower(float value) {
  GI().Shield_AttackPower = Constants::FitLimit_Shield_AttackPower(value);
}
float DataController::AddToSShield_AttackPower(float AddValue) {
  return AddClamped(GI().Shield_AttackPower, AddValue, Constants::FitLimit_Shield_AttackPower);
}

bool DataController::Upgrade_Gun() { return GI().Upgrade_Gun; }
void DataController::SetUpgrade_Gun(bool value) { GI().Upgrade_Gun = value; }
bool DataController::Upgrade_Taberu() { return GI().Upgrade_Taberu; }
void DataController::SetUpgrade_Taberu(bool value) { GI().Upgrade_Taberu = value; }
bool DataController::Upgrade_Bomb() { return GI().Upgrade_Bomb; }
void DataController::SetUpgrade_Bomb(bool value) { GI().Upgrade_Bomb = value; }
bool DataController::Upgrade_Shield() { return GI().Upgrade_Shield; }
void DataController::SetUpgrade_Shield(bool value) { GI().Upgrade_Shield = value; }
bool DataController::Taberu_Predetor() { return GI().Taberu_Predetor; }
void DataController::SetTaberu_Predetor(bool value) { GI().Taberu_Predetor = value; }
bool DataController::BossCallForce() { return GI().BossCallForce; }
void DataController::SetBossCallForce(bool value) { GI().BossCallForce = value; }
bool DataController::Taberu_OFF() { return GI().Taberu_Off; }
void DataController::SetTaberu_OFF(bool value) { GI().Taberu_Off = value; }
bool DataController::Upgrade_Safty() { return GI().Safty; }
void DataController::SetUpgrade_Safty(bool value) { GI().Safty = value; }

int32_t DataController::MurderCount() { return GI().MurderCount; }
void DataController::SetMurderCount(int32_t value) { GI().MurderCount = FitCounter(value); }
int32_t DataController::GameOveredCount() { return GI().GameOveredCount; }
void DataController::SetGameOveredCount(int32_t value) { GI().GameOveredCount = FitCounter(value); }
int32_t DataController::LastTalkCount() { return GI().LastTalkCount; }
void DataController::SetLastTalkCount(int32_t value) { GI().LastTalkCount = FitCounter(value); }
RegionType DataController::NowGenerationgRegion() { return GI().NowGeneratingRegion; }
void DataController::SetNowGenerationgRegion(RegionType value) { GI().NowGeneratingRegion = value; }
std::vector<int32_t>& DataController::ListTalkStock() { return GI().ListTalkStock; }
// The list is replaced inside the record, so a reference from ListTalkStock() shows the new
// content, while iterators into the old content become invalid.
void DataController::SetListTalkStock(std::vector<int32_t> value) { GI().ListTalkStock = std::move(value); }

int32_t DataController::Loops() { return FI().Loops; }
void DataController::SetLoops(int32_t value) { FI().Loops = FitCounter(value); }
int32_t DataController::TotalMurderCount() { return FI().TotalMurderCount; }
void DataController::SetTotalMurderCount(int32_t value) { FI().TotalMurderCount = FitCounter(value); }

// Turns a stored decimal number back into a moment. Empty text means unset and passes silently;
// text that is not a whole number is logged with the name in what and then treated as unset too,
// so callers always get a usable moment.
platform::DateTime DataController::ReadMoment(const std::string& text, const char* what) {
  const platform::Clock& clock = platform::Clock::Instance();
  if (!text.empty()) {
    int64_t binary = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), binary);
    // Both tests are needed. from_chars stops at the first character it cannot use, so "123abc"
    // gives 123 without an error and only the end position shows the rest; a number too large for
    // int64_t is reported through ec.
    if (ec == std::errc() && end == text.data() + text.size()) {
      return clock.AtUtcTicks(platform::UtcTicksFromBinary(binary));
    }
    eng::Log::Warning(std::string("DataController: ") + what + " is not a moment; reading it as unset");
  }
  // Computed from the current time on every call, so an unset moment moves along with the clock:
  // read at 15:00 it is 05:00, read at 16:00 it is 06:00. It stays ten hours old until a real
  // moment is set.
  return clock.AtUtcTicks(clock.Now().utcTicks - kUnsetMomentAge);
}

platform::DateTime DataController::LastADTime() { return ReadMoment(GI().LastADTime, "LastADTime"); }
// Stores the moment as the decimal text of its local binary form, which ReadMoment undoes with
// UtcTicksFromBinary. The two conversions must stay a pair, or moments already saved would be
// misread. SetLastTalkTime writes the same form.
void DataController::SetLastADTime(const platform::DateTime& value) {
  GI().LastADTime = std::to_string(platform::ToLocalBinary(value.utcTicks));
}
platform::DateTime DataController::LastTalkTime() { return ReadMoment(GI().LastTalkTime, "LastTalkTime"); }
void DataController::SetLastTalkTime(const platform::DateTime& value) {
  GI().LastTalkTime = std::to_string(platform::ToLocalBinary(value.utcTicks));
}

// --- flags, regions, presents, unlocks ---------------------------------------------

void DataController::AddGameFlag(GameFlag Flag) {
  std::vector<GameFlag>& flags = GI().ListGameFlag;
  if (!Contains(flags, Flag)) flags.push_back(Flag);
}

bool DataController::IsFlagIsOn(GameFlag Flag) { return Contains(GI().ListGameFlag, Flag); }

std::vector<GameFlag>& DataController::ListGameFlag() { return GI().ListGameFlag; }

RegionStatus DataController::GetRegionStatus(RegionType RType) {
  const GameInfo& g = GI();
  switch (RType) {
    case RegionType::Body: return g.Body;
    case RegionType::R_Arm: return g.R_Arm;
    case RegionType::L_Arm: return g.L_Arm;
    case RegionType::R_Leg: return g.R_Leg;
    case RegionType::L_Leg: return g.L_Leg;
    default: return g.Head;  // the hair (and anything else) shows as the head
  }
}

// Stricter than GetRegionStatus: the head has a case of its own here, and the hair falls to the
// default, which warns and changes nothing. Writing to the hair therefore cannot alter the head,
// although reading it returns the head's status.
void DataController::SetRegionStatus(RegionType RType, RegionStatus RStatus) {
  GameInfo& g = GI();
  switch (RType) {
    case RegionType::Head: g.Head = RStatus; return;
    case RegionType::Body: g.Body = RStatus; return;
    case RegionType::R_Arm: g.R_Arm = RStatus; return;
    case RegionType::L_Arm: g.L_Arm = RStatus; return;
    case RegionType::R_Leg: g.R_Leg = RStatus; return;
    case RegionType::L_Leg: g.L_Leg = RStatus; return;
    default:
      eng::Log::Warning("SetRegionStatus Error = " + ToString(RType) + ToString(RStatus));
      return;
  }
}

namespace {
// Asks GetRegionStatus for each region number from 0 up to Count, so it relies on RegionType
// having consecutive values.
int CountRegions(DataController& data, RegionStatus wanted) {
  int count = 0;
  for (int32_t r = 0; r < ToInt(RegionType::Count); ++r) {
    const auto region = static_cast<RegionType>(r);
    // The hair is skipped because it reads as the head and would count it twice: with only the
    // head Flesh, the answer would be 2 instead of 1. A region added to the enum needs a case in
    // GetRegionStatus for the same reason.
    if (region != RegionType::Hair && data.GetRegionStatus(region) == wanted) ++count;
  }
  return count;
}
}  // namespace

int DataController::GetFleshCount() { return CountRegions(*this, RegionStatus::Flesh); }
int DataController::GetMachineCount() { return CountRegions(*this, RegionStatus::Machine); }

std::vector<PresentType>& DataController::ListPresent() { return GI().ListPresent; }

void DataController::AddPresent(PresentType PType) {
  std::vector<PresentType>& held = GI().ListPresent;
  if (!Contains(held, PType)) held.push_back(PType);
}

// Erases the first match only, which is enough because AddPresent never adds a second one.
// Removing a present that is not held does nothing; the test is required, as erasing at end() is
// undefined. The present stays unlocked in FixedInfo.
void DataController::RemovePresent(PresentType PType) {
  std::vector<PresentType>& held = GI().ListPresent;
  const auto it = std::find(held.begin(), held.end(), PType);
  if (it != held.end()) held.erase(it);
}

bool DataController::IsEndingUnlocked(EndingType endingType) { return Contains(FI().ListUnlockEnding, endingType); }

// Unlocks live in FixedInfo, so they outlast ResetGameInfo, but they need SaveFixedInfo, not
// SaveGameInfo, to reach the store.
void DataController::AddToUnlockedEnding(EndingType endingType) {
  std::vector<EndingType>& endings = FI().ListUnlockEnding;
  if (Contains(endings, endingType)) {
    eng::Log::Info("すでにアンロック済み");
    return;
  }
  endings.push_back(endingType);
}

bool DataController::IsUnlockedCharactor(CharactorType CType) { return Contains(FI().ListUnlockedCharactor, CType); }

// The result lets a caller react only to the first unlock, without asking IsUnlockedCharactor
// beforehand.
bool DataController::AddToUnlockedCharactor(CharactorType CType) {
  std::vector<CharactorType>& unlocked = FI().ListUnlockedCharactor;
  if (Contains(unlocked, CType)) {
    eng::Log::Info("Charactor is already unlocked. " + ToString(CType));
    return false;
  }
  unlocked.push_back(CType);
  return true;
}

bool DataController::IsUnlockedPresent(PresentType PType) { return Contains(FI().ListUnlockPresent, PType); }

// The list's length serves as the number of different presents, which relies on AddUnockedPresent
// refusing duplicates.
int DataController::GetUnlockedPresentCount() { return static_cast<int>(FI().ListUnlockPresent.size()); }

// Separate from AddPresent: that one changes what the current playthrough holds, this one what has
// been unlocked across playthroughs. Neither calls the other, so a caller that wants both must
// make both calls.
void DataController::AddUnockedPresent(PresentType PType) {
  std::vector<PresentType>& unlocked = FI().ListUnlockPresent;
  if (Contains(unlocked, PType)) {
    eng::Log::Info("Present is already unlocked. " + ToString(PType));
    return;
  }
  unlocked.push_back(PType);
}
