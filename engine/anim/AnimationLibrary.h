#pragma once
// Loads animator controllers and clips from JSON files (the format is
// described in assets/animations/README.md) and shares them: each file is
// read once and every later request for the same path gets the same object.
//
// Failures are log lines: a file that is missing or does not parse gives one
// error naming the file, and an empty controller (animators on it do
// nothing) or a null clip (the state plays nothing). A failed file is
// remembered too, so its error is written once.
#include <memory>
#include <string>
#include <string_view>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimatorController.h"

namespace eng {

class AnimationLibrary {
 public:
  /// Folder that relative paths start from (the game points it at its animations folder).
  static void SetRoot(std::string folder);
  static const std::string& Root();

  /// The controller of the file (relative to the root, or absolute). Never null.
  static std::shared_ptr<const AnimatorController> LoadController(std::string_view path);
  /// The clip of the file, or null with an error line.
  static std::shared_ptr<const AnimationClip> LoadClip(std::string_view path);

  /// Parses controller text. `source` names it in log lines and is the folder
  /// that clip paths in it start from when it is a file path. Never null.
  static std::shared_ptr<const AnimatorController> ParseController(std::string_view json, std::string_view source);
  /// Parses clip text; null with an error line when it is not a clip.
  static std::shared_ptr<const AnimationClip> ParseClip(std::string_view json, std::string_view source);

  /// Forgets every loaded file (the next load reads it again).
  static void Clear();
};

}  // namespace eng
