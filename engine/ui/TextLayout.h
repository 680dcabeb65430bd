#pragma once
// Line breaking for Japanese (and Latin) text. Lines may break between any
// two Japanese characters, except before closing marks and prolonged sounds
// (、。」』）！？ー… and the like, small kana included) and after opening
// brackets (「『（ ...); Latin words break at spaces; a newline always breaks.
// The measure is a per-character advance, so the rules are tested without a font.
#include <functional>
#include <string_view>
#include <vector>

namespace eng {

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
void BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance,
                std::vector<TextLine>& out);

}  // namespace eng
