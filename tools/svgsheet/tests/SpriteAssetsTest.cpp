// The sprite files are a contract with the code: names the game looks up,
// the size and sidecar conventions the renderer relies on, and what
// SDL2_image's rasteriser can draw. These tests hold every file to it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "tools/svgsheet/SpriteCheck.h"

namespace fs = std::filesystem;
using svgsheet::CheckSprite;
using svgsheet::ListSprites;

namespace {

const fs::path SPRITES = fs::path(BRAINLAB_ASSET_DIR) / "sprites";

// Maps each sprite name to its atlas. When a name occurs in two atlases the later one in
// ListSprites order overwrites the earlier; the uniqueness test is what reports such duplicates.
std::map<std::string, std::string> AtlasOfEveryName() {
  std::map<std::string, std::string> out;
  for (const auto& s : ListSprites(SPRITES)) out[s.name] = s.atlas;
  return out;
}

}  // namespace

// Collects every problem into one report and asserts once at the end, so a single run shows all
// broken files.
TEST(SpriteAssets, EveryFileKeepsTheConventionsAndNamesAreUnique) {
  const auto sprites = ListSprites(SPRITES);
  // Without this stop, a wrong asset path would give an empty list and the loops below would pass
  // without checking anything.
  ASSERT_FALSE(sprites.empty()) << "no sprites under " << SPRITES;
  std::map<std::string, std::string> seen;
  std::string report;
  for (const auto& s : sprites) {
    for (const auto& p : CheckSprite(s.path)) report += s.atlas + "/" + s.name + ": " + p + "\n";
    if (auto [it, fresh] = seen.emplace(s.name, s.atlas); !fresh)
      report += s.name + " is in both " + it->second + " and " + s.atlas + " (sprites are looked up by name)\n";
  }
  EXPECT_TRUE(report.empty()) << report;
}

// Names the game's code looks up, in the atlas each belongs to.
TEST(SpriteAssets, EveryNameTheGameLooksUpExistsInItsAtlas) {
  // Keyed by atlas folder, then the file stems without extension. Spelling and case must match the
  // files exactly, because the lookup below compares plain strings.
  const std::map<std::string, std::vector<std::string>> required = {
      {"main",
       {"Face_Smile", "Face_Angry", "Face_Batten", "Face_Error", "Face_Komaru", "Face_Magao", "Face_Tehepero",
        "Face_Teleru", "Face_Bikkuri", "Face_Cry", "She_Head_Flesh", "She_Head_Machine", "She_Body_Flesh",
        "She_Body_Machine", "She_Hear_Flesh", "She_Hear_Machine", "She_R_Arm_Flesh", "She_R_Arm_Machine",
        "She_L_Arm_Flesh", "She_L_Arm_Machine", "She_R_Leg_Flesh", "She_R_Leg_Machine", "She_L_Leg_Flesh",
        "She_L_Leg_Machine", "Door_WithEnemy"}},
      {"ui", {"Icon-door", "Icon-parts", "Icon-meat", "Icon-Love"}},
      {"presents",
       {"Flower", "Kuma", "Ring", "SnowGrove", "MugCup", "RecordPlayer", "NouToreBook", "Supplyment", "Picture", "Bag",
        "Dress", "AromaPot", "BubbleBath", "Wine", "Clock", "Perfume", "Shoes", "Pendant"}},
      {"enemies",
       {"Normal-01", "Scavenger_Down_03", "Army_Shoot_03", "Cyborg_Beam_06", "ChearRobot_01", "WingMan_01",
        "Kamikaze_Run_04", "WirelessMouse_Gold_01", "Army_Grap_03", "CheapRobot_Black_01", "Crow_01", "Crow_Black_01",
        "Crow_Red_01", "Red_Mouse_01", "Mouse_Black_01", "WingMan_Red_01", "WingMan_Yellow_02", "Gear_Big"}},
      {"list",
       {"List_Robot", "List_Robot_Red", "List_Robot_Black", "List_Crocodile", "List_Crocodile_Green",
        "List_Crocodile_Red", "List_Tank", "List_Tank_Black", "List_Description_Robot", "List_Description_Robot_Red",
        "List_Description_Robot_Black", "List_Description_Tank", "List_Description_Tank_Black",
        "List_Description_Crocodile", "List_Description_Crocodile_Red", "List_Description_Crocodile_Green"}},
      {"endings", {"ED01_02"}},
  };
  const auto atlasOf = AtlasOfEveryName();
  std::string missing;
  for (const auto& [atlas, names] : required)
    for (const auto& n : names) {
      // A sprite that exists but sits in another atlas is reported separately from a missing one,
      // with the folder it was found in.
      const auto it = atlasOf.find(n);
      if (it == atlasOf.end()) missing += n + " (missing)\n";
      else if (it->second != atlas) missing += n + " is in " + it->second + ", expected " + atlas + "\n";
    }
  EXPECT_TRUE(missing.empty()) << missing;
}

