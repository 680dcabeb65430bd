// Japanese line breaking: a break may fall between any two characters except
// before closing punctuation and after an opening bracket, and never inside
// a Latin word. Measured here with one unit per character.
#include <gtest/gtest.h>

#include "dialogue/FukidashiLayout.h"

namespace {

int Width(const std::string& s) {
  int n = 0;
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

std::vector<std::string> Wrap(const std::string& text, int width) {
  return FukidashiLayout::WrapLines(text, width, Width);
}

}  // namespace

TEST(FukidashiLayout, WrapsTheJapaneseWay) {
  struct Case {
    const char* text;
    int width;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {"あいうえおかき", 3, {"あいう", "えおか", "き"}},
      // A closing mark never starts a line: the character before it goes down too.
      {"あいう。えお", 3, {"あい", "う。え", "お"}},
      {"あいうえ」お", 4, {"あいう", "え」お"}},
      {"あいうー", 3, {"あい", "うー"}},
      {"ねえ、あのね", 2, {"ね", "え、", "あの", "ね"}},
      // An opening bracket never ends a line.
      {"あい「うえ」", 3, {"あい", "「う", "え」"}},
      // No break inside a Latin word; a space is a fine place.
      {"No.01 です", 4, {"No.0", "1 です"}},
      {"ab cd", 3, {"ab ", "cd"}},
      // A line feed always ends a line.
      {"Ending No.02\n死が2人を", 12, {"Ending No.02", "死が2人を"}},
      {"", 5, {""}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Wrap(c.text, c.width), c.lines) << c.text << " at " << c.width;
  }
}

// Nothing is lost or added by wrapping, whatever the width.
TEST(FukidashiLayout, WrappingKeepsEveryCharacter) {
  const std::string text = "「ねえ、あなた。」……ちょっと！　No.07って、なに？";
  for (int width = 1; width <= 30; ++width) {
    std::string joined;
    for (const std::string& line : Wrap(text, width)) {
      EXPECT_LE(Width(line), width) << "width " << width << ": " << line;
      joined += line;
    }
    EXPECT_EQ(joined, text) << "width " << width;
  }
}
