// sfxgen OUTDIR: writes every sound of the game into OUTDIR: the effects as
// <stem>.wav, the music and ambience loops as <stem>.ogg.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/sfxgen/Clips.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: sfxgen OUTDIR\n";
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::cerr << "sfxgen: cannot create " << dir.string() << ": " << ec.message() << "\n";
    return 1;
  }
  int failures = 0;
  for (const sfx::ClipInfo& clip : sfx::Catalogue()) {
    std::string error;
    if (sfx::WriteClip(dir.string(), clip, error)) continue;
    std::cerr << "sfxgen: " << clip.stem << ": " << error << "\n";
    ++failures;
  }
  if (failures > 0) return 1;
  std::cout << "sfxgen: wrote " << sfx::Catalogue().size() << " sounds to " << dir.string() << "\n";
  return 0;
}
