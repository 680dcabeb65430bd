/*
 * Converts the saved records GameInfo and FixedInfo to JSON text and back, and brings their
 * numbers inside the game's limits. One visitor function per record lists its names and fields:
 * ToJson runs it with a Writer that appends each member in that order, FromJson with a Reader that
 * fills each field from the parsed document. Reading starts from a default record, replaces or
 * drops values that do not fit, reports unknown members and finally applies FitRecordLimits, so
 * one bad member does not cost the rest. Such changes are logged and set the repaired flag.
 * Writing applies no limits.
 */
#include "data/RecordJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "data/Constants.h"
#include "engine/Log.h"

namespace {

// Calls visit(name, field) for every field of the record, in declaration order.
template <typename Record, typename Visitor>
void VisitGameInfo(Record& g, Visitor&& visit) {
  // This list serves both directions, so a field missing here is neither saved nor restored. The
  // texts are the member names in stored records: after a change to one, the old member is dropped
  // as unknown and the field keeps its initial value.
  visit("LastADTime", g.LastADTime);
  visit("LastTalkTime", g.LastTalkTime);
  visit("LastTalkCount", g.LastTalkCount);
  visit("DoorLife", g.DoorLife);
  visit("Parts", g.Parts);
  visit("Meat", g.Meat);
  visit("Love", g.Love);
  visit("InjectedParts", g.InjectedParts);
  visit("InjectedMeat", g.InjectedMeat);
  visit("ThunderPowerLevel", g.ThunderPowerLevel);
  visit("ThunderChargeSpeed", g.ThunderChargeSpeed);
  visit("ThunderMoveSpeed", g.ThunderMoveSpeed);
  visit("ListGameFlag", g.ListGameFlag);
  visit("ListPresent", g.ListPresent);
  visit("Popularity", g.Popularity);
  visit("MurderCount", g.MurderCount);
  visit("Ibukuro_Speed", g.Ibukuro_Speed);
  visit("Ibukuro_Ratio", g.Ibukuro_Ratio);
  visit("GameOveredCount", g.GameOveredCount);
  visit("Penance", g.Penance);
  visit("ListTalkStock", g.ListTalkStock);
  visit("NowGeneratingRegion", g.NowGeneratingRegion);
  // The six stored statuses have no Hair among them, because it takes its status from the head.
  visit("Head", g.Head);
  visit("Body", g.Body);
  visit("R_Arm", g.R_Arm);
  visit("L_Arm", g.L_Arm);
  visit("R_Leg", g.R_Leg);
  visit("L_Leg", g.L_Leg);
  visit("Upgrade_Gun", g.Upgrade_Gun);
  visit("Gun_Power", g.Gun_Power);
  visit("Gun_FireRate", g.Gun_FireRate);
  visit("Upgrade_Taberu", g.Upgrade_Taberu);
  visit("Taberu_MoveSpeed", g.Taberu_MoveSpeed);
  visit("Taberu_DigestionSpeed", g.Taberu_DigestionSpeed);
  visit("Taberu_Predetor", g.Taberu_Predetor);
  visit("BossCallForce", g.BossCallForce);
  visit("Upgrade_Bomb", g.Upgrade_Bomb);
  visit("Bomb_Power", g.Bomb_Power);
  visit("Bomb_ChargeSpeed", g.Bomb_ChargeSpeed);
  visit("Upgrade_Shield", g.Upgrade_Shield);
  visit("Shield_HP", g.Shield_HP);
  visit("Shield_RechargeSpeed", g.Shield_RechargeSpeed);
  visit("Shield_AttackPower", g.Shield_AttackPower);
  visit("Safty", g.Safty);
  visit("Taberu_Off", g.Taberu_Off);
}

// Record is deduced as const when writing and as non-const when reading, which lets one function
// serve both Writer and Reader.
template <typename Record, typename Visitor>
void VisitFixedInfo(Record& f, Visitor&& visit) {
  visit("ListUnlockedCharactor", f.ListUnlockedCharactor);
  visit("ListUnlockPresent", f.ListUnlockPresent);
  visit("ListUnlockEnding", f.ListUnlockEnding);
  visit("Loops", f.Loops);
  visit("TotalMurderCount", f.TotalMurderCount);
}

// The range a single enumeration field may hold: the generating region may
// be Count (every region done); the others only their real members.
template <typename E>
bool IsStorableField(E value) {
  // Count is 7, so the generating region accepts 0 to 7. With the plain member test a record whose
  // regions are all rebuilt would go back to L_Leg, the initial value, on loading. List items do
  // not pass through here; they are checked with IsRealMember.
  if constexpr (std::is_same_v<E, RegionType>) {
    return ToInt(value) >= 0 && ToInt(value) <= ToInt(RegionType::Count);
  } else {
    return IsRealMember(value);
  }
}

void AppendFloat(std::string& out, float value) {
  if (!std::isfinite(value)) value = 0;  // JSON has no infinities; never stored by the game
  char buf[32];
#ifdef __EMSCRIPTEN__
  // This C++ library has no float to_chars. As to_chars writes it: the fewest
  // digits that read back to the same float, plainly or with an exponent,
  // whichever is shorter (plainly on a tie).
  for (int digits = 1; digits <= 9; ++digits) {  // 9 always read back
    // One digit stands before the point, so the precision is one less than the number of digits
    // wanted.
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, static_cast<double>(value));
    // The comparison is made as float: 0.1f stops at one digit, although its double value has many
    // more.
    if (std::strtof(buf, nullptr) == value) break;
  }
  const std::string scientific = buf;  // "-d.ddde+XX"
  const bool negative = scientific[0] == '-';
  const size_t e = scientific.find('e');
  std::string significant;
  // Collects the bare digits without sign or point: "-1.25e+02" gives "125".
  for (size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') significant += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  std::string plain = negative ? "-" : "";
  if (exponent < 0) {
    // The first digit stands at decimal place -exponent, so one zero fewer than that goes before
    // it: "125" with exponent -3 becomes "0.00125".
    plain += "0." + std::string(static_cast<size_t>(-exponent - 1), '0') + significant;
  } else if (significant.size() <= static_cast<size_t>(exponent) + 1) {
    // A whole number: all its digits, exact, as to_chars writes them.
    char whole[48];
    // Padding the short digits with zeros could give a different number: the float 123456792 needs
    // only "1.2345679e+08", which would pad to 123456790. The printed text brings its own sign, so
    // it replaces plain instead of being added to it. The longest float has 39 digits and fits the
    // buffer.
    std::snprintf(whole, sizeof whole, "%.0f", static_cast<double>(value));
    plain = whole;
  } else {
    // The point goes after exponent + 1 digits: "125" with exponent 1 becomes "12.5".
    plain += significant.substr(0, static_cast<size_t>(exponent) + 1) + "." +
             significant.substr(static_cast<size_t>(exponent) + 1);
  }
  // 10000 ties with "1e+04" at five characters and stays plain; 100000 is longer than "1e+05" and
  // takes the exponent form.
  out += plain.size() <= scientific.size() ? plain : scientific;
#else
  // Without a precision to_chars writes the shortest text that reads back to the same float, which
  // fits well within 32 characters. It adds no terminating zero, so the end has to come from
  // result.ptr.
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
#endif
}

void AppendInt(std::string& out, int32_t value) {
  // The longest value, -2147483648, takes 11 characters.
  char buf[16];
  const auto result = std::to_chars(buf, buf + sizeof buf, value);
  out.append(buf, result.ptr);
}

void AppendString(std::string& out, const std::string& text) {
  // The library adds the quotes and escapes quotes, backslashes and control characters. The text
  // must be valid UTF-8, since dump throws otherwise.
  out += nlohmann::json(text).dump();
}

// Appends one member per call to a string it does not own. Copies of a Writer share that string
// through the reference, so it can be passed by value.
struct Writer {
  std::string& out;

