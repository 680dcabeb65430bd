/*
 * Checks sprite SVGs and their JSON sidecars, mostly as text, and lists the sprites in a folder
 * tree. ReadSvgSize and ParseSidecar serve two paths. ReadSpriteInfo is the lenient one for
 * drawing: it needs a readable size and drops sidecar problems. CheckSprite gathers the problems
 * it finds and ends by rasterising the file to compare the result with the text. Both read the
 * size before the sidecar, because borders are judged against it.
 */
#include "tools/svgsheet/SpriteCheck.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>

#include "tools/svgsheet/SvgRaster.h"

namespace fs = std::filesystem;

namespace svgsheet {
namespace {

// Larger files are a sign of pasted or traced art; ours stay readable.
constexpr std::uintmax_t MAX_FILE_BYTES = 24 * 1024;

// Elements and attributes nanosvg ignores or draws wrongly; a sprite that used
// them would look different in the game than in a browser.
const char* const FORBIDDEN[] = {
    "<text",   "<tspan",  "<use",      "<filter",     "<mask",  "<clipPath", "<pattern",
    "<image",  "<style",  "<symbol",   "<foreignObject", "<switch", "filter=",  "mask=",
    "clip-path=", "rgba(", "hsl(",     "currentColor", "@import"};

// The whole string must match: 24px gives 24 and .5 gives 0.5, while 50%, 2em and 1e3 give
// nothing.
std::optional<double> Number(const std::string& s) {
  static const std::regex num(R"(\s*(-?[0-9]*\.?[0-9]+)(px)?\s*)");
  std::smatch m;
  if (!std::regex_match(s, m, num)) return std::nullopt;
  return std::stod(m[1].str());
}

// The whitespace in front keeps width from matching inside stroke-width. The name goes into the
// pattern unescaped, so it must hold no regex characters; values in single quotes are not found.
std::optional<std::string> Attribute(const std::string& tag, const std::string& name) {
  const std::regex re("\\s" + name + "\\s*=\\s*\"([^\"]*)\"");
  std::smatch m;
  if (!std::regex_search(tag, m, re)) return std::nullopt;
  return m[1].str();
}

// nanosvg reads bare numbers in a bounding-box gradient as user units, so a
// gradient written x2="1" draws as its last stop only; fractions must be
// written as percentages (or the gradient must use userSpaceOnUse).
void CheckGradients(const std::string& text, std::vector<std::string>& problems) {
  static const std::regex tagRe(R"re(<(linear|radial)Gradient\b[^>]*>)re");
  static const std::regex coordRe(R"re(\s(x1|y1|x2|y2|cx|cy|r|fx|fy)\s*=\s*"([^"]*)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), tagRe); it != std::sregex_iterator(); ++it) {
    const std::string tag = it->str();
    if (tag.find("userSpaceOnUse") != std::string::npos) continue;
    for (auto c = std::sregex_iterator(tag.begin(), tag.end(), coordRe); c != std::sregex_iterator(); ++c) {
      const std::string v = (*c)[2].str();
      // Even a bare 0 is reported. The return below ends the search at the first bad coordinate,
      // so a file gets at most one gradient problem.
      if (v.empty() || v.back() != '%') {
        problems.push_back("gradient coordinate " + (*c)[1].str() + "=\"" + v +
                           "\" must be a percentage (nanosvg reads bare numbers as user units)");
        return;
      }
    }
  }
}

}  // namespace

// A file that cannot be opened gives an empty string, just like an empty file; CheckSprite reports
// the two together.
std::string ReadTextFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

std::vector<fs::path> ListSvgs(const fs::path& folder) {
  std::vector<fs::path> out;
  std::error_code ec;
  // With the error code, a missing folder gives an empty list instead of an exception. Directory
  // order is unspecified, hence the sort.
  for (const auto& e : fs::directory_iterator(folder, ec))
    if (e.is_regular_file() && e.path().extension() == ".svg") out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// Takes the SVGs exactly one folder below the root, with that folder's name as the atlas; files
// directly in the root or deeper down are left out.
std::vector<SpriteFile> ListSprites(const fs::path& root) {
  std::vector<SpriteFile> out;
  std::error_code ec;
  std::vector<fs::path> atlases;
  for (const auto& e : fs::directory_iterator(root, ec))
    if (e.is_directory()) atlases.push_back(e.path());
  std::sort(atlases.begin(), atlases.end());
  for (const auto& a : atlases)
    for (const auto& p : ListSvgs(a)) out.push_back({a.filename().string(), p.stem().string(), p});
  return out;
}

std::optional<SvgSize> ReadSvgSize(const std::string& text, std::string* why) {
  auto fail = [&](const std::string& w) -> std::optional<SvgSize> {
    if (why) *why = w;
    return std::nullopt;
  };
  const auto start = text.find("<svg");
  if (start == std::string::npos) return fail("no <svg> element");
  const auto end = text.find('>', start);
  if (end == std::string::npos) return fail("unterminated <svg> element");
  const std::string tag = text.substr(start, end - start);
  const auto w = Attribute(tag, "width"), h = Attribute(tag, "height"), vb = Attribute(tag, "viewBox");
  if (!w || !h || !vb) return fail("the <svg> element needs width, height and viewBox");
  const auto wn = Number(*w), hn = Number(*h);
  if (!wn || !hn || *wn <= 0 || *hn <= 0) return fail("width/height must be plain positive numbers");
  std::istringstream vs(*vb);
  double x = 0, y = 0, vw = 0, vh = 0;
  // The numbers must be separated by whitespace: in 0,0,24,24 the first comma stops the read and
  // the file is refused.
  if (!(vs >> x >> y >> vw >> vh)) return fail("viewBox must be four numbers");
  if (x != 0 || y != 0) return fail("viewBox must start at 0 0");
  if (std::abs(vw - *wn) > 1e-6 || std::abs(vh - *hn) > 1e-6)
    return fail("width/height must equal the viewBox size");
  return SvgSize{*wn, *hn};
}

// Returns what it could read even when it reports problems: a pivot of 1.5 is reported and still
// stored. Callers that ignore the problems get such values as they are.
Sidecar ParseSidecar(const std::string& text, const SvgSize& size, std::vector<std::string>& problems) {
  Sidecar sc;
  // The last argument turns off exceptions, so broken JSON arrives as a discarded value.
  const auto j = nlohmann::json::parse(text, nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    problems.push_back("sidecar is not a JSON object");
    return sc;
  }
  for (const auto& [key, value] : j.items()) {
    if (key == "pivot") {
      if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number()) {
        problems.push_back("pivot must be [x, y]");
        continue;
      }
      for (int i = 0; i < 2; ++i) {
        sc.pivot[i] = value[i].get<double>();
        if (sc.pivot[i] < 0 || sc.pivot[i] > 1) problems.push_back("pivot values are fractions from 0 to 1");
      }
    } else if (key == "border") {
      if (!value.is_array() || value.size() != 4) {
        problems.push_back("border must be [left, top, right, bottom]");
        continue;
      }
      sc.hasBorder = true;
      for (int i = 0; i < 4; ++i) {
        if (!value[i].is_number() || value[i].get<double>() < 0) {
          problems.push_back("border values must be numbers of at least 0");
          // Border entries before the bad one are already stored, so hasBorder must be tested
          // before the values are used.
          sc.hasBorder = false;
          break;
        }
        sc.border[i] = value[i].get<double>();
      }
      // Borders of 32 and 32 on a sprite 64 wide are reported, since they leave 0 to stretch.
      if (sc.hasBorder && (sc.border[0] + sc.border[2] >= size.width || sc.border[1] + sc.border[3] >= size.height))
        problems.push_back("border leaves no stretchable middle");
    } else {
      problems.push_back("unknown sidecar key \"" + key + "\"");
    }
  }
  return sc;
}

std::optional<SpriteInfo> ReadSpriteInfo(const fs::path& svg) {
  const auto size = ReadSvgSize(ReadTextFile(svg));
  if (!size) return std::nullopt;
  SpriteInfo info{*size, {}};
  fs::path side = svg;
  side.replace_extension(".json");
  std::vector<std::string> ignored;
  if (fs::exists(side)) info.sidecar = ParseSidecar(ReadTextFile(side), *size, ignored);
  return info;
}

std::vector<std::string> CheckSprite(const fs::path& svg) {
  std::vector<std::string> problems;
  const std::string text = ReadTextFile(svg);
  if (text.empty()) return {"empty or unreadable file"};
  if (fs::file_size(svg) > MAX_FILE_BYTES) problems.push_back("file is larger than 24 KB");
  if (text.find("xmlns=\"http://www.w3.org/2000/svg\"") == std::string::npos)
    problems.push_back("missing the SVG namespace");
  // A plain text search, so a forbidden word inside an XML comment counts too.
  for (const char* f : FORBIDDEN)
    if (text.find(f) != std::string::npos) problems.push_back(std::string("uses ") + f + " which the rasteriser cannot draw");
  CheckGradients(text, problems);
  std::string why;
  const auto size = ReadSvgSize(text, &why);
  // The sidecar and rasterising checks need the size, so without it the list ends here.
  if (!size) {
    problems.push_back(why);
    return problems;
  }
  fs::path side = svg;
  side.replace_extension(".json");
  if (fs::exists(side)) ParseSidecar(ReadTextFile(side), *size, problems);

  const Surface s = LoadNatural(svg.string());
  if (!s) {
    problems.push_back("SDL2_image cannot load it");
    return problems;
  }
  // The loaded surface has whole pixels, so a width of 24.5 is expected to load as 25.
  if (s->w != static_cast<int>(std::ceil(size->width)) || s->h != static_cast<int>(std::ceil(size->height)))
    problems.push_back("loads at " + std::to_string(s->w) + "x" + std::to_string(s->h) + ", not at its viewBox size");
  if (CountVisiblePixels(s.get()) == 0) problems.push_back("draws nothing");
  return problems;
}

}  // namespace svgsheet
