/*
 * Turns text patterns into a buffer that loops. RenderSong parses every track first, takes the
 * longest as the song's length and repeats the shorter ones to fill it, then mixes each note in at
 * its step. All times derive from the whole-sample step of StepSamples, so the tracks stay aligned
 * and the loop is an exact number of steps. A bad pattern or length gives an empty buffer and a
 * message before any note is mixed.
 */
#include "tools/sfxgen/Sequencer.h"

#include <cmath>
#include <sstream>

namespace sfx {
namespace {

struct Step {
  enum Kind { Note, Hold, Rest } kind = Rest;
  int midi = -1;  // -1 with Note: the voice's own pitch
};

bool ParseSteps(const std::string& pattern, std::vector<Step>& steps) {
  std::istringstream in(pattern);
  std::string token;
  while (in >> token) {
    if (token == "|") continue;
    if (token == "-") {
      steps.push_back({Step::Hold});
    } else if (token == ".") {
      steps.push_back({Step::Rest});
    } else if (token == "x") {
      steps.push_back({Step::Note, -1});
    } else {
      const int midi = ParseNote(token);
      if (midi < 0) return false;
      steps.push_back({Step::Note, midi});
    }
  }
  return true;
}

}  // namespace

// Gives the MIDI number, or -1 for a bad name. A4 is (4 + 1) * 12 + 9 = 69, and Bb1 is 24 + 11 - 1
// = 34. The lowest valid result is 11, for Cb0, so -1 can't be mistaken for a note.
int ParseNote(const std::string& name) {
  static constexpr int kOffsets[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int semis = kOffsets[name[0] - 'A'];
  std::size_t i = 1;
  if (name[i] == '#') {
    ++semis;
    ++i;
  } else if (name[i] == 'b') {
    --semis;
    ++i;
  }
  // Exactly one octave digit must be left, so "A#" and "A10" both fail.
  if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') return -1;
  return (name[i] - '0' + 1) * 12 + semis;
}

std::size_t StepSamples(const Song& song) {
  return static_cast<std::size_t>(std::llround(kSampleRate * 60.0 / song.bpm / song.stepsPerBeat));
}

int CountSteps(const std::string& pattern) {
  std::vector<Step> steps;
  return ParseSteps(pattern, steps) ? static_cast<int>(steps.size()) : -1;
}

Buffer RenderSong(const Song& song, std::string& error) {
  const std::size_t stepSamples = StepSamples(song);
  const double stepSeconds = static_cast<double>(stepSamples) / kSampleRate;
  std::vector<std::vector<Step>> parsed(song.tracks.size());
  std::size_t songSteps = 0;
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    // An empty pattern is refused too, since its size is a divisor below.
    if (!ParseSteps(song.tracks[t].pattern, parsed[t]) || parsed[t].empty()) {
      error = "track " + std::to_string(t) + " has a malformed pattern";
      return {};
    }
    songSteps = std::max(songSteps, parsed[t].size());
  }
  for (std::size_t t = 0; t < parsed.size(); ++t) {
    if (songSteps % parsed[t].size() != 0) {
      error = "track " + std::to_string(t) + " does not divide the song's length";
      return {};
    }
  }

  const std::size_t loop = songSteps * stepSamples;
  Buffer out(loop, 0.0f);
  for (std::size_t t = 0; t < song.tracks.size(); ++t) {
    const Track& track = song.tracks[t];
    const std::vector<Step>& steps = parsed[t];
    Rng jitter(track.voice.seed * 7919u + 17u);
    std::uint32_t noteSeed = track.voice.seed;
    for (std::size_t s = 0; s < songSteps; ++s) {
      const Step& step = steps[s % steps.size()];
      if (step.kind != Step::Note) continue;
      // Holds are counted round the pattern's end, so a note on its last step can run on into
      // holds at its start.
      std::size_t held = 1;
      while (held < songSteps && steps[(s + held) % steps.size()].kind == Step::Hold) ++held;
      Voice v = track.voice;
      if (step.midi >= 0) v.freq = NoteHz(step.midi);
      if (track.pitchJitter > 0) v.freq *= std::exp2(jitter.Range(-1, 1) * track.pitchJitter / 12.0);
      // The gated time includes the attack; a note too short for its attack gets no sustain
      // instead of a negative one.
      if (!track.keepEnvelope) v.sustain = std::max(0.0, held * stepSeconds * track.gate - v.attack);
      v.seed = noteSeed++;
      Mix(out, v, s * stepSeconds, loop);
    }
  }
  return out;
}

}  // namespace sfx