  void Name(const char* name) {
    // The last character tells whether this is the first member: it is '{' only right after ToJson
    // opens the object, because no written value ends in that character. The string must therefore
    // not be empty. Names are written unescaped, which suits the plain identifiers the visitors
    // pass.
    if (out.back() != '{') out += ',';
    out += '"';
    out += name;
    out += "\":";
  }
  void operator()(const char* name, const std::string& v) {
    Name(name);
    AppendString(out, v);
  }
  void operator()(const char* name, int32_t v) {
    Name(name);
    AppendInt(out, v);
  }
  void operator()(const char* name, float v) {
    Name(name);
    AppendFloat(out, v);
  }
  void operator()(const char* name, bool v) {
    Name(name);
    out += v ? "true" : "false";
  }
  // Enumerations are stored as their integers, by way of the int32_t overload.
  template <typename E>
    requires std::is_enum_v<E>
  void operator()(const char* name, E v) {
    (*this)(name, ToInt(v));
  }
  template <typename T>
  void operator()(const char* name, const std::vector<T>& list) {
    // An empty list is written as [], so the member is present even when it has no items.
    Name(name);
    out += '[';
    for (size_t i = 0; i < list.size(); ++i) {
      if (i != 0) out += ',';
      if constexpr (std::is_enum_v<T>) {
        AppendInt(out, ToInt(list[i]));
      } else {
        AppendInt(out, list[i]);
      }
    }
    out += ']';
  }
};

// A JSON number that is a whole 32-bit integer.
bool ReadInt(const nlohmann::json& v, int32_t& out) {
  if (v.is_number_integer()) {
    // The value is compared in 64 bits before it is narrowed, so 2147483648 is refused instead of
    // wrapping to a negative number. On failure out keeps what it held.
    const auto i = v.get<int64_t>();
    if (i < std::numeric_limits<int32_t>::min() || i > std::numeric_limits<int32_t>::max()) return false;
    out = static_cast<int32_t>(i);
    return true;
  }
  if (v.is_number_unsigned()) return false;  // above the int64 range
  if (v.is_number_float()) {
    const double d = v.get<double>();
    // A whole number written as a float is accepted: 3.0 and 1e3 read as 3 and 1000, while 2.5 is
    // refused.
    if (d != std::floor(d) || d < std::numeric_limits<int32_t>::min() ||
        d > std::numeric_limits<int32_t>::max()) {
      return false;
    }
    out = static_cast<int32_t>(d);
    return true;
  }
  return false;
}

// Fills one field per call. A field is assigned only after its value has passed the checks, so a
// refused one keeps the initial value from FromJson. The flag and the list of known names are
// references, because the visitor works on a copy of the Reader and FromJson needs the results
// afterwards.
struct Reader {
  const nlohmann::json& doc;
  const char* record;
  bool& repaired;
  std::vector<std::string_view>& known;

