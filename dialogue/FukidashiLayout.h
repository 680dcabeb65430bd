#pragma once
// The text boxes every page and every answer caption is written to fit.
//
// Sizes are reference pixels of the 720-pixel-wide reference screen; the
// canvas scales with the screen width, so a text that fits here fits on every
// supported screen. The talk library is checked against these numbers with
// the real font (dialogue/tests), and the speech bubble and the answer buttons
// are built to them.
//
// Lines wrap the Japanese way: a break may fall between any two characters,
// except before closing punctuation and the long-vowel mark and after an
// opening bracket (see the two lists below), and never inside a run of Latin
// letters and digits. WrapLines does that wrapping for whoever draws the text.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace FukidashiLayout {

/// The font of her bubble, the question bubble and the answer buttons.
inline constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";

/// Her speech bubble: text box width, font size and the most lines a page may take.
inline constexpr int TEXT_WIDTH = 560;
inline constexpr int FONT_SIZE = 30;
inline constexpr int MAX_LINES = 4;
/// Distance from one baseline to the next, as a multiple of the font size.
inline constexpr float LINE_SPACING = 1.25f;

/// An answer button's caption box.
inline constexpr int ANSWER_TEXT_WIDTH = 520;
inline constexpr int ANSWER_FONT_SIZE = 28;
inline constexpr int ANSWER_MAX_LINES = 2;

/// Characters a line may not begin with (UTF-8).
inline constexpr const char* NO_BREAK_BEFORE = "、。，．」』）】！？!?ー…・ぁぃぅぇぉっゃゅょァィゥェォッャュョ～";
/// Characters a line may not end with (UTF-8).
inline constexpr const char* NO_BREAK_AFTER = "「『（【";

namespace detail {

// Length in bytes of the UTF-8 sequence that starts with `lead`.
inline size_t Utf8Length(unsigned char lead) {
  if (lead < 0x80) return 1;
  if ((lead >> 5) == 0x6) return 2;
  if ((lead >> 4) == 0xE) return 3;
  if ((lead >> 3) == 0x1E) return 4;
  return 1;  // a stray continuation byte counts as one character
}

inline bool InList(std::string_view character, std::string_view list) {
  for (size_t i = 0; i < list.size();) {
    const size_t n = Utf8Length(static_cast<unsigned char>(list[i]));
    if (list.substr(i, n) == character) return true;
    i += n;
  }
  return false;
}

inline bool IsLatinWordCharacter(std::string_view character) {
  if (character.size() != 1) return false;
  const char c = character[0];
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
         c == '_' || c == '.' || c == ',' || c == '\'' || c == '%';
}

// Whether a line may end after `before` and the next begin with `after`.
inline bool MayBreakBetween(std::string_view before, std::string_view after) {
  if (InList(after, NO_BREAK_BEFORE) || InList(before, NO_BREAK_AFTER)) return false;
  if (IsLatinWordCharacter(before) && IsLatinWordCharacter(after)) return false;
  return true;
}

}  // namespace detail

/// Splits `text` into the lines it takes in a box `maxWidth` pixels wide.
/// `measure(s)` gives the drawn width of the UTF-8 text s in pixels (for
/// example TTF_SizeUTF8 with the bubble's font). A line feed in the text always
/// ends a line; spaces at the start of a wrapped line are kept as written.
/// A single character wider than the box gets a line of its own.
template <typename Measure>
std::vector<std::string> WrapLines(std::string_view text, int maxWidth, Measure&& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t feed = text.find('\n', start);
    const std::string_view paragraph =
        text.substr(start, feed == std::string_view::npos ? std::string_view::npos : feed - start);
    // Character boundaries of the paragraph.
    std::vector<size_t> bounds{0};
    for (size_t i = 0; i < paragraph.size();) {
      i += detail::Utf8Length(static_cast<unsigned char>(paragraph[i]));
      bounds.push_back(i < paragraph.size() ? i : paragraph.size());
    }
    size_t lineBegin = 0;  // index into bounds
    while (lineBegin + 1 < bounds.size()) {
      // The longest run of characters from lineBegin that fits.
      size_t end = lineBegin + 1;
      while (end + 1 < bounds.size() &&
             measure(std::string(paragraph.substr(bounds[lineBegin],
                                                  bounds[end + 1] - bounds[lineBegin]))) <=
                 maxWidth) {
        ++end;
      }
      if (end + 1 < bounds.size()) {
        // Back off to the last place where a line may end.
        size_t cut = end;
        while (cut > lineBegin + 1 &&
               !detail::MayBreakBetween(
                   paragraph.substr(bounds[cut - 1], bounds[cut] - bounds[cut - 1]),
                   paragraph.substr(bounds[cut], bounds[cut + 1] - bounds[cut]))) {
          --cut;
        }
        if (cut > lineBegin + 1 ||
            detail::MayBreakBetween(
                paragraph.substr(bounds[cut - 1], bounds[cut] - bounds[cut - 1]),
                paragraph.substr(bounds[cut], bounds[cut + 1] - bounds[cut]))) {
          end = cut;
        }
        // Otherwise no allowed break fits: cut where the box ends.
      }
      lines.emplace_back(paragraph.substr(bounds[lineBegin], bounds[end] - bounds[lineBegin]));
      lineBegin = end;
    }
    if (paragraph.empty()) lines.emplace_back();
    if (feed == std::string_view::npos) break;
    start = feed + 1;
  }
  return lines;
}

}  // namespace FukidashiLayout
