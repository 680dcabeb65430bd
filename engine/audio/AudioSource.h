#pragma once
// A component that plays sounds: its clip (Play/Stop/Pause, optionally
// looping) and any number of overlapping one-shots. Disabling or destroying
// it stops its sounds. See Audio.h for playing without a device.
#include <cstdint>

#include "engine/Component.h"
#include "engine/audio/Audio.h"

namespace eng {

class AudioClip;

class AudioSource : public Component {
 public:
  AudioSource();

  AudioClip* clip() const { return clip_; }
  /// Sets the clip Play uses (a playing clip goes on until Play or Stop).
  void SetClip(AudioClip* clip) { clip_ = clip; }
  /// Volume 0..1 (default 1), applied to the clip and to one-shots.
  float volume() const { return volume_; }
  void SetVolume(float v);
  /// Whether Play loops the clip.
  bool loop() const { return loop_; }
  void SetLoop(bool on) { loop_ = on; }
  /// Whether the clip starts by itself at the component's first frame and
  /// whenever it is enabled again.
  bool playOnAwake() const { return playOnAwake_; }
  void SetPlayOnAwake(bool on) { playOnAwake_ = on; }
  /// The mix group (effects by default).
  AudioGroup group() const { return group_; }
  void SetGroup(AudioGroup g);

  /// Plays the clip from its start (restarting it if it plays).
  void Play();
  /// Stops the clip and the one-shots of this source.
  void Stop();
  /// Holds the clip where it is; isPlaying reads false until UnPause.
  void Pause();
  void UnPause();
  /// Plays a clip once on top of whatever plays; null is ignored.
  void PlayOneShot(AudioClip* clip, float volumeScale = 1);

  /// Whether the clip is playing (not paused, not stopped, not run out).
  bool isPlaying() const;
  bool isPaused() const { return playing_ && paused_; }
  /// Seconds into the clip (wrapping when it loops); 0 when stopped.
  float time() const;
  /// One-shots this source has started, and the last one's clip.
  long oneShotCount() const { return oneShots_; }
  AudioClip* lastOneShot() const { return lastOneShot_; }

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  double Now() const;
  void ApplyVolume() const;

  AudioClip* clip_ = nullptr;
  float volume_ = 1;
  bool loop_ = false;
  bool playOnAwake_ = false;
  AudioGroup group_ = AudioGroup::Effects;

  uint64_t serial_;       // owner mark on the mixer channels this source uses
  int channel_ = -1;      // channel of the clip while the device is open
  bool playing_ = false;  // Play called and not stopped
  bool paused_ = false;
  bool playingLoop_ = false;
  AudioClip* playingClip_ = nullptr;
  double startedAt_ = 0, pausedAt_ = 0;
  long oneShots_ = 0;
  AudioClip* lastOneShot_ = nullptr;
};

}  // namespace eng