// Frame animations are numbered 01, 02, ... without gaps, so that a clip that
// steps through them never meets a missing frame.
TEST(SpriteAssets, FrameNumbersStartAtOneAndHaveNoGaps) {
  // Splits a name into a stem, separator included, and two final digits: "Scavenger_Down_03" gives
  // "Scavenger_Down_" and 3, "ED01_02" gives "ED01_" and 2. The whole name must match, so names
  // without such an ending, like "Icon-door", are not treated as frames.
  static const std::regex frame(R"((.*[_-])(\d\d))");
  std::map<std::string, std::set<int>> series;
  // Frames are grouped by stem alone, regardless of atlas. The set sorts the numbers, which the
  // gap search below depends on.
  for (const auto& s : ListSprites(SPRITES)) {
    std::smatch m;
    if (std::regex_match(s.name, m, frame)) series[m[1].str()].insert(std::stoi(m[2].str()));
  }
  std::string report;
  for (const auto& [stem, numbers] : series) {
    int expect = 1;
    for (int n : numbers) {
      // Restarting from n + 1 reports each gap once, by its first missing number: frames 1, 2, 5
      // report only 3, then expect becomes 6. A series that begins at 2 reports 1. The number is
      // printed without its leading zero.
      if (n != expect) report += stem + std::to_string(expect) + " is missing\n";
      expect = n + 1;
    }
  }
  EXPECT_TRUE(report.empty()) << report;
}

// The README's table is what the code engineers read to pick names; it must
// list exactly the files there are, with their real sizes.
TEST(SpriteAssets, TheReadmeTableListsEverySpriteWithItsSize) {
  const std::string readme = svgsheet::ReadTextFile(SPRITES / "README.md");
  // ReadTextFile returns empty text for an unreadable file, so this also catches a missing README.
  ASSERT_FALSE(readme.empty());
  // Captures atlas, backticked name, width and height; the third column is skipped. A row "| ui |
  // `Icon-door` | door | 64x32 |" is stored as "ui/Icon-door" with "64x32". The match begins at
  // the newline before a row and ends at the pipe after the size, leaving the next newline for the
  // following row. Header and separator lines have no backticks and do not match.
  static const std::regex row(R"(\n\|\s*(\w+)\s*\|\s*`([^`]+)`\s*\|[^|\n]*\|\s*(\d+(?:\.\d+)?)x(\d+(?:\.\d+)?)\s*\|)");
  std::map<std::string, std::string> listed;  // atlas/name -> WxH
  for (auto it = std::sregex_iterator(readme.begin(), readme.end(), row); it != std::sregex_iterator(); ++it)
    listed[(*it)[1].str() + "/" + (*it)[2].str()] = (*it)[3].str() + "x" + (*it)[4].str();
  std::string report;
  for (const auto& s : ListSprites(SPRITES)) {
    const std::string key = s.atlas + "/" + s.name;
    const auto size = svgsheet::ReadSvgSize(svgsheet::ReadTextFile(s.path));
    std::ostringstream actual;
    // Sizes are compared as text, and the stream prints 64.0 as "64", so the README has to write
    // 64x32 and not 64.0x32. An unreadable size leaves this empty, which differs from any listed
    // size and is reported.
    if (size) actual << size->width << "x" << size->height;
    const auto it = listed.find(key);
    if (it == listed.end()) report += key + " is not in the README table\n";
    else if (it->second != actual.str()) report += key + " is " + actual.str() + ", the README says " + it->second + "\n";
    // Erasing each row that has a file leaves in `listed` just the rows without one, which the
    // last loop reports.
    if (it != listed.end()) listed.erase(it);
  }
  for (const auto& [key, size] : listed) report += key + " is in the README but has no file\n";
  EXPECT_TRUE(report.empty()) << report;
}

