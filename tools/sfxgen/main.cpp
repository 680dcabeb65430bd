// sfxgen OUTDIR: writes every sound of the game into OUTDIR as <stem>.wav.
#include <filesystem>
#include <iostream>
#include <string>

#include "tools/sfxgen/Clips.h"
#include "tools/sfxgen/Wav.h"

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
    const sfx::Buffer samples = sfx::RenderClip(clip);
    std::string error;
    if (samples.empty()) {
      error = "the recipe made no sound";
    } else if (sfx::WriteWav((dir / (std::string(clip.stem) + ".wav")).string(), sfx::ToPcm16(samples), error)) {
      continue;
    }
    std::cerr << "sfxgen: " << clip.stem << ": " << error << "\n";
    ++failures;
  }
  if (failures > 0) return 1;
  std::cout << "sfxgen: wrote " << sfx::Catalogue().size() << " sounds to " << dir.string() << "\n";
  return 0;
}