  void WrongType(const char* name) const {
    repaired = true;
    eng::Log::Warning(std::string(record) + ": member " + name +
                      " has an unexpected value; using its initial value");
  }
  void Dropped(const std::string& what) const {
    repaired = true;
    eng::Log::Warning(std::string(record) + ": dropped " + what);
  }
  const nlohmann::json* Find(const char* name) const {
    // The name is noted before the lookup, so a member holding null still counts as known. The
    // views stay valid because the visitors pass string literals.
    known.push_back(name);
    const auto it = doc.find(name);
    // An absent member and a null one are treated alike: the field keeps its initial value, with
    // no warning and without setting repaired.
    return it == doc.end() || it->is_null() ? nullptr : &*it;
  }

  void operator()(const char* name, std::string& field) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) return;
    if (v->is_string()) {
      field = v->get<std::string>();
    } else {
      WrongType(name);
    }
  }
  void operator()(const char* name, int32_t& field) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) return;
    if (!ReadInt(*v, field)) WrongType(name);
  }
  void operator()(const char* name, float& field) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) return;
    // The type is checked first because get<double> throws on a value that is not a number. Whole
    // numbers pass too, which matters because AppendFloat writes 2000 without a decimal point.
    const double d = v->is_number() ? v->get<double>() : 0;
    // The range is tested as double, before narrowing, so 1e39 is refused rather than converted to
    // a float that cannot hold it.
    if (v->is_number() && std::fabs(d) <= std::numeric_limits<float>::max()) {
      field = static_cast<float>(d);
    } else {
      WrongType(name);
    }
  }
  void operator()(const char* name, bool& field) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) return;
    if (v->is_boolean()) {
      field = v->get<bool>();
    } else {
      WrongType(name);
    }
  }
  template <typename E>
    requires std::is_enum_v<E>
  void operator()(const char* name, E& field) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) return;
    int32_t raw = 0;
    // The integer is checked before it is stored, so a RegionStatus field takes 0 to 2 and a 3
    // leaves it at its initial value.
    if (ReadInt(*v, raw) && IsStorableField(static_cast<E>(raw))) {
      field = static_cast<E>(raw);
    } else {
      WrongType(name);
    }
  }
  template <typename T>
  void operator()(const char* name, std::vector<T>& list) {
    const nlohmann::json* v = Find(name);
    if (v == nullptr) return;
    if (!v->is_array()) {
      WrongType(name);
      return;
    }
    list.reserve(v->size());
    // Items are judged one at a time, so a bad one is left out and the others keep their order.
    // For ListPresent, [2, 18, 2] gives just Ring: 18 is Count, not a real member, and the second
    // 2 is a repeat.
    for (const nlohmann::json& item : *v) {
      int32_t raw = 0;
      const bool isInt = ReadInt(item, raw);
      if constexpr (std::is_enum_v<T>) {
        const T value = static_cast<T>(raw);
        // isInt has to be tested as well, because raw stays 0 after a failed read and 0 is a real
        // member.
        if (!isInt || !IsRealMember(value)) {
          Dropped(item.dump() + " from " + name + " (not a " + name + " value)");
          continue;
        }
        if (std::find(list.begin(), list.end(), value) != list.end()) {
          Dropped("a second " + ToString(value) + " from " + name);
          continue;
        }
        list.push_back(value);
      } else {
        if (!isInt) {
          Dropped(item.dump() + " from " + name + " (not an integer)");
          continue;
        }
        // Plain integer lists keep repeated values, unlike the enumeration lists above.
        list.push_back(raw);
      }
    }
  }
};

