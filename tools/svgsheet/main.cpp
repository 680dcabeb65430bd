// svgsheet: contact sheets, single rasterisations, mock-ups and convention
// checks for the game's SVG sprites, all drawn through SDL2_image.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "tools/svgsheet/Compose.h"
#include "tools/svgsheet/Sheet.h"
#include "tools/svgsheet/SpriteCheck.h"

namespace fs = std::filesystem;

namespace {

int Usage() {
  std::cerr << "usage:\n"
               "  svgsheet sheet FOLDER OUT.png [--cell N] [--columns N] [--no-fit]\n"
               "  svgsheet all SPRITE_ROOT OUT_DIR [--cell N] [--columns N]   one sheet per atlas\n"
               "  svgsheet one FILE.svg OUT.png [--scale S]\n"
               "  svgsheet compose LAYOUT.txt OUT.png\n"
               "  svgsheet check SPRITE_ROOT\n";
  return 2;
}

// Reads the options from index `from` on; those not given keep the defaults of SheetOptions.
// Unknown words are skipped, and so is --cell or --columns as the last word, because no value
// follows it. A value that is not a number becomes 0 through atoi.
svgsheet::SheetOptions SheetArgs(const std::vector<std::string>& a, size_t from) {
  svgsheet::SheetOptions o;
  for (size_t i = from; i < a.size(); ++i) {
    if (a[i] == "--cell" && i + 1 < a.size()) o.cell = std::atoi(a[++i].c_str());
    else if (a[i] == "--columns" && i + 1 < a.size()) o.columns = std::atoi(a[++i].c_str());
    else if (a[i] == "--no-fit") o.fit = false;
  }
  return o;
}

int Check(const fs::path& root) {
  int bad = 0;
  std::map<std::string, std::string> seen;
  const auto sprites = svgsheet::ListSprites(root);
  for (const auto& s : sprites) {
    for (const auto& p : svgsheet::CheckSprite(s.path)) {
      std::cout << s.atlas << "/" << s.name << ": " << p << "\n";
      ++bad;
    }
    // emplace keeps the first atlas seen for a name, so a name in three atlases counts as two
    // problems, both reported against the first one.
    if (auto [it, fresh] = seen.emplace(s.name, s.atlas); !fresh) {
      std::cout << s.atlas << "/" << s.name << ": the name is also used in atlas " << it->second << "\n";
      ++bad;
    }
  }
  std::cout << sprites.size() << " sprites, " << bad << " problems\n";
  return bad ? 1 : 0;
}

}  // namespace

// Exit status: 0 for success, 1 when the command's work failed or found problems, 2 for a usage
// error. A known command with too few arguments matches no branch and falls through to Usage.
int main(int argc, char** argv) {
  std::vector<std::string> a(argv + 1, argv + argc);
  if (a.empty()) return Usage();
  IMG_Init(IMG_INIT_PNG);
  const std::string& cmd = a[0];
  if (cmd == "sheet" && a.size() >= 3) {
    return svgsheet::WriteContactSheet(svgsheet::ListSvgs(a[1]), a[2], SheetArgs(a, 3), std::cout) ? 0 : 1;
  }
  if (cmd == "all" && a.size() >= 3) {
    fs::create_directories(a[2]);
    std::error_code ec;
    std::vector<fs::path> atlases;
    for (const auto& e : fs::directory_iterator(a[1], ec))
      if (e.is_directory()) atlases.push_back(e.path());
    int failed = 0;
    for (const auto& atlas : atlases) {
      const auto files = svgsheet::ListSvgs(atlas);
      // A folder without SVG files gets neither a sheet nor a listing.
      if (files.empty()) continue;
      // The folder name becomes the file name: atlas "ui" gives ui.png and, beside it, the listing
      // ui.txt.
      const fs::path out = fs::path(a[2]) / (atlas.filename().string() + ".png");
      std::ofstream listing(fs::path(a[2]) / (atlas.filename().string() + ".txt"));
      // A failed sheet is only counted, so the remaining atlases are still drawn and the exit
      // status reports the failure at the end.
      if (!svgsheet::WriteContactSheet(files, out.string(), SheetArgs(a, 3), listing)) ++failed;
      std::cout << out.string() << " (" << files.size() << " sprites)\n";
    }
    return failed ? 1 : 0;
  }
  if (cmd == "one" && a.size() >= 3) {
    double scale = 1;
    // Stops one short of the end so that a[i + 1] exists. With "one a.svg b.png --scale 2" there
    // are five words: i = 3 finds --scale and a[4] is the value. If --scale is repeated, the last
    // one wins.
    for (size_t i = 3; i + 1 < a.size(); ++i)
      if (a[i] == "--scale") scale = std::atof(a[i + 1].c_str());
    return svgsheet::WriteSingle(a[1], a[2], scale) ? 0 : 1;
  }
  if (cmd == "compose" && a.size() >= 3) return svgsheet::ComposeLayout(a[1], a[2], std::cerr) ? 0 : 1;
  if (cmd == "check" && a.size() >= 2) return Check(a[1]);
  return Usage();
}
