// Every page must fit her speech bubble, and every caption its answer button:
// measured with the real font at the box sizes of FukidashiLayout, wrapped
// the way the bubble wraps (between phrases, balanced), on the reference
// 720-wide screen and the narrow 600-wide one. The canvas scales with the
// screen's width, so there the font and the box are drawn at 600/720 of
// their size, rounded to whole pixels as eng::Text rounds them, which can
// move a break. No wrapped paragraph may end on a stub of one or two
// characters. The font must also have a glyph for every character used.
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include "dialogue/FukidashiLayout.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/PhraseModel.h"
#include "engine/ui/TextLayout.h"
#include "dialogue/TalkCatalogue.h"
#include "dialogue/TalkContent.h"

namespace {

struct FontDeleter {
  void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
};
using Font = std::unique_ptr<TTF_Font, FontDeleter>;

struct Screen {
  const char* name;
  float scale;  // screen pixels per canvas unit
  // Pixel sizes as eng::Text computes them from canvas units.
  int Font(int units) const { return std::max(1, int(std::lround(units * scale))); }
  int Box(int units) const { return std::max(1, int(std::floor(units * scale + 0.5f))); }
};
constexpr Screen kScreens[] = {{"720-wide screen", 1.0f}, {"600-wide screen", 600.0f / 720.0f}};

// A last line this short reads as a stub.
constexpr size_t kStubCharacters = 2;

class TalkFit : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    // The game breaks lines between phrases; so must the measure.
    ASSERT_TRUE(eng::LoadPhrases(std::string(BRAINLAB_ASSET_DIR) + "/" + eng::kPhraseModelFile))
        << "the phrase model is installed by tools/setup.sh";
  }
  static void TearDownTestSuite() { TTF_Quit(); }

  static Font Open(int size) {
    Font font(TTF_OpenFont(FukidashiLayout::FONT_PATH, size));
    EXPECT_TRUE(font) << "font " << FukidashiLayout::FONT_PATH << ": " << TTF_GetError();
    return font;
  }

  static std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, int width) {
    return eng::Fonts::WrapLines(font, text, width);
  }

  static std::string Shown(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n    | " + line;
    return out;
  }
};

// The code points of a UTF-8 text.
std::vector<uint32_t> CodePoints(const std::string& text) {
  std::vector<uint32_t> points;
  for (size_t i = 0; i < text.size();) points.push_back(eng::DecodeUtf8(text, i));
  return points;
}

}  // namespace

// The paragraphs of a text (a newline is a hand break).
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t nl = text.find('\n', from);
    out.push_back(text.substr(from, nl == std::string::npos ? std::string::npos : nl - from));
    if (nl == std::string::npos) return out;
    from = nl + 1;
  }
}

TEST_F(TalkFit, EveryPageFitsTheBubbleAndEndsOnAFullLine) {
  const std::string& program = TalkContent::SupplementProgramText();
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    Font font = Open(screen.Font(FukidashiLayout::FONT_SIZE));
    ASSERT_TRUE(font);
    const int width = screen.Box(FukidashiLayout::TEXT_WIDTH);
    int checked = 0;
    const auto check = [&](const std::string& label, const std::string& text) {
      // The supplement's program text floods the bubble on purpose.
      if (text == program) return;
      const auto lines = Wrap(font.get(), text, width);
      EXPECT_LE(lines.size(), static_cast<size_t>(FukidashiLayout::MAX_LINES))
          << label << " takes " << lines.size() << " lines:" << Shown(lines);
      for (const std::string& paragraph : Paragraphs(text)) {
        const auto wrapped = Wrap(font.get(), paragraph, width);
        if (wrapped.size() < 2) continue;
        EXPECT_GT(eng::Utf8Length(wrapped.back()), kStubCharacters)
            << label << " ends on a stub:" << Shown(lines);
      }
      ++checked;
    };
    for (const CatalogueTalk& talk : TalkCatalogue::Talks()) {
      for (size_t i = 0; i < talk.pages.size(); ++i) {
        check(talk.label + ", page " + std::to_string(i + 1), talk.pages[i].text);
      }
    }
    for (const CatalogueLine& line : TalkCatalogue::Lines()) check(line.label, line.text);
    // The question is a page of the panel's own bubble, which has the same box.
    for (const CatalogueQuestion& q : TalkCatalogue::Questions()) check(q.label, q.question.text);
    EXPECT_GT(checked, 600);
  }
}

TEST_F(TalkFit, EveryCaptionFitsItsButtonAtFullSize) {
  for (const Screen& screen : kScreens) {
    SCOPED_TRACE(screen.name);
    Font font = Open(screen.Font(FukidashiLayout::ANSWER_FONT_SIZE));
    ASSERT_TRUE(font);
    const int width = screen.Box(FukidashiLayout::ANSWER_TEXT_WIDTH);
    for (const CatalogueQuestion& q : TalkCatalogue::Questions()) {
      for (const QuestionAnswer& a : q.question.answers) {
        const auto lines = Wrap(font.get(), a.caption, width);
        EXPECT_LE(lines.size(), static_cast<size_t>(FukidashiLayout::ANSWER_MAX_LINES))
            << q.label << ", answer " << a.No << " takes " << lines.size() << " lines:" << Shown(lines);
      }
    }
  }
}

TEST_F(TalkFit, TheFontHasEveryCharacter) {
  Font font = Open(FukidashiLayout::FONT_SIZE);
  ASSERT_TRUE(font);
  std::map<uint32_t, std::string> firstUse;
  const auto collect = [&](const std::string& label, const std::string& text) {
    for (uint32_t cp : CodePoints(text)) firstUse.emplace(cp, label);
  };
  for (const CatalogueTalk& talk : TalkCatalogue::Talks()) {
    for (const Page& page : talk.pages) collect(talk.label, page.text);
  }
  for (const CatalogueLine& line : TalkCatalogue::Lines()) collect(line.label, line.text);
  for (const CatalogueQuestion& q : TalkCatalogue::Questions()) {
    collect(q.label, q.question.text);
    for (const QuestionAnswer& a : q.question.answers) collect(q.label, a.caption);
  }
  for (const auto& [cp, label] : firstUse) {
    if (cp == '\n') continue;
    EXPECT_TRUE(TTF_GlyphIsProvided32(font.get(), cp))
        << "U+" << std::hex << cp << " (first in " << label << ") has no glyph";
  }
}