template <typename Record, typename VisitFn>
std::string ToJson(const Record& info, VisitFn visitFields) {
  std::string out;
  out.reserve(1024);
  // The opening brace must be in place before the first visit, since Writer::Name looks at it to
  // decide on the comma.
  out += '{';
  visitFields(info, Writer{out});
  out += '}';
  return out;
}

template <typename Record, typename VisitFn>
bool FromJson(std::string_view text, Record& out, bool* repairedOut, const char* name, VisitFn visitFields) {
  // The record is reset before parsing, so after a false return the caller holds initial values
  // and a repaired flag of false, not leftovers from an earlier record.
  out = Record{};
  if (repairedOut) *repairedOut = false;
  const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  // With exceptions off, malformed or empty text yields a discarded value, which is not an object.
  // Valid JSON of another kind, such as an array, is refused here too.
  if (!doc.is_object()) return false;
  bool repaired = false;
  std::vector<std::string_view> known;
  const Reader reader{doc, name, repaired, known};
  visitFields(out, reader);
  // This has to follow the visit, which fills the list of known names; before it every member
  // would look unknown.
  for (const auto& [member, value] : doc.items()) {
    if (std::find(known.begin(), known.end(), member) == known.end()) reader.Dropped("the unknown member " + member);
  }
  // Limits come last, when all fields have been read. A clamped number counts as a repair just
  // like a dropped member.
  if (FitRecordLimits(out)) repaired = true;
  if (repairedOut) *repairedOut = repaired;
  return true;
}

// Brings a value inside [low, high], warning when it was outside.
template <typename T>
bool Fit(const char* record, const char* name, T& field, T low, T high) {
  // Both limits are allowed values. The field and its limits share the type T, so a limit of
  // another type does not compile.
  if (field >= low && field <= high) return false;
  // Loops at -5 becomes 0. A NaN fails both comparisons and ends at the high limit.
  const T fitted = field < low ? low : high;
  std::string was;
  if constexpr (std::is_floating_point_v<T>) {
    was = FloatToText(field);
  } else {
    was = std::to_string(field);
  }
  // Both branches are compiled for either type, hence the cast to float, which changes nothing
  // when T is float.
  eng::Log::Warning(std::string(record) + ": member " + name + " was " + was + ", outside its limits; using " +
                    (std::is_floating_point_v<T> ? FloatToText(static_cast<float>(fitted)) : std::to_string(fitted)));
  field = fitted;
  return true;
}

}  // namespace

