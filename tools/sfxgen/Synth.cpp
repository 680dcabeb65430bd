/*
 * Renders one voice at a time into a shared float buffer, then offers in-place passes that trim,
 * fade and level the whole buffer. For each sample Mix works out the pitch, runs the oscillator,
 * passes its value through the filters and the phaser, and scales it by the envelope. Oscillator,
 * filter and delay state lives inside one Mix call, so voices meet just by addition. DcBlock and
 * FadeEdges can change peak and RMS, so a normalised level holds only if normalising comes after
 * them.
 */
#include "tools/sfxgen/Synth.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace sfx {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDt = 1.0 / kSampleRate;

// Band-limited step correction for the pulse and saw edges (polyBLEP).
double Blep(double t, double dt) {
  // t is a phase in 0..1 and dt its advance per sample, so just the samples next to an edge are
  // changed. At t = 0 this gives -1, which takes Pulse from 1 to 0, midway through its jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double Pulse(double phase, double duty, double dt) {
  double v = phase < duty ? 1.0 : -1.0;
  v += Blep(phase, dt);
  // The falling edge sits at duty, so the phase is measured from there and wrapped: phase 0.49
  // with duty 0.5 becomes 0.99, just before the edge.
  double shifted = phase - duty;
  if (shifted < 0) shifted += 1.0;
  v -= Blep(shifted, dt);
  return v;
}

// Resonant low-pass (state-variable, trapezoidal): stable at any cutoff.
struct LowPass {
  double ic1 = 0, ic2 = 0;
  double Step(double x, double cutoff, double resonance) {
    double g = std::tan(kPi * cutoff * kDt);
    double k = 2.0 - 2.0 * resonance;
    double a1 = 1.0 / (1.0 + g * (g + k));
    double a2 = g * a1;
    double a3 = g * a2;
    double v3 = x - ic2;
    double v1 = a1 * ic1 + a2 * v3;
    double v2 = ic2 + a2 * ic1 + a3 * v3;
    ic1 = 2 * v1 - ic1;
    ic2 = 2 * v2 - ic2;
    return v2;
  }
};

struct HighPass {
  double y = 0, xPrev = 0;
  double Step(double x, double cutoff) {
    double rc = 1.0 / (2 * kPi * cutoff);
    double a = rc / (rc + kDt);
    y = a * (y + x - xPrev);
    xPrev = x;
    return y;
  }
};

double Envelope(const Voice& v, double t) {
  // A stage of zero length fails its test at once, so its division by zero is not reached. With
  // punch 0.5 the level climbs to 1.5, is 1.25 halfway through the sustain and 1 where the decay
  // starts.
  if (t < v.attack) return (1.0 + v.punch) * t / v.attack;  // rises to where the sustain begins
  t -= v.attack;
  if (t < v.sustain) return 1.0 + v.punch * (1.0 - t / v.sustain);
  t -= v.sustain;
  if (t >= v.decay) return 0.0;
  return std::pow(1.0 - t / v.decay, v.decayCurve);
}

double ClampCutoff(double hz) { return std::clamp(hz, 20.0, kSampleRate * 0.45); }

}  // namespace

