/*
 * Tracks a source's clip by clock times and flags, and drives mixer channels alongside when there
 * is a device. Play records the clip, loop setting and start time, then asks for a channel;
 * isPlaying trusts that channel if it got one and otherwise compares the clock with the clip's
 * length. Every mixer call passes serial_, so a source cannot disturb a channel that has since
 * gone to another.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace eng {

AudioSource::AudioSource() : serial_(mixer::NewOwner()) {}

double AudioSource::Now() const {
  // Sound runs in real time, not game time: a paused or sped-up game does not stretch it.
  return Engine::Exists() ? Engine::Current().unscaledTime : 0;
}

void AudioSource::ApplyVolume() const {
  mixer::SetGain(channel_, serial_, volume_ * Audio::GroupVolume(group_));
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  ApplyVolume();
}

void AudioSource::SetGroup(AudioGroup g) {
  group_ = g;
  ApplyVolume();
}

void AudioSource::Play() {
  // Halts only the clip's own channel; one-shots play on, unlike in Stop.
  mixer::Halt(channel_, serial_);
  channel_ = -1;
  playing_ = clip_ != nullptr;
  paused_ = false;
  playingLoop_ = loop_;
  // Copies are kept so that SetClip or SetLoop during playback does not change what isPlaying and
  // time report.
  playingClip_ = clip_;
  startedAt_ = Now();
  if (!clip_) return;
  channel_ = mixer::Play(clip_->chunk(), loop_, volume_ * Audio::GroupVolume(group_), serial_);
}

void AudioSource::Stop() {
  mixer::HaltAll(serial_);
  channel_ = -1;
  playing_ = false;
  paused_ = false;
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  pausedAt_ = Now();
  mixer::PauseAll(serial_);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  // Moves the start forward by the time spent paused: started at 10, paused at 12, resumed at 15
  // gives 13, so time still reads 2.
  startedAt_ += Now() - pausedAt_;
  mixer::ResumeAll(serial_);
}

void AudioSource::PlayOneShot(AudioClip* clip, float volumeScale) {
  if (!clip) return;
  ++oneShots_;
  lastOneShot_ = clip;
  mixer::CountOneShot();
  mixer::Play(clip->chunk(), false, volume_ * std::max(0.0f, volumeScale) * Audio::GroupVolume(group_), serial_);
}

bool AudioSource::isPlaying() const {
  if (!playing_ || paused_ || !playingClip_) return false;
  if (channel_ >= 0 && Audio::IsOpen()) return mixer::Playing(channel_, serial_);
  // No device: what would be playing by now.
  if (playingLoop_ || playingClip_->length() <= 0) return true;
  return Now() - startedAt_ < playingClip_->length();
}

float AudioSource::time() const {
  if (!playing_ || !playingClip_) return 0;
  double t = (paused_ ? pausedAt_ : Now()) - startedAt_;
  float len = playingClip_->length();
  // With a 2 s clip and 5 s elapsed, a loop reads 1 and a single play stays at 2.
  if (len > 0) t = playingLoop_ ? std::fmod(t, static_cast<double>(len)) : std::min(t, static_cast<double>(len));
  return static_cast<float>(t);
}

void AudioSource::Start() {
  // At the start rather than when added, so that a builder's settings after
  // AddComponent (the clip, playOnAwake) are in force.
  if (playOnAwake_ && !playing_) Play();
}

void AudioSource::OnEnable() {
  // Before the first Start this does nothing, so the clip is not started twice.
  if (started() && playOnAwake_) Play();
}

void AudioSource::OnDisable() { Stop(); }

void AudioSource::OnDestroy() { Stop(); }

}  // namespace eng
