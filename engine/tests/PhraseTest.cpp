// Japanese phrases: the shipped model cuts sentences where a reader pauses,
// and lines break there, balanced, within the line-start and line-end rules.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/PhraseModel.h"
#include "engine/ui/TextLayout.h"

namespace eng {
namespace {

std::string Joined(const std::vector<std::string>& parts, const char* sep) {
  std::string out;
  for (size_t i = 0; i < parts.size(); ++i) out += (i ? sep : "") + parts[i];
  return out;
}

class PhraseTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    std::string why;
    loaded_ = model_.Load(std::string(BRAINLAB_ASSET_DIR) + "/" + kPhraseModelFile, &why);
    EXPECT_TRUE(loaded_) << kPhraseModelFile << ": " << why << " (tools/setup.sh installs it)";
  }
  void SetUp() override { ASSERT_TRUE(loaded_); }

  // The lines of `text` in a box `width` full-width characters wide.
  static std::string Lines(const char* text, int width) {
    std::vector<TextLine> lines;
    BreakLines(text, width * 10, [](char32_t c) { return c < 0x80 ? 5 : 10; }, lines, &model_);
    std::vector<std::string> got;
    for (const TextLine& l : lines) got.emplace_back(std::string_view(text).substr(l.begin, l.end - l.begin));
    return Joined(got, "/");
  }

  static PhraseModel model_;
  static bool loaded_;
};

PhraseModel PhraseTest::model_;
bool PhraseTest::loaded_ = false;

TEST_F(PhraseTest, TheModelCutsSentencesIntoPhrases) {
  const std::vector<std::pair<const char*, const char*>> table = {
      {"……さよなら。大好きだったよ、あなた。", "……さよなら。|大好きだったよ、|あなた。"},
      {"死が二人を分かつまで。", "死が|二人を|分かつまで。"},
      {"今日はいい天気ですね。", "今日は|いい|天気ですね。"},
      {"動かなくなった相手は、指でつまんで右上の胃袋装置まで運んで。",
       "動かなくなった|相手は、|指で|つまんで|右上の|胃袋装置まで|運んで。"},
      {"脳って体重の2%しかないのに、エネルギーは20%も使うんだって。",
       "脳って|体重の|2%しかないのに、|エネルギーは|20%も|使うんだって。"},
      {"確認シマシタ。再生プロセスヲ開始シマス。", "確認シマシタ。|再生プロセスヲ開始シマス。"},
      {"あ", "あ"},
      {"", ""},
  };
  for (const auto& [sentence, phrases] : table) {
    EXPECT_EQ(Joined(model_.Split(sentence), "|"), phrases) << sentence;
  }
}

TEST_F(PhraseTest, LinesBreakBetweenPhrasesAndAreBalanced) {
  struct Case {
    const char* text;
    int width;
    const char* lines;
  };
  const std::vector<Case> cases = {
      // Character by character these were 「……さよなら。大好きだったよ、あな/た。」 and 「死が二人を分かつま/で。」.
      {"……さよなら。大好きだったよ、あなた。", 17, "……さよなら。/大好きだったよ、あなた。"},
      {"死が二人を分かつまで。", 9, "死が二人を/分かつまで。"},
      // Balanced: three lines of about equal length instead of full, full, stub.
      {"動かなくなった相手は、指でつまんで右上の胃袋装置まで運んで。", 12,
       "動かなくなった相手は、/指でつまんで右上の/胃袋装置まで運んで。"},
      // Of even layouts, the one that breaks after a sentence or a comma, and
      // never between この and the word it points at.
      {"……準備はいい？　私は、もうできてるよ。", 18, "……準備はいい？/私は、もうできてるよ。"},
      {"私、あなたの奥さんで、この研究所の生き字引なんだから。", 18,
       "私、あなたの奥さんで、/この研究所の生き字引なんだから。"},
      // After a comma a phrase starts even where the model runs on (「それ、に|おい」).
      {"アドレナリン！？　それ、においじゃなくて脳内物質！", 14,
       "アドレナリン！？　それ、/においじゃなくて脳内物質！"},
      // A phrase longer than the line breaks inside, by the character rules.
      {"再生プロセスヲ開始シマス。", 8, "再生プロセスヲ/開始シマス。"},
      // A hand break stays; each side is laid on its own.
      {"さよなら。\n大好きだったよ。", 20, "さよなら。/大好きだったよ。"},
      // A short quotation is kept whole (the model cuts 「なかった|こと」).
      {"起きたことを「なかったこと」にする装置があるから。", 13, "起きたことを/「なかったこと」に/する装置があるから。"},
      // The rules still hold: no line starts with a closing mark.
      {"（タベルが人間を食べる機能を無効にします。）", 11, "（タベルが人間を食べる/機能を無効にします。）"},
  };
  for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width), c.lines) << c.text << " at " << c.width;
}

TEST(PhraseModelTest, ABadFileIsRefusedAndTheModelKept) {
  PhraseModel m;
  std::string why;
  ASSERT_TRUE(m.Parse(R"({"UW4": {"に": 100}, "BW2": {"にわ": -300}})", &why)) << why;
  // Base score -(100 - 300) / 2 = +100: every gap starts a phrase but the one inside にわ.
  EXPECT_EQ(Joined(m.Split("にわにはにわ"), "|"), "にわ|に|は|にわ");
  for (const char* bad : {"", "[1, 2]", R"({"UW4": 3})", R"({"UW4": {"あ": "x"}})", "{}", "{\"UW4\": {"}) {
    EXPECT_FALSE(m.Parse(bad, &why)) << bad;
    EXPECT_FALSE(why.empty()) << bad;
  }
  EXPECT_FALSE(m.empty()) << "a failed load keeps the weights it had";
  EXPECT_FALSE(m.Load("/nonexistent/phrases.json", &why));
}

}  // namespace
}  // namespace eng
