#pragma once
// Recipes shared between the effects and the loops (internal to the generator).
#include <cstddef>

#include "tools/sfxgen/Synth.h"

namespace sfx {

/// One small bubble: a rising sine chirp.
Voice Bubble(double freq, double length, double gain);
/// A drop hitting water (a low plop and a ringing plink), `pitch` scales it.
void Drop(Buffer& b, double at, double pitch, double gain, std::size_t loopLength = 0);

Buffer BgmNormal();
Buffer BgmBoss();
Buffer AmbienceTank();

}  // namespace sfx
