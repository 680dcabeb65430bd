/*
 * Keeps the SDL2_mixer device and a table of which owner mark started the sound on each channel,
 * all in one State built on first use. Open and Close bracket the device's life. The mixer
 * functions start sounds under a mark and touch a channel only while it still carries that mark.
 * With the device closed they leave the channels alone and Play returns -1, while group volumes,
 * owner marks and the one-shot count still work.
 */
#include "engine/audio/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <string>

#include "engine/Log.h"
#include "engine/audio/Mixer.h"

namespace eng {

void ReleaseAllClipSamples();  // AudioClip.cpp

namespace {

struct State {
  bool open = false;
  bool devicePaused = false;
  float groups[2] = {0.6f, 0.8f};
  long oneShots = 0;
  // Marks start at 1 because 0 in owners means that no source holds the channel.
  uint64_t nextOwner = 1;
  std::array<uint64_t, Audio::kChannels> owners{};
};
State& S() {
  static State s;
  return s;
}

// Adding 0.5 rounds to the nearest step of the mixer's 0..128 scale: a gain of 0.6 gives 77.3, so
// 77.
int ToVolume(float gain) { return std::clamp(static_cast<int>(gain * MIX_MAX_VOLUME + 0.5f), 0, MIX_MAX_VOLUME); }
bool Valid(int ch) { return S().open && ch >= 0 && ch < Audio::kChannels; }

}  // namespace

bool Audio::Open() {
  State& s = S();
  if (s.open) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning(std::string("Audio device could not be opened (") + SDL_GetError() + "); sounds are silent");
    return false;
  }
  if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    Log::Warning(std::string("Audio device could not be opened (") + Mix_GetError() + "); sounds are silent");
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(kChannels);
  s.owners.fill(0);
  s.open = true;
  return true;
}

void Audio::Close() {
  State& s = S();
  if (!s.open) return;
  Mix_HaltChannel(-1);
  // Must run before Mix_CloseAudio and while open is still true, since a clip frees its chunk only
  // when the device is open.
  ReleaseAllClipSamples();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
  s.owners.fill(0);
  s.open = false;
}

bool Audio::IsOpen() { return S().open; }

void Audio::SetDevicePaused(bool paused) {
  S().devicePaused = paused;
  // The mixer plays through SDL's default device; pausing it stops the
  // callback without touching any channel's state.
  if (S().open) SDL_PauseAudio(paused ? 1 : 0);
}

bool Audio::DevicePaused() { return S().devicePaused; }

void Audio::SetGroupVolume(AudioGroup group, float volume) {
  S().groups[static_cast<int>(group)] = std::clamp(volume, 0.0f, 1.0f);
}
float Audio::GroupVolume(AudioGroup group) { return S().groups[static_cast<int>(group)]; }

long Audio::OneShotCount() { return S().oneShots; }

namespace mixer {

int Play(Mix_Chunk* chunk, bool loop, float gain, uint64_t owner) {
  State& s = S();
  if (!s.open || !chunk) return -1;
  int ch = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (ch < 0 || ch >= Audio::kChannels) return -1;
  // Volume belongs to the channel and outlives the sound, so without this the new sound would play
  // at the last user's level.
  Mix_Volume(ch, ToVolume(gain));
  s.owners[ch] = owner;
  return ch;
}

bool Playing(int ch, uint64_t owner) {
  // The mark stays after a sound runs out, so the mixer must be asked too.
  return Valid(ch) && S().owners[ch] == owner && Mix_Playing(ch) && !Mix_Paused(ch);
}

void SetGain(int ch, uint64_t owner, float gain) {
  if (Valid(ch) && S().owners[ch] == owner) Mix_Volume(ch, ToVolume(gain));
}

void Halt(int ch, uint64_t owner) {
  if (Valid(ch) && S().owners[ch] == owner) {
    Mix_HaltChannel(ch);
    S().owners[ch] = 0;
  }
}

void HaltAll(uint64_t owner) {
  for (int ch = 0; ch < Audio::kChannels; ++ch) Halt(ch, owner);
}

void PauseAll(uint64_t owner) {
  for (int ch = 0; ch < Audio::kChannels; ++ch)
    if (Valid(ch) && S().owners[ch] == owner) Mix_Pause(ch);
}

void ResumeAll(uint64_t owner) {
  for (int ch = 0; ch < Audio::kChannels; ++ch)
    if (Valid(ch) && S().owners[ch] == owner) Mix_Resume(ch);
}

uint64_t NewOwner() { return S().nextOwner++; }
void CountOneShot() { ++S().oneShots; }

}  // namespace mixer
}  // namespace eng
