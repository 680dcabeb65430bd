// SoundCR: every clip the game names exists, effects go to the effects
// source with the warning rules, and the music operations.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "services/SoundCR.h"

using namespace eng;

namespace {

// The clip search paths are static. They are cleared before and after each test, so clips come
// only from the generated sounds and no path leaks into another test.
struct SoundCRTest : ::testing::Test {
  Engine engine;
  SoundCRTest() {
    AudioClip::ClearSearchPaths();
    AudioClip::AddSearchPath(BRAINLAB_GENERATED_DIR "/sounds");
  }
  ~SoundCRTest() override { AudioClip::ClearSearchPaths(); }
  // Steps the engine at 60 frames a second. The float sum may end a frame early or late, so times
  // are compared with a tolerance.
  void Run(float seconds) {
    for (float t = 0; t < seconds; t += 1.0f / 60) engine.Frame(1.0f / 60);
  }
};

TEST_F(SoundCRTest, EveryClipOfTheGameIsPresent) {
  // Capture starts before the sound object is built, because a missing clip is reported while the
  // clips are being assigned.
  LogCapture log;
  SoundCR* sc = SoundCR::CreateSoundObject(nullptr, "BGM_Normal", "Ambience_Tank");
  EXPECT_EQ(log.Count("AudioClip not found"), 0) << "every effect, both musics and the ambience exist";
  // Any line at all fails the test, and its text appears in the failure.
  for (const auto& line : log.Lines()) ADD_FAILURE() << line;
  ASSERT_NE(sc->_WatarDrop, nullptr);
  EXPECT_EQ(sc->_WatarDrop->name(), "WatarDrop");
  EXPECT_EQ(sc->_BGM_Boss->name(), "BGM_Boss");
  EXPECT_GT(sc->_Talk->length(), 0.0f);
  EXPECT_LT(sc->_Talk->length(), sc->_BGM_Normal->length()) << "effects are short, the music a loop";
  EXPECT_TRUE(sc->BGMIsPlaying()) << "a scene's own music plays by itself";
}

TEST_F(SoundCRTest, EffectsPlayOnceEachOnTheEffectsSourceAndOverlap) {
  SoundCR* sc = SoundCR::CreateSoundObject();
  AudioSource* music = sc->_Audios[0].get();
  AudioSource* effects = sc->_Audios[1].get();
  LogCapture log;
  sc->Talk();
  sc->Talk();
  sc->Exprosion();
  // The count covers calls, so the repeated Talk is neither merged nor dropped.
  EXPECT_EQ(effects->oneShotCount(), 3) << "several effects in one frame all play";
  EXPECT_EQ(effects->lastOneShot(), sc->_Exprosion);
  EXPECT_EQ(music->oneShotCount(), 0);
  EXPECT_FALSE(sc->BGMIsPlaying()) << "effects do not start the music";
  EXPECT_TRUE(log.Lines().empty());

  sc->PlayEffect("MenuMove");
  EXPECT_EQ(effects->lastOneShot(), sc->_MenuMove) << "an effect named by an animation cue";
  sc->PlayEffect("BGM_Boss");
  sc->PlayEffect("Nope");
  EXPECT_EQ(log.Count("W SoundCR has no sound named BGM_Boss"), 1) << "music is not an effect";
  EXPECT_EQ(log.Count("W SoundCR has no sound named Nope"), 1);
  // Three direct calls and MenuMove make four; the two unknown names played nothing.
  EXPECT_EQ(effects->oneShotCount(), 4);
}

TEST_F(SoundCRTest, MissingSourceOrClipWarnsOnEveryCallAndStaysSilent) {
  // Built by hand, since CreateSoundObject would add the effects source that this test needs to be
  // absent.
  auto* obj = GameObject::Create("SoundController");
  auto* music = obj->AddComponent<AudioSource>();
  auto* sc = obj->AddComponent<SoundCR>();
  // With the clips assigned, the missing source is the only reason left for a warning.
  sc->AssignClips();
  sc->_Audios = {Ref<AudioSource>(music)};  // only the music source
  LogCapture log;
  sc->Talk();
  sc->Button();
  sc->Gun();
  EXPECT_EQ(log.Count("W SoundController AudioSource is Null!"), 3);
  // The effects did not fall back to the music source.
  EXPECT_EQ(music->oneShotCount(), 0);

  // Now the reverse case: the source is there and one clip is null.
  auto* effects = obj->AddComponent<AudioSource>();
  sc->_Audios.push_back(Ref<AudioSource>(effects));
  sc->_Cancel = nullptr;
  log.Clear();
  sc->Cancel();
  sc->Cancel();
  EXPECT_EQ(log.Count("W SoundController AudioClip is Null!"), 2);
  EXPECT_EQ(effects->oneShotCount(), 0);

  // A source destroyed since it was assigned is as good as missing (no crash).
  GameObject::DestroyComponent(effects);
  // Lets the destruction take effect. _Audios still has two elements, so its size alone does not
  // show that the source is gone; the Ref has to be tested.
  engine.Frame(1.0f / 60);
  log.Clear();
  sc->Talk();
  EXPECT_EQ(log.Count("SoundController AudioSource is Null!"), 1);
}

TEST_F(SoundCRTest, StopBGMPausesAndTheNextPlayStartsItsClipAnew) {
  SoundCR* sc = SoundCR::CreateSoundObject();
  AudioSource* music = sc->_Audios[0].get();
  sc->PlayBGM_Nomal();
  EXPECT_TRUE(sc->BGMIsPlaying());
  EXPECT_EQ(music->clip(), sc->_BGM_Normal);
  EXPECT_TRUE(music->loop());
  Run(1.0f);
  sc->StopBGM();
  EXPECT_FALSE(sc->BGMIsPlaying());
  // The position stays near the one second played, which tells a pause from a stop that rewinds.
  EXPECT_NEAR(music->time(), 1.0f, 0.05f) << "paused, not rewound";
  Run(0.5f);
  sc->PlayBGM_Nomal();
  EXPECT_TRUE(sc->BGMIsPlaying());
  // Resuming would have shown about 1.0 here, so a small time proves the restart.
  EXPECT_LT(music->time(), 0.05f) << "the next play starts the clip from its start";

  sc->PlayBGM_Boss();
  EXPECT_EQ(music->clip(), sc->_BGM_Boss);
  Run(1.0f);
  EXPECT_TRUE(sc->BGMIsPlaying()) << "the boss music loops";

  // Music operations make no checks and, without a music source, do nothing.
  auto* bare = GameObject::Create("Bare")->AddComponent<SoundCR>();
  // This component never had sources or clips assigned, so _Audios is empty; even then nothing is
  // logged.
  LogCapture log;
  bare->PlayBGM_Nomal();
  bare->StopBGM();
  EXPECT_FALSE(bare->BGMIsPlaying());
  EXPECT_TRUE(log.Lines().empty());
}

}  // namespace
