/*
 * Checks two things against a running engine: that a scene asked for through SceneLoader becomes
 * active once a frame has run, and that a CharactorValue_Mono takes its values from the catalogue
 * when its object starts. Both take effect only inside Frame, so the tests act, run one frame and
 * then look.
 */
#include "data/SceneLoader.h"

#include <gtest/gtest.h>

#include "data/CharactorValueList.h"
#include "data/CharactorValue_Mono.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"

namespace {

// An engine with the four scenes registered, each empty.
class EngineFixture : public ::testing::Test {
 protected:
  // The names have to equal what ToString gives for each SceneType, since the first test compares
  // the active scene's name with it.
  EngineFixture() {
    for (const char* name : {"MainScene", "CollectScene", "EndingScene", "CommentScene"}) {
      engine_.RegisterScene(name, [](eng::Scene&) {});
    }
    engine_.Start();
  }
  eng::Engine engine_;
};

}  // namespace

TEST_F(EngineFixture, LoadsTheSceneOfEachTypeAtTheEndOfTheFrame) {
  for (SceneType type : {SceneType::CollectScene, SceneType::EndingScene, SceneType::CommentScene,
                         SceneType::MainScene}) {
    SceneLoader::LoadScene(type);
    engine_.Frame(1.0f / 60);
    EXPECT_EQ(engine_.activeScene().name(), ToString(type));
  }
}

TEST_F(EngineFixture, AnUnknownSceneValueLogsAndStays) {
  SceneLoader::LoadScene(SceneType::CollectScene);
  engine_.Frame(1.0f / 60);
  eng::LogCapture log;
  // 4 lies just past the four scene types and -1 just below them.
  SceneLoader::LoadScene(static_cast<SceneType>(4));
  SceneLoader::LoadScene(static_cast<SceneType>(-1));
  // Run before the check, so a load that was queued in spite of the error would show as a changed
  // scene.
  engine_.Frame(1.0f / 60);
  EXPECT_EQ(log.Count("E LoadSceneError."), 2);
  EXPECT_EQ(engine_.activeScene().name(), "CollectScene");
}

TEST_F(EngineFixture, EnemyObjectsCopyTheirCatalogueValuesWhenTheyStart) {
  eng::GameObject* tank = eng::GameObject::Create("Tank");
  auto* mono = tank->AddComponent<CharactorValue_Mono>(CharactorType::Tank);
  EXPECT_EQ(mono->HP, 0) << "nothing is copied before the object starts";
  // The first frame starts the object, and that is when the catalogue values are copied.
  engine_.Frame(1.0f / 60);
  EXPECT_EQ(mono->Name, "九九七式戦車");
  EXPECT_EQ(mono->CharactorName, "九九七式戦車");
  EXPECT_EQ(mono->HP, 1650);
  EXPECT_EQ(mono->Attack, 800);
  EXPECT_TRUE(mono->IsBoss);
  EXPECT_EQ(mono->PresentItem_1, PresentType::Ring);
  EXPECT_EQ(mono->PresentItemRatio_2, 0.5f);
  // Count marks a slot without a present.
  EXPECT_EQ(mono->PresentItem_3, PresentType::Count);
  EXPECT_EQ(mono->BonusPartsBlueRatio, 0.9f);
  EXPECT_EQ(mono->Popularity(), 40);
  ASSERT_TRUE(mono->DicDestroyedParts().has_value());
  EXPECT_EQ(mono->DicDestroyedParts()->Get(CharactorType::Destroyed_10), 4);

  // Damage lowers the object's own life, never the catalogue's.
  mono->HP -= 100;
  // The object's own life is now 1550, while the record it was copied from still says 1650.
  EXPECT_EQ(mono->CharactorValue().HP, 1650);
  CharactorValue other = CharactorValueList::GetCharactorValue(CharactorType::Robot);
  mono->SetCharactorInfo(other);
  EXPECT_EQ(mono->CharactorValue().CharactorType, CharactorType::Robot);
  // The copied members are filled at the start only, so after SetCharactorInfo the record
  // describes the Robot while Name still holds the tank's.
  EXPECT_EQ(mono->Name, "九九七式戦車") << "replacing the record copies nothing";
}
