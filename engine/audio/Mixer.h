#pragma once
// Channel bookkeeping shared by the audio module's files (not for game code).
// Every channel remembers which source started what it plays, so a source
// can stop or pause exactly its own sounds.
#include <cstdint>

struct Mix_Chunk;

namespace eng::mixer {

/// Starts a chunk on a free channel for `owner`; -1 when none is free or the device is closed.
int Play(Mix_Chunk* chunk, bool loop, float gain, uint64_t owner);
/// Whether the channel still plays what `owner` started on it.
bool Playing(int channel, uint64_t owner);
void SetGain(int channel, uint64_t owner, float gain);
void Halt(int channel, uint64_t owner);
/// Every channel of the owner.
void HaltAll(uint64_t owner);
void PauseAll(uint64_t owner);
void ResumeAll(uint64_t owner);
/// A fresh owner mark.
uint64_t NewOwner();
void CountOneShot();

}  // namespace eng::mixer
