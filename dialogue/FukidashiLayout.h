#pragma once
// The text boxes every page and every answer caption is written to fit.
//
// Sizes are reference pixels of the 720-pixel-wide reference screen; the
// canvas scales with the screen width, so a text that fits here fits on every
// supported screen. The talk library is checked against these numbers with
// the real font (dialogue/tests), and the speech bubble and the answer buttons
// are built to them.
//
// Lines wrap the Japanese way, as every text of the game does
// (eng::BreakLines: between phrases, balanced, with the line-start and
// line-end rules); eng::Fonts::WrapLines gives the lines a page takes. A
// newline in a text is a hand break. Texts are checked on the 720-wide and
// the 600-wide screen (dialogue/tests/TalkFitTest.cpp).

namespace FukidashiLayout {

/// The font of her bubble, the question bubble and the answer buttons.
inline constexpr const char* FONT_PATH = "/usr/share/fonts/truetype/motoya-l-maruberi/MTLmr3m.ttf";

/// Her speech bubble: text box width, font size and the most lines a page may take.
inline constexpr int TEXT_WIDTH = 560;
inline constexpr int FONT_SIZE = 30;
inline constexpr int MAX_LINES = 4;
/// Distance from one baseline to the next, as a multiple of the font size.
inline constexpr float LINE_SPACING = 1.25f;

/// An answer button's caption box, between the arrow drawn at the button's
/// left and its right edge (ANSWER_TEXT_X: the box's centre, right of the
/// button's). A caption is one line at the full size: read at a glance, never
/// shrunk to fit, never running under the arrow.
inline constexpr int ANSWER_TEXT_WIDTH = 420;
inline constexpr float ANSWER_TEXT_X = 86;
inline constexpr int ANSWER_FONT_SIZE = 28;
inline constexpr int ANSWER_MAX_LINES = 1;

}  // namespace FukidashiLayout
