#pragma once
// A tiny step sequencer for looping music. Each track plays one voice from a
// pattern of whitespace-separated steps:
//   "A4", "C#5", "Bb3"  start a note at that pitch
//   "x"                 start a note at the voice's own pitch (drums)
//   "-"                 hold the previous note one more step
//   "."                 rest
//   "|"                 ignored (bar and beat marks for the reader)
// A track shorter than the song repeats. The song renders as a seamless loop:
// notes ringing past the end continue at the start.
#include <string>
#include <vector>

#include "tools/sfxgen/Synth.h"

namespace sfx {

struct Track {
  Voice voice;         // pitch, sustain and seed are set per note
  std::string pattern;
  double gate = 0.8;   // share of the held steps the note sounds before its decay
  double pitchJitter = 0;  // random detune per note, in semitones (humanises drums)
  bool keepEnvelope = false;  // drums: the voice's own envelope, whatever the held steps
};

struct Song {
  double bpm = 120;
  int stepsPerBeat = 4;
  std::vector<Track> tracks;
};

/// Samples in one step (a whole number, so the loop length is exact).
std::size_t StepSamples(const Song& song);

/// Number of steps in a pattern, or -1 if it has a token that is not a step.
int CountSteps(const std::string& pattern);

/// Renders the loop; its length is the longest track's steps times StepSamples.
/// Returns an empty buffer when a pattern is malformed (and names it in `error`).
Buffer RenderSong(const Song& song, std::string& error);

/// MIDI number of a note name such as "C4", "F#3" or "Bb5"; -1 if not one.
int ParseNote(const std::string& name);

}  // namespace sfx
