#pragma once
// Where a Japanese sentence may be broken between phrases (bunsetsu), so that
// a wrapped line never cuts a word in two: 「死が|二人を|分かつまで。」.
//
// The model is BudouX's: weights of one-, two- and three-character features
// around each gap (UW1-6, BW1-3, TW1-4); a gap whose score is above zero starts
// a new phrase. The weights are a JSON file installed with the game's assets
// (tools/setup.sh); the inference is the few lines of Boundaries.
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class PhraseModel {
 public:
  /// Reads the weights from JSON text ({"UW1": {"あ": 12, ...}, ...}).
  /// On failure the model stays as it was and `error` says why.
  bool Parse(std::string_view json, std::string* error = nullptr);
  /// Reads the weights from a file.
  bool Load(const std::string& path, std::string* error = nullptr);
  bool empty() const { return features_ == 0; }

  /// For each gap of `text`, whether a phrase starts there: out[i] is the gap
  /// before text[i] (out[0] is always false). `out` is resized to text's size.
  void Boundaries(std::u32string_view text, std::vector<char>& out) const;
  /// The text cut into phrases (for checks and tools; UTF-8 in and out).
  std::vector<std::string> Split(std::string_view utf8) const;

 private:
  // One table per feature, keyed by up to three code points packed in 63 bits.
  enum Feature { UW1, UW2, UW3, UW4, UW5, UW6, BW1, BW2, BW3, TW1, TW2, TW3, TW4, kFeatures };
  using Table = std::unordered_map<uint64_t, int>;
  Table tables_[kFeatures];
  long long weightSum_ = 0;
  int features_ = 0;
  int Score(Feature f, uint64_t key) const;
};

/// The phrase model every text's line breaking uses. Until one is loaded
/// (or when loading fails) Japanese breaks between any two characters.
const PhraseModel& Phrases();
/// Loads the model for every text from a file; logs one error line naming it
/// on failure and keeps breaking by character.
bool LoadPhrases(const std::string& path);

/// The model file under the game's asset folder.
inline constexpr const char* kPhraseModelFile = "text/phrases-ja.json";

}  // namespace eng
