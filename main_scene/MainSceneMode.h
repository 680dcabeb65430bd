#pragma once
// The mode the player chose from the main menu, and the values of the scene
// animation's "State" parameter. Values are fixed (the animation data uses them).
#include <cstdint>

enum class MainSceneMode : int32_t {
  MainMenu = 0,
  Talk = 1,
  Regenerate = 2,
  Upgrade = 3,
  Present = 4,
  CharactorList = 6,
  Status = 7,
  EndingList = 8,
};

enum class AnimatorIntKey : int32_t {
  Regenerate = 1,
  Upgrade = 2,
  Present = 3,
  GivePresent = 4,
  CharactorList = 7,
  Status = 8,
  EndingList = 9,
  RegenerateRegion = 10,
  SuiSide = 11,
  Talk = 12,
  Tutrial = 100,
  ED01 = 101,
  ED02 = 102,
  ED03 = 103,
  ED04 = 104,
  ED05 = 105,
  ED06 = 106,
  ED07 = 107,
  MainMenuHide = 777,
  BackToMainMenu = 999,
};
