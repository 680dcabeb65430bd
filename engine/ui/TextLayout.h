#pragma once
// Line breaking for Japanese (and Latin) text. Japanese lines break between
// phrases (PhraseModel: 「死が|二人を|分かつまで。」), and between characters
// only inside a phrase too long for a line; never before closing marks and
// prolonged sounds (、。」』）！？ー and the like, small kana included) nor
// after opening brackets (「『（ ...), nor inside a run of leaders (……), which
// may start a line. Latin words break at spaces; a newline
// always breaks (hand breaks in a text are newlines); a short quotation
// (「なかったこと」) stays whole. The lines of each paragraph are then
// balanced: as even as they can be in no more lines than a greedy fill takes,
// preferring a break after a sentence to one after a comma, and one after a
// comma to one between other phrases, so a last line is never a stub.
// The measure is a per-character advance, so the rules are tested without a font.
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

class PhraseModel;

struct TextLine {
  /// Byte range of the line in the text (the break's space or newline excluded).
  size_t begin = 0, end = 0;
  /// Width in the measure's units.
  int width = 0;
};

/// Decodes one UTF-8 code point at `i` and advances `i` (bad bytes read as U+FFFD).
char32_t DecodeUtf8(std::string_view s, size_t& i);
/// Number of code points.
size_t Utf8Length(std::string_view s);
/// Byte offset of the first `count` code points.
size_t Utf8Prefix(std::string_view s, size_t count);

bool NoBreakBefore(char32_t c);
bool NoBreakAfter(char32_t c);

/// Breaks `text` into lines no wider than `maxWidth` (<= 0: only at newlines).
/// A single character wider than the line still gets a line of its own.
/// Phrases come from the model every text uses (Phrases()).
void BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance,
                std::vector<TextLine>& out);
/// The same with the phrases of `phrases` (null or empty: Japanese breaks
/// between any two characters).
void BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance,
                std::vector<TextLine>& out, const PhraseModel* phrases);

}  // namespace eng
