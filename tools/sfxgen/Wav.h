#pragma once
// 16-bit mono PCM WAV files.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfx {

/// Rounds to 16-bit samples; values past full scale are clamped.
std::vector<std::int16_t> ToPcm16(const Buffer& b);

/// Writes the bytes to a temporary name beside `path` and renames it into
/// place, so a failed write never leaves a truncated file behind. Returns
/// false (and says why in `error`) on failure.
bool WriteFileReplacing(const std::string& path, const std::vector<char>& bytes, std::string& error);

/// Writes the samples as a mono WAV at kSampleRate. The file is written
/// under a temporary name and renamed into place, so a failed write never
/// leaves a truncated clip behind. Returns false (and says why in `error`) on failure.
bool WriteWav(const std::string& path, const std::vector<std::int16_t>& pcm, std::string& error);

struct WavData {
  int channels = 0;
  int sampleRate = 0;
  int bitsPerSample = 0;
  std::vector<std::int16_t> pcm;  // interleaved if several channels
};

/// Reads a 16-bit PCM WAV. Returns false on anything else or a damaged file.
bool ReadWav(const std::string& path, WavData& out, std::string& error);

}  // namespace sfx
