// Checks on the writing as a whole: no line is said twice by accident (the
// design repeats only the three identical answer buttons), and the texts keep
// to Japanese punctuation.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dialogue/TalkCatalogue.h"
#include "dialogue/TalkContent.h"

namespace {

bool Composed(const std::string& label) {
  // Built from pieces listed on their own; the titles are the ending rules' texts.
  return label.rfind("Comment scene after", 0) == 0 || label == "Comment scene: ending titles";
}

}  // namespace

TEST(TalkWriting, NoLineIsRepeated) {
  std::map<std::string, std::string> seen;  // text -> where
  std::vector<std::string> repeats;
  const auto use = [&](const std::string& text, const std::string& where) {
    const auto [it, fresh] = seen.emplace(text, where);
    if (!fresh) repeats.push_back("\"" + text + "\" in " + where + " and " + it->second);
  };

  // A talk reached from several places (the three admissions of the last
  // murder question) is one talk.
  std::set<std::vector<std::string>> talks;
  for (const CatalogueTalk& talk : TalkCatalogue::Talks()) {
    if (Composed(talk.label)) continue;
    std::vector<std::string> texts;
    for (const Page& page : talk.pages) texts.push_back(page.text);
    if (!talks.insert(texts).second) continue;
    for (size_t i = 0; i < texts.size(); ++i) use(texts[i], talk.label + " p" + std::to_string(i + 1));
  }
  for (const CatalogueLine& line : TalkCatalogue::Lines()) use(line.text, line.label);

  std::set<std::pair<FukidashiEventType, std::string>> captions;  // versions share captions
  std::set<FukidashiEventType> questions;
  for (const CatalogueQuestion& q : TalkCatalogue::Questions()) {
    if (questions.insert(q.EType).second) use(q.question.text, q.label);
    for (const QuestionAnswer& a : q.question.answers) {
      if (captions.insert({q.EType, a.caption}).second) use(a.caption, q.label);
    }
  }
  for (const std::string& r : repeats) ADD_FAILURE() << r;
}

TEST(TalkWriting, JapanesePunctuation) {
  const std::string& program = TalkContent::SupplementProgramText();
  const auto check = [&](const std::string& text, const std::string& where) {
    if (text == program || text == "GameOver.") return;
    EXPECT_FALSE(text.empty()) << where;
    for (const char* bad : {"!", "?", "\"", "  ", "...", "･"}) {
      EXPECT_EQ(text.find(bad), std::string::npos) << where << " has \"" << bad << "\": " << text;
    }
    EXPECT_NE(text.front(), ' ') << where;
    EXPECT_NE(text.back(), ' ') << where;
  };
  for (const CatalogueTalk& talk : TalkCatalogue::Talks()) {
    if (Composed(talk.label)) continue;
    for (size_t i = 0; i < talk.pages.size(); ++i) {
      check(talk.pages[i].text, talk.label + " p" + std::to_string(i + 1));
    }
  }
  for (const CatalogueLine& line : TalkCatalogue::Lines()) check(line.text, line.label);
  for (const CatalogueQuestion& q : TalkCatalogue::Questions()) {
    check(q.question.text, q.label);
    for (const QuestionAnswer& a : q.question.answers) check(a.caption, q.label);
  }
}
