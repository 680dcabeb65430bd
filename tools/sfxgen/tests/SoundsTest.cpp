// Checks the generated sound files the game loads: all there, current,
// audible, unclipped, mixed effects-over-music, distinct, and loops seamless.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tools/sfxgen/Clips.h"
#include "tools/sfxgen/Ogg.h"
#include "tools/sfxgen/Wav.h"

namespace {

using sfx::ClipKind;

// The stems the game's sound component looks up, effects in its field order.
const std::vector<std::string> kEffects = {
    "Talk",       "Button",       "Cancel",        "Upgrade",  "MenuMove",  "ThunderSmall", "ThunderMiddle",
    "ThunderBig", "MouthMove",    "Bound",         "Digestion", "PickUp",   "Alert",        "Landing",
    "Gear",       "PowerCharge",  "BiriBiri",      "Exprosion", "Damage",   "ButtonLong",   "Opening",
    "MonitorAppear", "BukuBuku",  "Generate",      "EyeFlash", "Put",       "LoveUp",       "LoveDown",
    "LevelUp",    "ItemGet",      "Miss",          "Catapillar", "Cannon",  "Gun",          "ShieldDown",
    "Charged",    "Damage_Voice", "Bubble_Short",  "WatarDrop"};
const std::vector<std::string> kMusic = {"BGM_Normal", "BGM_Boss"};
const std::string kAmbience = "Ambience_Tank";

// A stem missing from the catalogue still gets a path, with .wav, so no null clip is dereferenced
// here.
std::string SoundPath(const std::string& stem) {
  const sfx::ClipInfo* clip = sfx::FindClip(stem);
  return std::string(BRAINLAB_GENERATED_DIR) + "/sounds/" + (clip ? sfx::ClipFileName(*clip) : stem + ".wav");
}

// The file of the stem as 16-bit samples: read, or decoded for the loops.
bool ReadSound(const std::string& stem, sfx::WavData& wav, std::string& error) {
  const std::string path = SoundPath(stem);
  const bool ogg = path.ends_with(".ogg");
  return ogg ? sfx::ReadOgg(path, wav, error) : sfx::ReadWav(path, wav, error);
}

// A file that cannot be read marks the test as failed but does not stop it, because gtest's ASSERT
// macros cannot be used in a function that returns a value. Callers then go on with an empty
// vector.
std::vector<float> Load(const std::string& stem) {
  sfx::WavData wav;
  std::string error;
  if (!ReadSound(stem, wav, error)) {
    ADD_FAILURE() << error;
    return {};
  }
  std::vector<float> out(wav.pcm.size());
  // Dividing by 32768 maps the lowest sample, -32768, to exactly -1, while the highest, 32767,
  // stays just under 1.
  for (std::size_t i = 0; i < out.size(); ++i) out[i] = wav.pcm[i] / 32768.0f;
  return out;
}

std::vector<char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

double Seconds(const std::vector<float>& b) { return static_cast<double>(b.size()) / sfx::kSampleRate; }

// The order matters: the catalogue test compares this list with the catalogue element by element,
// so effects, music and ambience must follow in the catalogue's own order.
std::vector<std::string> AllStems() {
  std::vector<std::string> all = kEffects;
  all.insert(all.end(), kMusic.begin(), kMusic.end());
  all.push_back(kAmbience);
  return all;
}

TEST(SoundFiles, CatalogueHasExactlyTheStemsTheGameLooksUp) {
  std::vector<std::string> catalogue;
  for (const sfx::ClipInfo& c : sfx::Catalogue()) catalogue.push_back(c.stem);
  // Comparing whole vectors catches a missing, extra, repeated or misplaced stem in one check.
  EXPECT_EQ(catalogue, AllStems());
  EXPECT_EQ(sfx::FindClip("BGM_Boss")->kind, ClipKind::Music);
  EXPECT_EQ(sfx::FindClip("Ambience_Tank")->kind, ClipKind::Ambience);
  EXPECT_EQ(sfx::FindClip("Talk")->kind, ClipKind::Effect);
  EXPECT_EQ(sfx::FindClip("Nope"), nullptr);
}

// Every file holds what the generator makes now: the build wrote the current
// clips and the synthesis (and the encoding) is deterministic. Effects are
// 16-bit mono WAV, the loops mono Ogg Vorbis, each in one form only.
TEST(SoundFiles, EveryFileIsPresentCurrentAndInOneFormOnly) {
  const std::string dir = std::string(BRAINLAB_GENERATED_DIR) + "/sounds";
  const std::string fresh = ::testing::TempDir() + "sfxgen_fresh";
  // A failed ASSERT leaves the test before the clean-up at its end, so files left by such a run
  // are cleared before new ones are written.
  std::filesystem::remove_all(fresh);
  std::filesystem::create_directories(fresh);
  for (const sfx::ClipInfo& clip : sfx::Catalogue()) {
    SCOPED_TRACE(clip.stem);
    const bool ogg = sfx::IsCompressed(clip.kind);
    EXPECT_EQ(sfx::ClipFileName(clip), std::string(clip.stem) + (ogg ? ".ogg" : ".wav"));
    // Looks for the same stem under the other extension, which would remain if a clip had changed
    // between effect and loop and its old file had stayed in the directory.
    EXPECT_FALSE(std::filesystem::exists(dir + "/" + clip.stem + (ogg ? ".wav" : ".ogg")));
    sfx::WavData wav;
    std::string error;
    ASSERT_TRUE(ReadSound(clip.stem, wav, error)) << error;
    EXPECT_EQ(wav.channels, 1);
    EXPECT_EQ(wav.sampleRate, sfx::kSampleRate);
    ASSERT_TRUE(sfx::WriteClip(fresh, clip, error)) << error;
    // Compares the files byte for byte, header and encoding included, so a change to the synthesis
    // shows up until the sounds are generated again.
    EXPECT_TRUE(FileBytes(fresh + "/" + sfx::ClipFileName(clip)) == FileBytes(SoundPath(clip.stem)));
  }
  std::filesystem::remove_all(fresh);
}

// Decoded, a loop is its render to the sample, less a little coding noise.
TEST(SoundFiles, LoopsDecodeToTheirRenderAtFullLength) {
  for (const sfx::ClipInfo& clip : sfx::Catalogue()) {
    if (!sfx::IsCompressed(clip.kind)) continue;
    SCOPED_TRACE(clip.stem);
    const sfx::Buffer render = sfx::RenderClip(clip);
    const std::vector<float> decoded = Load(clip.stem);
    // This must stop the test on a mismatch, since the loop below indexes both buffers by the
    // render's length. It also catches a codec that pads or cuts the ends, which would break the
    // loop.
    ASSERT_EQ(decoded.size(), render.size());
    double error = 0, signal = 0;
    for (std::size_t i = 0; i < render.size(); ++i) {
      error += (decoded[i] - render[i]) * (decoded[i] - render[i]);
      signal += render[i] * render[i];
    }
    // Both sums are energies, hence 10 and not 20 times the logarithm. 15 dB means the signal has
    // more than about 32 times the energy of the difference.
    EXPECT_GT(10 * std::log10(signal / error), 15.0) << "signal to coding noise, dB";
    std::cout << clip.stem << ": signal to coding noise " << 10 * std::log10(signal / error) << " dB\n";
  }
}

// The game knows a clip's length before it decodes it (and with no audio
// device at all), from the WAV header or the Ogg pages.
TEST(SoundFiles, TheGameReadsEachLengthFromTheFile) {
  // The search paths are static state shared by the whole process, so they are cleared before the
  // test, to look in this directory alone, and after it, to leave nothing for later tests.
  eng::AudioClip::ClearSearchPaths();
  eng::AudioClip::AddSearchPath(std::string(BRAINLAB_GENERATED_DIR) + "/sounds");
  for (const char* stem : {"Talk", "Opening", "BGM_Normal", "BGM_Boss", "Ambience_Tank"}) {
    SCOPED_TRACE(stem);
    const eng::AudioClip* clip = eng::AudioClip::Load(stem);
    ASSERT_NE(clip, nullptr);
    // The tolerance of 0.0001 s is about 4 samples at 44100 Hz, so a length that is off by even
    // one small block of samples fails.
    EXPECT_NEAR(clip->length(), Seconds(Load(stem)), 1e-4);
  }
  eng::AudioClip::ClearSearchPaths();
}

TEST(SoundLevels, EffectsPeakNearMinusThreeAndAreAudible) {
  for (const std::string& stem : kEffects) {
    SCOPED_TRACE(stem);
    const std::vector<float> b = Load(stem);
    EXPECT_NEAR(sfx::ToDb(sfx::Peak(b)), sfx::kEffectPeakDb, 0.2);
    // Peak alone would let through a clip with one spike and near silence around it; the RMS floor
    // of -30 dB, about 0.03 of full scale, rules that out.
    EXPECT_GT(sfx::ToDb(sfx::Rms(b)), -30.0);
  }
}

TEST(SoundLevels, MusicAndAmbienceSitWellBelowTheEffects) {
  std::vector<double> effectRms;
  for (const std::string& stem : kEffects) effectRms.push_back(sfx::ToDb(sfx::Rms(Load(stem))));
  // nth_element puts in place just the middle value, which is all the median needs: with 39
  // effects it is index 19, with 19 values on either side. A few very loud or faint effects barely
  // move it.
  std::nth_element(effectRms.begin(), effectRms.begin() + effectRms.size() / 2, effectRms.end());
  const double medianEffectRms = effectRms[effectRms.size() / 2];

  double loudestMusic = -200;
  for (const std::string& stem : kMusic) {
    SCOPED_TRACE(stem);
    const std::vector<float> b = Load(stem);
    const double rms = sfx::ToDb(sfx::Rms(b));
    EXPECT_GT(rms, -26.0);
    EXPECT_LE(sfx::ToDb(sfx::Peak(b)), sfx::kMusicPeakDb + 0.1);
    // 6 dB is a factor of about two in amplitude, so each music loop has at most half the RMS of
    // the median effect.
    EXPECT_LE(rms, medianEffectRms - 6.0);
    loudestMusic = std::max(loudestMusic, rms);
  }
  const std::vector<float> tank = Load(kAmbience);
  const double tankRms = sfx::ToDb(sfx::Rms(tank));
  EXPECT_GT(tankRms, -40.0);
  // The ambience is held against the louder of the music loops, so this must come after the loop
  // that fills loudestMusic.
  EXPECT_LT(tankRms, loudestMusic - 6.0);
  EXPECT_LE(sfx::ToDb(sfx::Peak(tank)), sfx::kAmbiencePeakDb + 0.1);
}

TEST(SoundLevels, NothingClips) {
  for (const std::string& stem : AllStems()) {
    sfx::WavData wav;
    std::string error;
    ASSERT_TRUE(ReadSound(stem, wav, error)) << error;
    const auto [lo, hi] = std::minmax_element(wav.pcm.begin(), wav.pcm.end());
    // The limits lie a little inside the 16-bit range, about 0.2 dB below full scale, because
    // ToPcm16 clamps: a clipped clip would show samples at the ends of the range, not beyond them.
    EXPECT_GT(*lo, -32000) << stem;
    EXPECT_LT(*hi, 32000) << stem;
  }
}

TEST(SoundLengths, EffectsAreShortAndLoopsLong) {
  for (const std::string& stem : kEffects) {
    SCOPED_TRACE(stem);
    const double s = Seconds(Load(stem));
    if (stem == "Talk") {
      EXPECT_LT(s, 0.06);
    } else if (stem == "Opening") {
      EXPECT_GE(s, 2.0);
      EXPECT_LE(s, 3.0);
    } else {
      EXPECT_LE(s, 1.2);
    }
    // This floor holds for all effects, so Talk has to fall between 0.03 and 0.06 s.
    EXPECT_GT(s, 0.03);
  }
  const double normal = Seconds(Load("BGM_Normal"));
  const double boss = Seconds(Load("BGM_Boss"));
  for (double s : {normal, boss}) {
    EXPECT_GE(s, 15.0);
    EXPECT_LE(s, 30.0);
  }
  EXPECT_GE(Seconds(Load(kAmbience)), 10.0);
}

// ---- distinctness ---------------------------------------------------------

void Fft(std::vector<std::complex<double>>& a) {
  // In-place radix-2 transform: the length must be a power of two, as the halving below relies on
  // it.
  const std::size_t n = a.size();
  // Puts the elements in bit-reversed order, with j counting along as the reversed i. For n = 8,
  // index 1 (001) trades places with 4 (100); the i < j test makes each pair swap once, not twice
  // back to where it was.
  for (std::size_t i = 1, j = 0; i < n; ++i) {
    std::size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  // Merges neighbouring transforms of len / 2 into ones of len, doubling up to n. wk is the
  // twiddle factor, turned by w at each step rather than computed anew.
  for (std::size_t len = 2; len <= n; len <<= 1) {
    const std::complex<double> w = std::polar(1.0, -2 * M_PI / len);
    for (std::size_t i = 0; i < n; i += len) {
      std::complex<double> wk = 1;
      for (std::size_t k = 0; k < len / 2; ++k, wk *= w) {
        const auto u = a[i + k], v = a[i + k + len / 2] * wk;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
      }
    }
  }
}

// Energy-weighted mean frequency over Hann-windowed frames.
double SpectralCentroid(const std::vector<float>& b) {
  constexpr std::size_t kFrame = 1024;
  double weighted = 0, total = 0;
  std::vector<std::complex<double>> frame(kFrame);
  // Frames overlap by half, so sound that the window fades out at the edge of one frame weighs
  // more in the next. The last frames are filled up with zeros.
  for (std::size_t start = 0; start < b.size(); start += kFrame / 2) {
    for (std::size_t i = 0; i < kFrame; ++i) {
      const double x = start + i < b.size() ? b[start + i] : 0.0;
      frame[i] = x * (0.5 - 0.5 * std::cos(2 * M_PI * i / (kFrame - 1)));
    }
    Fft(frame);
    // Bin 0 is skipped because it holds the constant offset, and the upper half because it mirrors
    // the lower for real input. Bin k stands for k * 44100 / 1024 Hz, so bin 10 is about 431 Hz.
    for (std::size_t k = 1; k < kFrame / 2; ++k) {
      const double e = std::norm(frame[k]);
      weighted += e * k * sfx::kSampleRate / kFrame;
      total += e;
    }
  }
  return total > 0 ? weighted / total : 0;
}

// RMS in 16 equal slices of the clip, relative to the loudest slice.
std::vector<double> Envelope(const std::vector<float>& b) {
  constexpr int kSlices = 16;
  std::vector<double> env(kSlices, 0.0);
  for (int s = 0; s < kSlices; ++s) {
    // Slice bounds come from the whole length, so rounding does not add up: 100 samples give 0..6,
    // 6..12 and so on up to 100. Taking at least from + 1 keeps the divisor below from being zero
    // in clips shorter than 16 samples.
    const std::size_t from = b.size() * s / kSlices, to = std::max(from + 1, b.size() * (s + 1) / kSlices);
    double sum = 0;
    for (std::size_t i = from; i < to && i < b.size(); ++i) sum += b[i] * b[i];
    env[s] = std::sqrt(sum / (to - from));
  }
  const double top = *std::max_element(env.begin(), env.end());
  // Dividing by the loudest slice leaves the shape alone, so two clips that differ just in volume
  // get the same envelope.
  for (double& e : env) e /= top;
  return env;
}

struct Features {
  double seconds, centroid;
  std::vector<double> envelope;
};

// Length and centroid on a log scale (an octave of centroid or a doubling of
// length counts 1), plus the mean envelope difference (0..1) doubled.
double Distance(const Features& a, const Features& b) {
  double env = 0;
  for (std::size_t i = 0; i < a.envelope.size(); ++i) env += std::fabs(a.envelope[i] - b.envelope[i]);
  env /= a.envelope.size();
  // Lengths of 0.2 and 0.4 s, centroids of 1000 and 2000 Hz and a mean envelope difference of 0.1
  // give 1 + 1 + 0.2 = 2.2. The absolute values make the order of the two clips irrelevant.
  return std::fabs(std::log2(a.seconds / b.seconds)) + std::fabs(std::log2(a.centroid / b.centroid)) + 2 * env;
}

TEST(SoundDistinctness, NoTwoEffectsAreNearlyAlike) {
  std::map<std::string, Features> features;
  for (const std::string& stem : kEffects) {
    const std::vector<float> b = Load(stem);
    features[stem] = {Seconds(b), SpectralCentroid(b), Envelope(b)};
  }
  double nearest = 1e9;
  std::string pair;
  for (auto a = features.begin(); a != features.end(); ++a) {
    // Starting after a visits each pair once and keeps a clip from being compared with itself,
    // which would give 0.
    for (auto b = std::next(a); b != features.end(); ++b) {
      const double d = Distance(a->second, b->second);
      if (d < nearest) {
        nearest = d;
        pair = a->first + " ~ " + b->first;
      }
    }
  }
  EXPECT_GT(nearest, 0.3) << "nearest pair: " << pair;
  std::cout << "nearest pair " << pair << " at " << nearest << "\n";
}

TEST(SoundDistinctness, TheFeatureDistanceSeparatesUnlikeSounds) {
  // A low thud and a high ping differ; a clip and itself do not.
  const std::vector<float> thud = Load("Landing"), ping = Load("EyeFlash");
  const Features a{Seconds(thud), SpectralCentroid(thud), Envelope(thud)};
  const Features b{Seconds(ping), SpectralCentroid(ping), Envelope(ping)};
  EXPECT_GT(Distance(a, b), 1.0);
  EXPECT_DOUBLE_EQ(Distance(a, a), 0.0);
  EXPECT_LT(SpectralCentroid(thud), SpectralCentroid(ping));
}

// ---- loops ----------------------------------------------------------------

// Played round, the last samples lead into the first as any sample leads into
// the next: neither the step nor the bend (second difference) at the join is
// bigger than the largest one in a thousand inside the loop.
TEST(SoundLoops, TheJoinIsNoBiggerThanAnOrdinaryStep) {
  std::vector<std::string> loops = kMusic;
  loops.push_back(kAmbience);
  for (const std::string& stem : loops) {
    SCOPED_TRACE(stem);
    const std::vector<float> b = Load(stem);
    const std::size_t n = b.size();
    ASSERT_GT(n, 3u);
    // Indices wrap, so step(n - 1) runs from the last sample to the first, and bend(n - 2) and
    // bend(n - 1) are the two bends that reach across the join.
    auto at = [&](std::size_t i) { return static_cast<double>(b[i % n]); };
    auto step = [&](std::size_t i) { return std::fabs(at(i + 1) - at(i)); };
    auto bend = [&](std::size_t i) { return std::fabs(at(i + 2) - 2 * at(i + 1) + at(i)); };
    std::vector<double> steps, bends;
    // Stops two short of the end, so the reference values come from inside the loop and the join
    // is not measured against itself.
    for (std::size_t i = 0; i + 2 < n; ++i) {
      steps.push_back(step(i));
      bends.push_back(bend(i));
    }
    // Takes its vector by value because nth_element reorders it. For 441000 steps it picks index
    // 440559 in sorted order, leaving 440 values at or above it.
    auto rare = [](std::vector<double> v) {
      std::nth_element(v.begin(), v.begin() + v.size() * 999 / 1000, v.end());
      return v[v.size() * 999 / 1000];
    };
    EXPECT_LE(step(n - 1), rare(steps));
    EXPECT_LE(std::max(bend(n - 2), bend(n - 1)), rare(bends));
  }
}

TEST(SoundLoops, TheBossLoopIsFasterThanTheNormalOne) {
  // More onsets per second: count rises of the 10 ms envelope.
  auto onsetsPerSecond = [](const std::vector<float>& b) {
    // 441 samples, or 10 ms; a remainder shorter than that at the end is left out.
    const std::size_t hop = sfx::kSampleRate / 100;
    std::vector<double> env;
    for (std::size_t i = 0; i + hop <= b.size(); i += hop) {
      double sum = 0;
      for (std::size_t j = i; j < i + hop; ++j) sum += b[j] * b[j];
      env.push_back(std::sqrt(sum / hop));
    }
    int onsets = 0;
    // A rise counts if the level grows by more than half and passes 0.01: 0.02 to 0.04 counts,
    // 0.04 to 0.05 grows too little, and 0.004 to 0.008 is too faint.
    for (std::size_t i = 1; i < env.size(); ++i) onsets += env[i] > env[i - 1] * 1.5 && env[i] > 0.01;
    return onsets / Seconds(b);
  };
  // Rates per second, not raw counts, are compared because the two loops may differ in length; the
  // boss loop needs over 20 percent more onsets.
  EXPECT_GT(onsetsPerSecond(Load("BGM_Boss")), onsetsPerSecond(Load("BGM_Normal")) * 1.2);
}

}  // namespace
