// Audio: clips found by stem and cached, missing clips reported once, and
// sources that behave the same with and without an audio device.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// Checks clip loading and source playback against two short WAV files written once to a temporary
// folder. Each test gets a new Engine and one AudioSource, made in SetUp after the clip search
// paths are set, and time passes only through engine.Frame. The first three tests open no device,
// so playing and stopping there rest on clip lengths and the source's own state. The last one
// opens a device and repeats much the same calls on it. TearDown closes the device and clears the
// paths, so neither reaches the next test.
void Put32(std::ofstream& o, uint32_t v) { o.write(reinterpret_cast<const char*>(&v), 4); }
void Put16(std::ofstream& o, uint16_t v) { o.write(reinterpret_cast<const char*>(&v), 2); }

// A mono 16-bit beep of `seconds` at 22050 Hz.
void WriteBeep(const fs::path& path, float seconds) {
  // The sample count is cut to a whole number: 0.5 s gives 11025 samples, 0.25 s gives 5512.
  const uint32_t rate = 22050, n = static_cast<uint32_t>(seconds * rate);
  std::ofstream o(path, std::ios::binary);
  o.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36, plus two bytes a sample.
  Put32(o, 36 + n * 2);
  o.write("WAVEfmt ", 8);
  Put32(o, 16);
  Put16(o, 1);
  Put16(o, 1);
  Put32(o, rate);
  Put32(o, rate * 2);
  Put16(o, 2);
  Put16(o, 16);
  o.write("data", 4);
  Put32(o, n * 2);
  // The cast through int16_t keeps the negative half of the wave as its two's complement bits; a
  // negative double cast straight to an unsigned type would be undefined.
  for (uint32_t i = 0; i < n; ++i) Put16(o, static_cast<uint16_t>(static_cast<int16_t>(8000 * std::sin(i * 0.1))));
}

struct AudioTest : ::testing::Test {
  // Clips are cached by stem for the whole process, so their files stay for the whole suite.
  static fs::path dir;
  Engine engine;
  AudioSource* source = nullptr;

  static void SetUpTestSuite() {
    // The process id keeps test processes that run side by side out of each other's folder.
    dir = fs::temp_directory_path() / ("brainlab_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    WriteBeep(dir / "AudioTest_Short.wav", 0.5f);
    WriteBeep(dir / "AudioTest_Loop.wav", 0.25f);
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    // With an error code, a failed removal does not throw out of the teardown.
    fs::remove_all(dir, ec);
  }
  void SetUp() override {
    AudioClip::ClearSearchPaths();
    AudioClip::AddSearchPath((dir / "missing-folder").string());  // skipped: not there
    AudioClip::AddSearchPath(dir.string());
    source = GameObject::Create("Sound")->AddComponent<AudioSource>();
  }
  void TearDown() override {
    Audio::Close();
    AudioClip::ClearSearchPaths();
  }
  // Advances in whole frames, so 0.3 s is about 18 of them and the end may be passed by part of a
  // frame.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) engine.Frame(1.0f / 60);
  }
};

fs::path AudioTest::dir;

TEST_F(AudioTest, ClipsAreFoundByStemCachedAndMissingOnesReportedOnce) {
  LogCapture log;
  AudioClip* a = AudioClip::Load("AudioTest_Short");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(AudioClip::Load("AudioTest_Short"), a) << "loaded once, then cached";
  EXPECT_EQ(a->name(), "AudioTest_Short");
  EXPECT_NEAR(a->length(), 0.5f, 0.01f) << "the length is read from the header, without a device";

  EXPECT_EQ(AudioClip::Load("AudioTest_Nowhere"), nullptr);
  // The second miss must return null as well, yet add no line to the count below.
  EXPECT_EQ(AudioClip::Load("AudioTest_Nowhere"), nullptr);
  EXPECT_EQ(log.Count("AudioClip not found: AudioTest_Nowhere"), 1) << "one error line naming the clip";
}

TEST_F(AudioTest, WithoutADeviceSourcesKeepTheStateOfWhatWouldPlay) {
  ASSERT_FALSE(Audio::IsOpen());
  source->SetClip(AudioClip::Load("AudioTest_Short"));
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  // 0.3 s of a 0.5 s clip leaves it playing; the next 0.3 s brings the total to 0.6 s, past its
  // end.
  Run(0.3f);
  EXPECT_TRUE(source->isPlaying());
  Run(0.3f);
  EXPECT_FALSE(source->isPlaying()) << "a clip that is not looping runs out after its length";

  source->SetClip(AudioClip::Load("AudioTest_Loop"));
  source->SetLoop(true);
  source->Play();
  // One second is about four passes of the 0.25 s clip.
  Run(1.0f);
  EXPECT_TRUE(source->isPlaying()) << "a loop plays on";
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());

  // The global count is compared as a difference, so shots played earlier do not matter.
  long before = Audio::OneShotCount();
  AudioClip* shot = AudioClip::Load("AudioTest_Short");
  for (int i = 0; i < 3; ++i) source->PlayOneShot(shot);  // overlapping, in one frame
  // A null clip is ignored: the count stays at 3 and the last shot is still the real clip.
  source->PlayOneShot(nullptr);
  EXPECT_EQ(source->oneShotCount(), 3);
  EXPECT_EQ(source->lastOneShot(), shot);
  EXPECT_EQ(Audio::OneShotCount(), before + 3);
  EXPECT_FALSE(source->isPlaying()) << "one-shots are not the source's clip";

  source->SetClip(nullptr);
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "no clip, nothing plays";
}

TEST_F(AudioTest, PlayOnAwakeStartsAtTheFirstFrameAndOnReenableDeactivatingStops) {
  // Set up the way a scene builder does: settings after AddComponent.
  source->SetClip(AudioClip::Load("AudioTest_Loop"));
  source->SetLoop(true);
  source->SetPlayOnAwake(true);
  EXPECT_FALSE(source->isPlaying());
  engine.Frame(1.0f / 60);
  EXPECT_TRUE(source->isPlaying()) << "started with the scene";

  // No frame runs between these calls and their checks, so stopping and restarting must happen
  // inside SetActive itself.
  source->gameObject()->SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "a deactivated source stops";
  source->gameObject()->SetActive(true);
  EXPECT_TRUE(source->isPlaying()) << "play-on-awake starts it again when enabled";
}

TEST_F(AudioTest, WithTheDummyDeviceTheSameCallsPlayForReal) {
  // Set before Open, so that SDL finds the dummy driver when it starts; a driver already chosen in
  // the environment is kept.
  if (!std::getenv("SDL_AUDIODRIVER")) ::setenv("SDL_AUDIODRIVER", "dummy", 0);
  if (!Audio::Open()) GTEST_SKIP() << "no audio device, not even the dummy one";
  LogCapture log;
  source->SetClip(AudioClip::Load("AudioTest_Loop"));
  source->SetLoop(true);
  source->SetGroup(AudioGroup::Music);
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(AudioClip::Load("AudioTest_Short"));
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  // Playing again puts the source in a playing state for the check after Close.
  source->Play();
  EXPECT_EQ(log.Lines().size(), 0u) << "every clip decoded and played on the device";
  Audio::Close();
  EXPECT_TRUE(source->isPlaying()) << "closing the device falls back to state: the loop would still play";
}

}  // namespace
