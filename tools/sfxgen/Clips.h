#pragma once
// The game's sounds: one recipe per clip, named by the stem of its file.
// Effects are mastered to a -3 dBFS peak; the music and the tank ambience
// are seamless loops mixed well below the effects.
#include <string>
#include <string_view>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfx {

enum class ClipKind { Effect, Music, Ambience };

inline constexpr double kEffectPeakDb = -3.0;
inline constexpr double kMusicRmsDb = -24.0;
inline constexpr double kMusicPeakDb = -8.0;
inline constexpr double kAmbienceRmsDb = -34.0;
inline constexpr double kAmbiencePeakDb = -14.0;

struct ClipInfo {
  const char* stem;
  ClipKind kind;
  Buffer (*recipe)();
};

/// Vorbis quality of the loops: their hiss and hum hide what little it loses.
inline constexpr float kLoopOggQuality = 0.3f;

/// The loops are long and go out as Ogg Vorbis; the short effects stay WAV,
/// decoded at no cost when played.
inline bool IsCompressed(ClipKind kind) { return kind != ClipKind::Effect; }

/// The clip's file name: its stem with ".wav" or ".ogg".
std::string ClipFileName(const ClipInfo& clip);

/// Writes the clip, mastered, as the file ClipFileName names in `dir`, and
/// removes a file of the stem in the other format (a sound must be found in
/// one form only). Returns false (and says why in `error`) on failure.
bool WriteClip(const std::string& dir, const ClipInfo& clip, std::string& error);

/// Every clip, effects first in the order of the sound component's fields.
const std::vector<ClipInfo>& Catalogue();

/// The clip's recipe, mastered for its kind (levels, DC, edges). Loops keep
/// their exact length; effects lose their silent tail.
Buffer RenderClip(const ClipInfo& clip);

/// Looks a clip up by stem; nullptr if there is none.
const ClipInfo* FindClip(std::string_view stem);

}  // namespace sfx
