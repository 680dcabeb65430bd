#pragma once
// Ogg Vorbis files: the long loops are shipped compressed.
#include <cstdint>
#include <string>

#include "tools/sfxgen/Synth.h"
#include "tools/sfxgen/Wav.h"

namespace sfx {

/// Encodes the mono samples (at kSampleRate; values past full scale are
/// clamped) as Ogg Vorbis of the given VBR quality (-0.1 .. 1). The stream's
/// serial number is fixed by the caller, so the same samples always give the
/// same bytes. Written under a temporary name and renamed into place. Returns
/// false (and says why in `error`) on failure.
bool WriteOgg(const std::string& path, const Buffer& samples, float quality, std::uint32_t serial,
              std::string& error);

/// Decodes an Ogg Vorbis file to 16-bit PCM. Returns false on anything else
/// or a damaged file.
bool ReadOgg(const std::string& path, WavData& out, std::string& error);

}  // namespace sfx
