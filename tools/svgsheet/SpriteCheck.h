#pragma once
// The conventions every sprite file keeps, checked the way the engine will
// meet them: one SVG per sprite under assets/sprites/<atlas>/<Name>.svg,
// width/height equal to the viewBox size, nothing the built-in rasteriser
// cannot draw, an optional <Name>.json sidecar with pivot and 9-slice border.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace svgsheet {

struct SpriteFile {
  std::string atlas;  ///< folder name under the sprite root
  std::string name;   ///< file stem: the name the game looks the sprite up by
  std::filesystem::path path;
};

/// The whole file as text; empty when it cannot be read.
std::string ReadTextFile(const std::filesystem::path& path);

/// Every sprite under root, sorted by atlas then name.
std::vector<SpriteFile> ListSprites(const std::filesystem::path& root);
/// The SVG files of one folder, sorted by name.
std::vector<std::filesystem::path> ListSvgs(const std::filesystem::path& folder);

struct SvgSize {
  double width = 0;
  double height = 0;
};
/// Reads width, height and viewBox of the root element; empty when they are
/// missing, not plain numbers, or disagree.
std::optional<SvgSize> ReadSvgSize(const std::string& text, std::string* why = nullptr);

struct Sidecar {
  double pivot[2] = {0.5, 0.5};
  bool hasBorder = false;
  double border[4] = {0, 0, 0, 0};  ///< left, top, right, bottom in viewBox units
};
/// Parses a sidecar; problems are appended to `problems`.
Sidecar ParseSidecar(const std::string& text, const SvgSize& size, std::vector<std::string>& problems);

struct SpriteInfo {
  SvgSize size;
  Sidecar sidecar;  ///< defaults when the sprite has no sidecar
};
/// Size and sidecar of a sprite file; empty when its size cannot be read.
std::optional<SpriteInfo> ReadSpriteInfo(const std::filesystem::path& svg);

/// Checks one sprite file (text rules, sidecar, and that SDL2_image draws
/// something of the right size). Returns the problems, empty when it is fine.
std::vector<std::string> CheckSprite(const std::filesystem::path& svg);

}  // namespace svgsheet
