#pragma once
// The audio device and its mix. Sounds play through SDL2_mixer on a pool of
// channels: each AudioSource takes a channel for its clip and one per
// one-shot. Without a device (headless runs, or no device could be opened)
// every call still works on state alone: sources know what would be playing
// and one-shots are counted, so game logic and tests behave the same.
//
// Two mix groups scale what the sources ask for: effects sit above the
// music, and both stay low enough that overlapping effects do not clip.

namespace eng {

enum class AudioGroup { Effects, Music };

class Audio {
 public:
  /// Opens the device (SDL audio subsystem and mixer). Returns false, with a
  /// warning line, when no device can be opened; sounds then play on state only.
  static bool Open();
  /// Stops everything and closes the device (clips keep their names and lengths).
  static void Close();
  static bool IsOpen();
  /// Holds the whole device while the application is in the background; every
  /// source keeps its state and carries on where it was when resumed.
  static void SetDevicePaused(bool paused);
  static bool DevicePaused();

  /// Gain of a mix group, 0..1 (defaults: effects 0.6, music 0.8; the music
  /// clips are mastered far quieter than the effects).
  static void SetGroupVolume(AudioGroup group, float volume);
  static float GroupVolume(AudioGroup group);

  /// One-shots started since the process began, with or without a device.
  static long OneShotCount();

  /// Number of mixer channels (sources and one-shots share them).
  static constexpr int kChannels = 32;
};

}  // namespace eng
