#pragma once
// Contact sheets: every sprite of a set drawn in a grid on a checkerboard,
// each cell labelled with its number, name and size, so that a person can
// look at how SDL2_image really draws the files.
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace svgsheet {

struct SheetOptions {
  int cell = 200;      ///< cell width and picture height in pixels
  int columns = 6;
  bool fit = true;     ///< re-rasterise tiny or huge sprites to fill the cell
};

/// Writes a PNG contact sheet of `files` (in order) and one listing line per
/// sprite ("<number> <name> <w>x<h> @<scale>"). Returns false when nothing could be written.
bool WriteContactSheet(const std::vector<std::filesystem::path>& files, const std::string& outPng,
                       const SheetOptions& options, std::ostream& listing);

/// Rasterises one file at `scale` times its own size and writes it as PNG.
bool WriteSingle(const std::filesystem::path& svg, const std::string& outPng, double scale);

}  // namespace svgsheet
