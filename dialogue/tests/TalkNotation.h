#pragma once
// The compact notation in which the talk tables are written, and its reader.
//
// Pages are separated by "·" and written PreEType/AfterEType; "–" is Nothing;
// a face is written without its Face_ prefix (Smile is Face_Smile); a page
// without a slash has Nothing after it; "–×4" stands for four pages without
// events. GRAF, TPO, GF, PD and GPF abbreviate GenerateRegion_Animation_Finished,
// Talk_PanelQA_Open, Present_GiveFlagOn, PresentDisapper and GivePresent_Finished.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "dialogue/Page.h"

namespace talk_testing {

using Shape = std::vector<std::pair<FukidashiEventType, FukidashiEventType>>;

inline std::string Trim(std::string s) {
  const char* spaces = " \t";
  s.erase(0, s.find_first_not_of(spaces));
  s.erase(s.find_last_not_of(spaces) + 1);
  return s;
}

inline FukidashiEventType EventOf(const std::string& raw) {
  const std::string token = Trim(raw);
  if (token == "–" || token == "-") return FukidashiEventType::Nothing;
  if (token == "GRAF") return FukidashiEventType::GenerateRegion_Animation_Finished;
  if (token == "TPO") return FukidashiEventType::Talk_PanelQA_Open;
  if (token == "GF") return FukidashiEventType::Present_GiveFlagOn;
  if (token == "PD") return FukidashiEventType::PresentDisapper;
  if (token == "GPF") return FukidashiEventType::GivePresent_Finished;
  for (const char* face : {"Angry", "Smile", "Batten", "Bikkuri", "Error", "Komaru", "Magao",
                           "Tehepero", "Teleru", "Cry"}) {
    if (token == face) return FukidashiEventTypeFromString(std::string("Face_") + face);
  }
  const FukidashiEventType e = FukidashiEventTypeFromString(token);
  if (e == FukidashiEventType::Nothing) ADD_FAILURE() << "unknown event in a table: " << token;
  return e;
}

/// Reads a table row such as "Smile · –×3 · Komaru/GRAF".
inline Shape ParseShape(const std::string& notation) {
  Shape shape;
  std::string rest = notation;
  const std::string separator = "·";
  while (true) {
    const size_t at = rest.find(separator);
    std::string page = Trim(rest.substr(0, at));
    const size_t times = page.find("×");
    if (times != std::string::npos) {
      const int count = std::stoi(page.substr(times + std::string("×").size()));
      for (int i = 0; i < count; ++i) shape.emplace_back(FukidashiEventType::Nothing, FukidashiEventType::Nothing);
    } else {
      const size_t slash = page.find('/');
      shape.emplace_back(EventOf(page.substr(0, slash)),
                         slash == std::string::npos ? FukidashiEventType::Nothing
                                                    : EventOf(page.substr(slash + 1)));
    }
    if (at == std::string::npos) break;
    rest = rest.substr(at + separator.size());
  }
  return shape;
}

inline Shape ShapeOf(const PageList& pages) {
  Shape shape;
  for (const Page& p : pages) shape.emplace_back(p.PreEType, p.AfterEType);
  return shape;
}

inline std::string Describe(const Shape& shape) {
  std::ostringstream out;
  for (size_t i = 0; i < shape.size(); ++i) {
    if (i) out << " · ";
    out << ToString(shape[i].first) << "/" << ToString(shape[i].second);
  }
  return out.str();
}

/// Checks the pages against the notation; every page must also have text.
inline void ExpectShape(const PageList& pages, const std::string& notation, const std::string& what) {
  const Shape expected = ParseShape(notation);
  const Shape actual = ShapeOf(pages);
  EXPECT_EQ(Describe(actual), Describe(expected)) << what;
  for (size_t i = 0; i < pages.size(); ++i) {
    EXPECT_FALSE(pages[i].text.empty()) << what << ", page " << i + 1 << " has no text";
  }
}

}  // namespace talk_testing
