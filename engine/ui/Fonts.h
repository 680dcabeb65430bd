#pragma once
// The game's typeface, chosen in one place: the rounded gothic
// (Motoya L Maruberi) when installed, else Noto Sans CJK JP. Font objects
// are opened once per pixel size (and outline width) and kept.
#include <string>
#include <string_view>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace eng {

class Fonts {
 public:
  /// The font file texts use unless they name their own.
  static const std::string& DefaultPath();
  /// Replaces the default font file (empty: back to the built-in choice).
  static void SetDefaultPath(const std::string& path);
  /// The font at a pixel size, with an outline of `outline` pixels (0 for none).
  /// A file that cannot be opened logs one error line naming it and gives null.
  static TTF_Font* Get(const std::string& path, int pixelSize, int outline = 0);
  /// Closes every font.
  static void Clear();
  /// Horizontal advance of one character in pixels (0 when the font lacks it).
  static int Advance(TTF_Font* font, char32_t cp);
  /// The lines a text takes in a box `maxWidth` pixels wide, broken exactly as
  /// a Text drawn with this font breaks them (the talk's fit checks use it).
  static std::vector<std::string> WrapLines(TTF_Font* font, std::string_view text, int maxWidth);
};

}  // namespace eng
