#pragma once
// A small retro sound synthesiser: one oscillator voice with pitch slides,
// vibrato, a two-step arpeggio, duty sweep, an attack/sustain/decay envelope
// with punch, repeat, tremolo, a phaser and low/high-pass filters. Clips are
// made by mixing voices into a mono float buffer (-1..1) at kSampleRate.
// Everything is deterministic: noise comes from a seeded generator.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sfx {

inline constexpr int kSampleRate = 44100;

using Buffer = std::vector<float>;

enum class Wave {
  Square,    // pulse with duty
  Saw,
  Triangle,
  Sine,
  Noise,     // white noise, a new value 32 times per period: freq sets brightness
  Metal,     // six detuned squares at inharmonic ratios (bells, clanks)
};

struct Voice {
  Wave wave = Wave::Square;
  double freq = 440;          // start pitch, Hz
  double slide = 0;           // pitch change, octaves per second
  double slideAccel = 0;      // change of slide, octaves per second per second
  double minFreq = 10;        // the slide never goes below this
  double maxFreq = 20000;     // nor above this
  double vibratoDepth = 0;    // fraction of the pitch
  double vibratoRate = 0;     // Hz
  double arpTime = 0;         // after this many seconds the pitch is multiplied...
  double arpMult = 1;         // ...by this (0 time = never)
  double repeat = 0;          // seconds; restarts pitch, slide and arpeggio (0 = never)
  double duty = 0.5;          // square duty 0..1
  double dutySweep = 0;       // duty change per second
  double attack = 0.001;      // envelope, seconds (a millisecond's rise: no onset click)
  double sustain = 0.1;
  double decay = 0.1;
  double decayCurve = 1;      // 1 linear, 2+ faster fall at the start
  double punch = 0;           // extra level at the start of sustain, fading over it
  double tremoloDepth = 0;    // 0..1 amplitude modulation
  double tremoloRate = 0;     // Hz
  double lowpass = 0;         // resonant low-pass cutoff, Hz (0 = off)
  double lowpassSweep = 0;    // octaves per second
  double resonance = 0;       // 0..0.95
  double highpass = 0;        // one-pole high-pass cutoff, Hz (0 = off)
  double highpassSweep = 0;   // octaves per second
  double phaserDelay = 0;     // seconds (0 = off)
  double phaserSweep = 0;     // seconds per second
  double gain = 1;
  std::uint32_t seed = 1;     // for noise

  double Length() const { return attack + sustain + decay; }
};

/// Deterministic 32-bit generator (xorshift); the one random source of the generator.
class Rng {
 public:
  explicit Rng(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  std::uint32_t Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  /// Uniform in [a, b].
  double Range(double a, double b) { return a + (b - a) * (Next() / 4294967295.0); }

 private:
  std::uint32_t state_;
};

/// Adds the voice into out, starting at `at` seconds. The buffer grows to fit,
/// unless loopLength > 0: then samples past the end wrap round to the start,
/// so the buffer (of loopLength samples) plays as a seamless loop.
void Mix(Buffer& out, const Voice& v, double at, std::size_t loopLength = 0);

/// Removes DC with a 20 Hz high-pass. For a loop the filter runs round it
/// twice so that the end flows into the start.
void DcBlock(Buffer& b, bool loop);

/// Short linear fades at both ends (effects end in silence, not a click).
void FadeEdges(Buffer& b, double fadeIn, double fadeOut);

/// Drops leading and trailing samples below the threshold (keeps at least one sample).
void TrimSilence(Buffer& b, float threshold);

float Peak(const Buffer& b);
float Rms(const Buffer& b);
/// Gain in decibels relative to full scale.
double ToDb(double linear);
double FromDb(double db);

/// Scales so that the peak is at `peakDb` dBFS.
void NormalizePeak(Buffer& b, double peakDb);
/// Scales so that the RMS is at `rmsDb` dBFS, then lowers it further if the
/// peak would pass `maxPeakDb`.
void NormalizeRms(Buffer& b, double rmsDb, double maxPeakDb);

/// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double NoteHz(double midi);

}  // namespace sfx
