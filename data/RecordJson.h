#pragma once
// The JSON text of the saved records: one object without whitespace whose
// members are the record's fields in declaration order; texts as strings,
// integers and enumerations as integers, floats as the shortest number that
// reads back to the same 32-bit value, booleans as true/false, lists as
// arrays of integers.
//
// Reading is lenient about records written elsewhere: a missing member takes
// its initial value, an extra one is dropped with a warning, a member of the
// wrong type takes its initial value with a warning, enumeration values
// outside their type are dropped from lists (or reset, for single fields)
// with a warning rather than carried into play, and a value outside the
// game's limits (Constants; not for the values the game itself stores
// unclamped: Meat, Love, Penance, Shield_HP) is brought to the nearest limit
// with a warning.
// Each of these is a repair: the text read is not what the record now holds.
#include <string>
#include <string_view>

#include "data/FixedInfo.h"
#include "data/GameInfo.h"

/// The shortest text that reads back to the same 32-bit float ("2000", "0.1").
std::string FloatToText(float value);

std::string GameInfoToJson(const GameInfo& info);
std::string FixedInfoToJson(const FixedInfo& info);

/// Fills `out` (starting from initial values) from a JSON text. Returns false,
/// leaving `out` at initial values, when the text is not a JSON object.
/// `repaired`, when given, is set to whether anything had to be repaired.
bool GameInfoFromJson(std::string_view text, GameInfo& out, bool* repaired = nullptr);
bool FixedInfoFromJson(std::string_view text, FixedInfo& out, bool* repaired = nullptr);

/// Brings every value of the record inside the game's limits, with a
/// warning for each; returns whether anything changed.
bool FitRecordLimits(GameInfo& info);
bool FitRecordLimits(FixedInfo& info);