// Meat, Love, Penance and Shield_HP have no limit here: the game itself
// stores them unclamped (SetMeat, SetLove, SetPenance, AddtoShield_HP).
bool FitRecordLimits(GameInfo& g) {
  using C = Constants;
  const char* r = "GameInfo";
  constexpr int32_t count = C::UpperLimit_Counter;
  // Results are gathered with |= because || would skip the remaining calls after the first change
  // and leave later fields outside their limits.
  bool changed = false;
  changed |= Fit(r, "LastTalkCount", g.LastTalkCount, 0, count);
  changed |= Fit(r, "DoorLife", g.DoorLife, C::LowerLimit_DoorLife, C::UpperLimit_DoorLife);
  changed |= Fit(r, "Parts", g.Parts, C::LowerLimit_Parts, C::UpperLimit_Parts);
  changed |= Fit(r, "InjectedParts", g.InjectedParts, C::LowerLimit_InjectedParts, C::UpperLimit_InjectedParts);
  changed |= Fit(r, "InjectedMeat", g.InjectedMeat, C::LowerLimit_InjectedMeat, C::UpperLimit_InjectedMeat);
  changed |= Fit(r, "ThunderPowerLevel", g.ThunderPowerLevel, C::LowerLimit_ThunderPowerLevel,
                 C::UpperLimit_ThunderPowerLevel);
  changed |= Fit(r, "ThunderChargeSpeed", g.ThunderChargeSpeed, C::LowerLimit_ThunderChargeSpeedLevel,
                 C::UpperLimit_ThunderChargeSpeedLevel);
  changed |= Fit(r, "ThunderMoveSpeed", g.ThunderMoveSpeed, C::LowerLimit_ThunderMoveSpeedLevel,
                 C::UpperLimit_ThunderMoveSpeedLevel);
  changed |= Fit(r, "Popularity", g.Popularity, C::LowerLimit_Popularity, C::UpperLimit_Popularity);
  changed |= Fit(r, "MurderCount", g.MurderCount, 0, count);
  changed |= Fit(r, "Ibukuro_Speed", g.Ibukuro_Speed, C::LowerLimit_Ibukuro_Speed, C::UpperLimit_Ibukuro_Speed);
  changed |= Fit(r, "Ibukuro_Ratio", g.Ibukuro_Ratio, C::LowerLimit_Ibukuro_Ratio, C::UpperLimit_Ibukuro_Ratio);
  changed |= Fit(r, "GameOveredCount", g.GameOveredCount, 0, count);
  changed |= Fit(r, "Gun_Power", g.Gun_Power, C::LowerLimit_Gun_Power, C::UpperLimit_Gun_Power);
  changed |= Fit(r, "Gun_FireRate", g.Gun_FireRate, C::LowerLimit_Gun_FireRate, C::UpperLimit_Gun_FireRate);
  changed |= Fit(r, "Taberu_MoveSpeed", g.Taberu_MoveSpeed, C::LowerLimit_Taberu_MoveSpeed,
                 C::UpperLimit_Taberu_MoveSpeed);
  changed |= Fit(r, "Taberu_DigestionSpeed", g.Taberu_DigestionSpeed, C::LowerLimit_Taberu_DigestionSpeed,
                 C::UpperLimit_Taberu_DigestionSpeed);
  changed |= Fit(r, "Bomb_Power", g.Bomb_Power, C::LowerLImit_Bomb_Power, C::UpperLimit_Bomb_Power);
  changed |= Fit(r, "Bomb_ChargeSpeed", g.Bomb_ChargeSpeed, C::LowerLimit_Bomb_ChargeSpeed,
                 C::UpperLimit_Bomb_ChargeSpeed);
  changed |= Fit(r, "Shield_RechargeSpeed", g.Shield_RechargeSpeed, C::LowerLimit_Shield_RechargeSpeed,
                 C::UpperLimit_Shield_RechargeSpeed);
  changed |= Fit(r, "Shield_AttackPower", g.Shield_AttackPower, C::LowerLimit_Shield_AttackPower,
                 C::UpperLimit_Shield_AttackPower);
  return changed;
}

bool FitRecordLimits(FixedInfo& f) {
  constexpr int32_t count = Constants::UpperLimit_Counter;
  bool changed = false;
  changed |= Fit("FixedInfo", "Loops", f.Loops, 0, count);
  changed |= Fit("FixedInfo", "TotalMurderCount", f.TotalMurderCount, 0, count);
  return changed;
}

std::string FloatToText(float value) {
  // Uses the same writer as the saved text, so a number in a log line has the same digits as in
  // the record.
  std::string out;
  AppendFloat(out, value);
  return out;
}

std::string GameInfoToJson(const GameInfo& info) {
  // VisitGameInfo is a template and cannot be passed as an argument itself, so a lambda fixes its
  // types.
  return ToJson(info, [](const GameInfo& g, Writer w) { VisitGameInfo(g, w); });
}

std::string FixedInfoToJson(const FixedInfo& info) {
  return ToJson(info, [](const FixedInfo& f, Writer w) { VisitFixedInfo(f, w); });
}

bool GameInfoFromJson(std::string_view text, GameInfo& out, bool* repaired) {
  return FromJson(text, out, repaired, "GameInfo", [](GameInfo& g, Reader r) { VisitGameInfo(g, r); });
}

bool FixedInfoFromJson(std::string_view text, FixedInfo& out, bool* repaired) {
  return FromJson(text, out, repaired, "FixedInfo", [](FixedInfo& f, Reader r) { VisitFixedInfo(f, r); });
}