// The checker itself: each broken file must be caught with a reason.
TEST(SpriteCheck, CatchesWhatTheRasteriserWouldDrawWrongly) {
  // One broken sprite. An empty sidecar string means that no JSON file is written for the case.
  struct Case {
    const char* what;
    std::string svg;
    std::string sidecar;
    const char* expect;  // part of the problem text
  };
  // Width and height equal the viewBox here, so a case built on this head breaks only the rule it
  // is about. The closing tag is left to each case.
  const std::string head = R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 20 10">)";
  const std::string dot = R"(<rect width="20" height="10" fill="#ff0000"/>)";
  // In the border case, left 10 plus right 10 uses up the full width of 20, so nothing is left to
  // stretch. The gradient case writes its coordinates as bare 0 and 1 without a percent sign.
  const Case cases[] = {
      {"size differs from viewBox",
       R"(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="10" viewBox="0 0 40 20">)" + dot + "</svg>", "",
       "equal the viewBox"},
      {"text cannot be drawn", head + dot + "<text>a</text></svg>", "", "<text"},
      {"bare gradient fractions",
       head + R"(<defs><linearGradient id="g" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff"/></linearGradient></defs>)" +
           dot + "</svg>",
       "", "percentage"},
      {"nothing drawn", head + "</svg>", "", "draws nothing"},
      {"border without a middle", head + dot + "</svg>", R"({"border":[10,2,10,2]})", "no stretchable middle"},
      {"pivot out of range", head + dot + "</svg>", R"({"pivot":[1.5,0]})", "fractions"},
      {"unknown sidecar key", head + dot + "</svg>", R"({"pivots":[0.5,0.5]})", "unknown sidecar key"},
  };
  const fs::path dir = fs::temp_directory_path() / "svgsheet_check_test";
  fs::create_directories(dir);
  for (const auto& c : cases) {
    const fs::path svg = dir / "Case.svg", side = dir / "Case.json";
    // The temporary stream closes at the end of the statement, so the text is on disk before
    // CheckSprite reads it.
    std::ofstream(svg) << c.svg;
    // All cases share one file name, so a sidecar left by an earlier case or an interrupted run
    // would otherwise be applied to this one.
    fs::remove(side);
    if (!c.sidecar.empty()) std::ofstream(side) << c.sidecar;
    std::string all;
    // Problems are joined because a case may raise several; the test needs the expected text to
    // appear somewhere among them.
    for (const auto& p : CheckSprite(svg)) all += p + "; ";
    EXPECT_NE(all.find(c.expect), std::string::npos) << c.what << ": got \"" << all << "\"";
  }
  // The counterpart to the broken cases: a checker that rejected everything would pass the loop
  // above but fail here. The sidecar with the unknown key from the last case has to be removed
  // first.
  std::ofstream(dir / "Case.svg") << head + dot + "</svg>";
  fs::remove(dir / "Case.json");
  EXPECT_TRUE(CheckSprite(dir / "Case.svg").empty()) << "a plain, correct file passes";
  fs::remove_all(dir);
}
