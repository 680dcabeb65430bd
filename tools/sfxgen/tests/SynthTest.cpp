// The synthesis pieces: voice mixing and looping, the step sequencer, WAV and Ogg files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "tools/sfxgen/Ogg.h"
#include "tools/sfxgen/Sequencer.h"
#include "tools/sfxgen/Synth.h"
#include "tools/sfxgen/Wav.h"

namespace {

using namespace sfx;

const Voice kBeep{.wave = Wave::Square, .freq = 440, .attack = 0.001, .sustain = 0.01, .decay = 0.01};

TEST(SynthMix, AVoiceRunningPastALoopsEndContinuesAtItsStart) {
  const std::size_t loop = 1000;
  // The voice starts at sample 900 and lasts about 926, so it ends near 1826: past the loop's end
  // at 1000, but short of a second wrap at 2000.
  const double at = 900.0 / kSampleRate;
  Buffer open, looped(loop, 0.0f);
  Mix(open, kBeep, at);
  Mix(looped, kBeep, at, loop);
  ASSERT_EQ(looped.size(), loop);
  ASSERT_GT(open.size(), loop + 100);  // the voice really does run past the end
  for (std::size_t i = 0; i < open.size(); ++i) {
    // Folding the open buffer at 1000 must give the looped one, so the sample one loop later is
    // added. One added term is enough for one wrap: looped[50] is open[50], still silence, plus
    // open[1050], and i = 1050 checks the same slot again.
    ASSERT_FLOAT_EQ(looped[i % loop], open[i] + (i + loop < open.size() ? open[i + loop] : 0.0f)) << i;
  }
}

TEST(SynthMix, EnvelopeAndNoiseAreDeterministicAndShaped) {
  Voice noise{.wave = Wave::Noise, .freq = 1000, .sustain = 0.05, .decay = 0.05, .seed = 7};
  Buffer a, b, c;
  Mix(a, noise, 0);
  Mix(b, noise, 0);
  noise.seed = 8;
  Mix(c, noise, 0);
  EXPECT_EQ(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(a.size(), static_cast<std::size_t>(std::ceil(noise.Length() * kSampleRate)));
  // Loud while sustained, fading through the decay, silent at the end.
  const Buffer sustained(a.begin(), a.begin() + a.size() / 2), lateDecay(a.end() - a.size() / 10, a.end());
  EXPECT_GT(Rms(sustained), 0.4f);
  EXPECT_LT(Rms(lateDecay), Rms(sustained) * 0.2f);
}

TEST(SynthMix, LevelHelpers) {
  Buffer b = {0.1f, -0.5f, 0.25f};
  NormalizePeak(b, -6.0);
  EXPECT_NEAR(ToDb(Peak(b)), -6.0, 1e-4);

  Buffer spiky(1000, 0.01f);
  spiky[10] = 1.0f;
  // The buffer's RMS is about 0.033, or -29.6 dB. Reaching -10 dB would take a gain of about 9.5
  // and lift the spike to 9.5, so the peak limit decides the gain and the spike ends at about
  // 0.708.
  NormalizeRms(spiky, -10.0, -3.0);  // the RMS target would push the spike past -3 dBFS
  EXPECT_NEAR(ToDb(Peak(spiky)), -3.0, 1e-4);

  Buffer edges = {0.0f, 0.0002f, 0.5f, 0.0f, 0.2f, 0.0001f, 0.0f};
  TrimSilence(edges, 0.001f);
  EXPECT_EQ(edges, (Buffer{0.5f, 0.0f, 0.2f}));
  Buffer silent(5, 0.0f);
  TrimSilence(silent, 0.001f);
  // A buffer with nothing above the threshold shrinks to one sample instead of becoming empty.
  EXPECT_EQ(silent.size(), 1u);

  Buffer dc(kSampleRate, 0.5f);
  DcBlock(dc, true);
  EXPECT_LT(std::fabs(dc.back()), 1e-3f);
  EXPECT_LT(std::fabs(dc.front()), 1e-3f);  // a loop is filtered in its steady state, from the first sample
}

TEST(Sequencer, NoteNames) {
  struct Case {
    const char* name;
    int midi;
  };
  // C#5 is C5, 72, plus one, and Bb3 is B3, 59, minus one. The refused names have an unknown
  // letter, no octave, a two-digit octave, or x, which is a step in patterns but not a note.
  for (const Case& c : {Case{"A4", 69}, Case{"C4", 60}, Case{"C#5", 73}, Case{"Bb3", 58}, Case{"B1", 35},
                        Case{"H4", -1}, Case{"C", -1}, Case{"C#", -1}, Case{"C44", -1}, Case{"x4", -1}}) {
    EXPECT_EQ(ParseNote(c.name), c.midi) << c.name;
  }
  EXPECT_NEAR(NoteHz(69), 440.0, 1e-9);
  EXPECT_NEAR(NoteHz(81), 880.0, 1e-9);
}

TEST(Sequencer, LoopLengthIsTheLongestTrackAndShorterOnesRepeat) {
  Song song;
  song.bpm = 120;
  song.tracks.push_back({.voice = kBeep, .pattern = "A4 - . . | C5 . . ."});
  song.tracks.push_back({.voice = kBeep, .pattern = "x ."});
  std::string error;
  const Buffer b = RenderSong(song, error);
  EXPECT_EQ(StepSamples(song), 5513u);  // 44100 * 60 / 120 / 4, rounded
  // The length is a multiple of the rounded step, 8 * 5513 = 44104 samples, and not the 44100 that
  // rounding the whole second would give, so step n starts exactly at n * step.
  EXPECT_EQ(b.size(), 8 * StepSamples(song));
  EXPECT_EQ(CountSteps("A4 - . . | C5 . . ."), 8);
  // The two-step track sounds on every other step: step 2 is a hit, step 3 silent.
  const std::size_t step = StepSamples(song);
  const Buffer third(b.begin() + 2 * step, b.begin() + 3 * step), fourth(b.begin() + 3 * step, b.begin() + 4 * step);
  EXPECT_GT(Rms(third), 0.1f);
  EXPECT_EQ(Rms(fourth), 0.0f);
}

TEST(Sequencer, HeldStepsLengthenTheNote) {
  // Measures the third step, counted as 2. Two dashes keep the note sounding through it; without
  // them the note ends with step 0 and its 10 ms decay is over before step 2.
  auto tailEnergy = [](const char* pattern) {
    Song song;
    song.tracks.push_back({.voice = kBeep, .pattern = pattern, .gate = 1.0});
    std::string error;
    const Buffer b = RenderSong(song, error);
    const std::size_t step = StepSamples(song);
    return Rms(Buffer(b.begin() + 2 * step, b.begin() + 3 * step));
  };
  EXPECT_GT(tailEnergy("A4 - - ."), 0.3f);
  EXPECT_EQ(tailEnergy("A4 . . ."), 0.0f);
}

TEST(Sequencer, ANoteAtTheEndRingsOnIntoTheStart) {
  Song song;
  Voice slow = kBeep;
  slow.decay = 0.2;  // longer than a step
  song.tracks.push_back({.voice = slow, .pattern = ". . . A4", .gate = 1.0});
  std::string error;
  const Buffer b = RenderSong(song, error);
  const std::size_t step = StepSamples(song);
  EXPECT_GT(Rms(Buffer(b.begin(), b.begin() + step / 2)), 0.05f);
  // Step 2 lies before the note, which starts in step 3, and after the tail that wrapped round, so
  // it must be exactly silent.
  EXPECT_EQ(Rms(Buffer(b.begin() + 2 * step, b.begin() + 3 * step)), 0.0f);
}

TEST(Sequencer, MalformedSongsAreRefused) {
  struct Case {
    std::vector<std::string> patterns;
    const char* why;
  };
  // An unknown note name, a pattern without steps, and 3 steps against 4: a shorter track must
  // repeat a whole number of times within the longest one. A refusal is an empty buffer with the
  // reason in error.
  for (const Case& c : {Case{{"A4 Q9 . ."}, "malformed"}, Case{{""}, "malformed"},
                        Case{{"A4 . . .", "x . ."}, "does not divide"}}) {
    Song song;
    for (const std::string& p : c.patterns) song.tracks.push_back({.voice = kBeep, .pattern = p});
    std::string error;
    EXPECT_TRUE(RenderSong(song, error).empty());
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

// Gives the running test a temporary directory carrying its name, so different tests run side by
// side do not touch each other's files, and deletes it with its contents afterwards.
class WavFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("sfxgen_wav_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(WavFiles, RoundTripAndClamping) {
  const std::vector<std::int16_t> pcm = ToPcm16({0.0f, 0.5f, -0.5f, 1.5f, -1.5f});
  EXPECT_EQ(pcm, (std::vector<std::int16_t>{0, 16384, -16384, 32767, -32768}));
  std::string error;
  ASSERT_TRUE(WriteWav(Path("a.wav"), pcm, error)) << error;
  WavData read;
  ASSERT_TRUE(ReadWav(Path("a.wav"), read, error)) << error;
  EXPECT_EQ(read.channels, 1);
  EXPECT_EQ(read.sampleRate, kSampleRate);
  EXPECT_EQ(read.pcm, pcm);
  EXPECT_FALSE(std::filesystem::exists(Path("a.wav.tmp")));
}

TEST_F(WavFiles, DamagedFilesAreRefused) {
  std::string error;
  ASSERT_TRUE(WriteWav(Path("good.wav"), std::vector<std::int16_t>(100, 7), error));
  std::string bytes;
  {
    std::ifstream in(Path("good.wav"), std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  auto writeBytes = [&](const char* name, const std::string& data) {
    std::ofstream(Path(name), std::ios::binary) << data;
    return Path(name);
  };
  WavData read;
  // After a usual 44-byte header, 60 bytes leave 16 of the 200 data bytes, so the size stated in
  // the header reaches past the end.
  EXPECT_FALSE(ReadWav(writeBytes("cut.wav", bytes.substr(0, 60)), read, error));
  EXPECT_NE(error.find("past the end"), std::string::npos) << error;
  EXPECT_FALSE(ReadWav(writeBytes("junk.wav", "not a sound file at all"), read, error));
  EXPECT_FALSE(ReadWav(Path("missing.wav"), read, error));
}

TEST_F(WavFiles, AFailedWriteLeavesNothingBehind) {
  std::string error;
  EXPECT_FALSE(WriteWav(Path("no/such/dir/a.wav"), {1, 2, 3}, error));
  EXPECT_FALSE(error.empty());
  // Writing over an existing clip replaces it whole.
  ASSERT_TRUE(WriteWav(Path("b.wav"), std::vector<std::int16_t>(1000, 1), error));
  ASSERT_TRUE(WriteWav(Path("b.wav"), {5}, error));
  WavData read;
  ASSERT_TRUE(ReadWav(Path("b.wav"), read, error));
  EXPECT_EQ(read.pcm, std::vector<std::int16_t>{5});
}

// The loops' format: a tone comes back at its exact length and pitch, and
// what is not Ogg Vorbis, or is not there, is refused.
TEST_F(WavFiles, OggRoundTripAndRefusals) {
  Buffer tone(kSampleRate / 2);
  for (std::size_t i = 0; i < tone.size(); ++i) tone[i] = 0.5f * std::sin(2 * M_PI * 440.0 * i / kSampleRate);
  std::string error;
  ASSERT_TRUE(WriteOgg(Path("a.ogg"), tone, 0.3f, 1, error)) << error;
  EXPECT_FALSE(std::filesystem::exists(Path("a.ogg.tmp")));
  WavData read;
  ASSERT_TRUE(ReadOgg(Path("a.ogg"), read, error)) << error;
  EXPECT_EQ(read.channels, 1);
  EXPECT_EQ(read.sampleRate, kSampleRate);
  ASSERT_EQ(read.pcm.size(), tone.size());
  double worst = 0;
  // The bound is a tenth of the amplitude and leaves out 100 samples at either end. It also
  // catches a shift in time: a 440 Hz period is about 100 samples, so two samples of delay already
  // give an error of about 0.063.
  for (std::size_t i = 100; i + 100 < tone.size(); ++i) worst = std::max(worst, std::fabs(read.pcm[i] / 32768.0 - tone[i]));
  EXPECT_LT(worst, 0.05);

  std::ofstream(Path("junk.ogg"), std::ios::binary) << "OggS but not really a stream";
  EXPECT_FALSE(ReadOgg(Path("junk.ogg"), read, error));
  // This test writes no a.wav and has its own directory, so this is the missing-file case.
  EXPECT_FALSE(ReadOgg(Path("a.wav"), read, error));
  EXPECT_FALSE(WriteOgg(Path("no/such/dir/a.ogg"), tone, 0.3f, 1, error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
