/*
 * Reads feature weights from JSON into hash tables and uses them to decide at which gaps between
 * characters a phrase starts. Load passes a file's text to Parse, Boundaries adds up the weights
 * around each gap, and Split turns the marked gaps into UTF-8 pieces. LoadPhrases fills the one
 * shared model that Phrases exposes read-only; until that succeeds no gap is marked.
 */
#include "engine/ui/PhraseModel.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Log.h"
#include "engine/ui/TextLayout.h"

namespace eng {

namespace {

// The order must match enum Feature, because the position found here indexes both the tables and
// kArity.
constexpr const char* kFeatureNames[] = {"UW1", "UW2", "UW3", "UW4", "UW5", "UW6", "BW1",
                                         "BW2", "BW3", "TW1", "TW2", "TW3", "TW4"};
constexpr int kArity[] = {1, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 3};

uint64_t Pack(char32_t a) { return uint64_t(a); }
// 21 bits hold any code point up to 0x10FFFF, so the packed characters cannot overlap. Keys of
// different lengths never meet, since each feature has its own table.
uint64_t Pack(char32_t a, char32_t b) { return (uint64_t(a) << 21) | uint64_t(b); }
uint64_t Pack(char32_t a, char32_t b, char32_t c) { return (uint64_t(a) << 42) | (uint64_t(b) << 21) | uint64_t(c); }

PhraseModel& Shared() {
  static PhraseModel model;
  return model;
}

}  // namespace

bool PhraseModel::Parse(std::string_view json, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
  // turns into an error.
  nlohmann::json j = nlohmann::json::parse(json.begin(), json.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) return fail("not a JSON object");
  // Filled on the side and moved into the model only after the whole text has passed, so a failure
  // halfway leaves the old weights in use.
  Table tables[kFeatures];
  long long sum = 0;
  int features = 0;
  for (auto it = j.begin(); it != j.end(); ++it) {
    if (!it.value().is_object()) return fail("feature " + it.key() + " is not an object");
    int f = -1;
    for (int k = 0; k < kFeatures; ++k) {
      if (it.key() == kFeatureNames[k]) f = k;
    }
    for (auto w = it.value().begin(); w != it.value().end(); ++w) {
      if (!w.value().is_number_integer()) return fail("weight " + it.key() + "/" + w.key() + " is not an integer");
      const int score = w.value().get<int>();
      // Every weight counts toward the base score, as in the model's own inference.
      sum += score;
      if (f < 0) continue;
      char32_t cp[3] = {0, 0, 0};
      int n = 0;
      const std::string& key = w.key();
      // Stops at a fourth character, which is enough to know the key is too long; only three are
      // kept.
      for (size_t i = 0; i < key.size() && n < 4;) {
        char32_t c = DecodeUtf8(key, i);
        if (n < 3) cp[n] = c;
        ++n;
      }
      if (n != kArity[f]) continue;  // a key of the wrong length can never match
      const uint64_t packed = n == 1 ? Pack(cp[0]) : n == 2 ? Pack(cp[0], cp[1]) : Pack(cp[0], cp[1], cp[2]);
      tables[f][packed] = score;
      ++features;
    }
  }
  if (features == 0) return fail("no weights");
  for (int k = 0; k < kFeatures; ++k) tables_[k] = std::move(tables[k]);
  weightSum_ = sum;
  features_ = features;
  return true;
}

bool PhraseModel::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (error) *error = "cannot be read";
    return false;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), error);
}

int PhraseModel::Score(Feature f, uint64_t key) const {
  const Table& t = tables_[f];
  auto it = t.find(key);
  // A feature without a weight adds nothing to the score.
  return it == t.end() ? 0 : it->second;
}

void PhraseModel::Boundaries(std::u32string_view c, std::vector<char>& out) const {
  const size_t n = c.size();
  out.assign(n, 0);
  if (empty()) return;
  for (size_t i = 1; i < n; ++i) {
    long long score = 0;
    // Features that would reach past either end of the text are left out. In a two-character text
    // the gap at 1 is scored by UW3, UW4 and BW2 alone.
    if (i > 2) {
      score += Score(UW1, Pack(c[i - 3]));
      score += Score(TW1, Pack(c[i - 3], c[i - 2], c[i - 1]));
    }
    if (i > 1) {
      score += Score(UW2, Pack(c[i - 2]));
      score += Score(BW1, Pack(c[i - 2], c[i - 1]));
      score += Score(TW2, Pack(c[i - 2], c[i - 1], c[i]));
    }
    score += Score(UW3, Pack(c[i - 1]));
    score += Score(UW4, Pack(c[i]));
    score += Score(BW2, Pack(c[i - 1], c[i]));
    if (i + 1 < n) {
      score += Score(UW5, Pack(c[i + 1]));
      score += Score(BW3, Pack(c[i], c[i + 1]));
      score += Score(TW3, Pack(c[i - 1], c[i], c[i + 1]));
    }
    if (i + 2 < n) {
      score += Score(UW6, Pack(c[i + 2]));
      score += Score(TW4, Pack(c[i], c[i + 1], c[i + 2]));
    }
    // Above the base score of minus half of all the weights.
    out[i] = 2 * score > weightSum_;
  }
}

std::vector<std::string> PhraseModel::Split(std::string_view utf8) const {
  std::u32string cps;
  // Byte offset of each character, to turn a character index from Boundaries back into a place in
  // the UTF-8 text.
  std::vector<size_t> starts;
  for (size_t i = 0; i < utf8.size();) {
    starts.push_back(i);
    cps.push_back(DecodeUtf8(utf8, i));
  }
  std::vector<char> cut;
  Boundaries(cps, cut);
  std::vector<std::string> phrases;
  size_t from = 0;
  for (size_t k = 1; k <= cps.size(); ++k) {
    // The end of the text closes the last phrase and is tested first, so cut is not read past its
    // end. Three 3-byte characters with a cut before the third give bytes 0 to 6 and 6 to 9.
    if (k == cps.size() || cut[k]) {
      const size_t to = k == cps.size() ? utf8.size() : starts[k];
      phrases.emplace_back(utf8.substr(starts.empty() ? 0 : starts[from], to - starts[from]));
      from = k;
    }
  }
  return phrases;
}

const PhraseModel& Phrases() { return Shared(); }

bool LoadPhrases(const std::string& path) {
  std::string why;
  if (Shared().Load(path, &why)) return true;
  Log::Error("phrase model " + path + ": " + why + "; Japanese lines break between any two characters");
  return false;
}

}  // namespace eng