void Mix(Buffer& out, const Voice& v, double at, std::size_t loopLength) {
  const std::size_t count = static_cast<std::size_t>(std::ceil(v.Length() * kSampleRate));
  const std::size_t start = static_cast<std::size_t>(std::llround(std::max(0.0, at) * kSampleRate));
  // Without a loopLength the buffer grows here; with one, the caller must already have sized out
  // to at least that many samples.
  if (loopLength == 0 && out.size() < start + count) out.resize(start + count, 0.0f);

  static constexpr std::array<double, 6> kMetalRatios = {1.0, 1.342, 1.2312, 1.6532, 1.9523, 2.1523};
  std::array<double, 6> metalPhase{};
  Rng rng(v.seed);
  double phase = 0, noiseValue = 0;
  int noiseStep = -1;
  LowPass lp;
  HighPass hp;
  std::array<float, 4096> delay{};
  std::size_t delayPos = 0;

  for (std::size_t i = 0; i < count; ++i) {
    const double t = i * kDt;
    const double tr = v.repeat > 0 ? std::fmod(t, v.repeat) : t;
    // The exponent is the slide integrated over time, in octaves: slide 1 and slideAccel 2 give 2
    // octaves after one second, so 440 Hz becomes 1760 Hz.
    double f = v.freq * std::exp2(v.slide * tr + 0.5 * v.slideAccel * tr * tr);
    if (v.arpTime > 0 && tr >= v.arpTime) f *= v.arpMult;
    if (v.vibratoDepth > 0) f *= 1.0 + v.vibratoDepth * std::sin(2 * kPi * v.vibratoRate * t);
    f = std::clamp(f, v.minFreq, v.maxFreq);
    const double dt = f * kDt;

    double s = 0;
    switch (v.wave) {
      case Wave::Square:
        s = Pulse(phase, std::clamp(v.duty + v.dutySweep * t, 0.05, 0.95), dt);
        break;
      case Wave::Saw:
        s = 2.0 * phase - 1.0 - Blep(phase, dt);
        break;
      case Wave::Triangle:
        s = 4.0 * std::fabs(phase - 0.5) - 1.0;
        break;
      case Wave::Sine:
        s = std::sin(2 * kPi * phase);
        break;
      case Wave::Noise: {
        int step = static_cast<int>(phase * 32.0);
        if (step != noiseStep) {
          noiseStep = step;
          noiseValue = rng.Range(-1.0, 1.0);
        }
        s = noiseValue;
        break;
      }
      case Wave::Metal:
        for (std::size_t m = 0; m < kMetalRatios.size(); ++m) {
          s += metalPhase[m] < 0.5 ? 1.0 : -1.0;
          metalPhase[m] += dt * kMetalRatios[m];
          metalPhase[m] -= std::floor(metalPhase[m]);
        }
        s /= 3.0;
        break;
    }
    phase += dt;
    if (phase >= 1.0) {
      phase -= std::floor(phase);
      // A new period must draw fresh noise even when the phase lands in the step number it had
      // before, as it can at high pitch.
      noiseStep = -1;
    }

    if (v.lowpass > 0) s = lp.Step(s, ClampCutoff(v.lowpass * std::exp2(v.lowpassSweep * t)), v.resonance);
    if (v.highpass > 0) s = hp.Step(s, ClampCutoff(v.highpass * std::exp2(v.highpassSweep * t)));
    if (v.phaserDelay > 0) {
      // The longest delay is 4095 samples, as going back the full 4096 would land on the sample
      // just written.
      const double d = std::clamp(v.phaserDelay + v.phaserSweep * t, kDt, (delay.size() - 1) * kDt);
      const std::size_t back = static_cast<std::size_t>(d * kSampleRate);
      delay[delayPos] = static_cast<float>(s);
      s = 0.5 * (s + delay[(delayPos + delay.size() - back) % delay.size()]);
      delayPos = (delayPos + 1) % delay.size();
    }

    double amp = Envelope(v, t) * v.gain;
    if (v.tremoloDepth > 0) amp *= 1.0 - v.tremoloDepth * (0.5 + 0.5 * std::sin(2 * kPi * v.tremoloRate * t));

    const std::size_t index = loopLength ? (start + i) % loopLength : start + i;
    out[index] += static_cast<float>(s * amp);
  }
}

void DcBlock(Buffer& b, bool loop) {
  if (b.empty()) return;
  HighPass hp;
  // The first pass keeps just the filter state and drops its output, so the second starts as if
  // the loop had already been playing.
  if (loop) {
    for (float x : b) hp.Step(x, 20.0);
  }
  for (float& x : b) x = static_cast<float>(hp.Step(x, 20.0));
}

void FadeEdges(Buffer& b, double fadeIn, double fadeOut) {
  const std::size_t in = std::min(b.size(), static_cast<std::size_t>(fadeIn * kSampleRate));
  const std::size_t out = std::min(b.size(), static_cast<std::size_t>(fadeOut * kSampleRate));
  for (std::size_t i = 0; i < in; ++i) b[i] *= static_cast<float>(i) / in;
  for (std::size_t i = 0; i < out; ++i) b[b.size() - 1 - i] *= static_cast<float>(i) / out;
}

void TrimSilence(Buffer& b, float threshold) {
  std::size_t n = b.size();
  while (n > 1 && std::fabs(b[n - 1]) < threshold) --n;
  std::size_t first = 0;
  while (first + 1 < n && std::fabs(b[first]) < threshold) ++first;
  // The tail goes first because `first` counts from the untrimmed start. A silent buffer ends as
  // one sample, and an empty one grows to a single zero.
  b.resize(std::max<std::size_t>(n, 1));
  b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(first));
}

float Peak(const Buffer& b) {
  float p = 0;
  for (float x : b) p = std::max(p, std::fabs(x));
  return p;
}

float Rms(const Buffer& b) {
  if (b.empty()) return 0;
  double sum = 0;
  for (float x : b) sum += static_cast<double>(x) * x;
  return static_cast<float>(std::sqrt(sum / b.size()));
}

double ToDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-12)); }
double FromDb(double db) { return std::pow(10.0, db / 20.0); }

namespace {
void Scale(Buffer& b, double gain) {
  for (float& x : b) x = static_cast<float>(x * gain);
}
}  // namespace

void NormalizePeak(Buffer& b, double peakDb) {
  const float p = Peak(b);
  if (p > 0) Scale(b, FromDb(peakDb) / p);
}

void NormalizeRms(Buffer& b, double rmsDb, double maxPeakDb) {
  const float r = Rms(b);
  if (r <= 0) return;
  double gain = FromDb(rmsDb) / r;
  // With RMS 0.1 and peak 0.5, a target RMS of 0.2 asks for gain 2, but a peak limit of 0.5 holds
  // it to 1.
  gain = std::min(gain, FromDb(maxPeakDb) / Peak(b));
  Scale(b, gain);
}

double NoteHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

}  // namespace sfx
