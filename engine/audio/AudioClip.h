#pragma once
// A sound, found by its stem in the clip folders the app configures (the
// generated sounds folder, an asset folder): "Talk" is <folder>/Talk.wav or
// <folder>/Talk.ogg. Clips are loaded once and cached for the life of the
// process; a missing clip writes one error line naming it (once per stem)
// and Load returns null, so the caller's sound is simply skipped.
#include <string>
#include <string_view>

struct Mix_Chunk;

namespace eng {

class AudioClip {
 public:
  /// Adds a folder searched for clips (searched in the order added).
  static void AddSearchPath(std::string folder);
  static void ClearSearchPaths();
  /// The clip of a stem, or null (one error line per missing stem).
  static AudioClip* Load(std::string_view stem);

  /// The stem it was loaded by.
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  /// Length in seconds; 0 when it cannot be told without decoding (then it
  /// counts as playing until stopped while there is no device).
  float length() const { return length_; }

  /// The decoded samples, loaded on first use while the device is open.
  Mix_Chunk* chunk();
  /// Frees the samples (the device is closing).
  void Unload();

  AudioClip(std::string name, std::string path);
  ~AudioClip();
  AudioClip(const AudioClip&) = delete;
  AudioClip& operator=(const AudioClip&) = delete;

 private:
  std::string name_, path_;
  float length_ = 0;
  Mix_Chunk* chunk_ = nullptr;
  bool loadFailed_ = false;
};

}  // namespace eng
