// The two music loops and the tank ambience.
#include <array>
#include <iostream>
#include <string>

#include "tools/sfxgen/Recipes.h"
#include "tools/sfxgen/Sequencer.h"

namespace sfx {
namespace {

// One bar of harmony. The names are spliced into pattern strings, so each must be one ParseNote
// accepts: a capital A to G, an optional # or b, then one octave digit. The order of `tones` is
// the playing order of BgmBoss's arpeggio, while BgmNormal gives each tone a track of its own.
struct Chord {
  const char* root;   // bass note, octave 2
  const char* fifth;
  const char* octave;
  std::array<const char*, 3> tones;  // for stabs and arpeggios
};

// Puts a space after every copy so that neighbouring tokens stay apart: "x" twice gives "x x ",
// not the token "xx", which would fail to parse. Extra spaces do no harm, as the parser splits on
// whitespace.
std::string Repeat(const std::string& s, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += s + " ";
  return out;
}

// ---- shared drum kit ----------------------------------------------------

Track Kick(std::string pattern, double gain) {
  // An "x" step keeps the freq set here, and keepEnvelope keeps the sustain; without it RenderSong
  // would work the sustain out from the step length, and the drum would change with the tempo.
  return {.voice = {.wave = Wave::Sine, .freq = 150, .slide = -7, .minFreq = 40, .sustain = 0.01, .decay = 0.16,
                    .decayCurve = 1.5, .punch = 1, .gain = gain, .seed = 1001},
          .pattern = std::move(pattern),
          .keepEnvelope = true};
}

Track Snare(std::string pattern, double gain) {
  return {.voice = {.wave = Wave::Noise, .freq = 1500, .sustain = 0.01, .decay = 0.13, .decayCurve = 2,
                    .highpass = 900, .gain = gain, .seed = 2001},
          .pattern = std::move(pattern),
          .keepEnvelope = true};
}

// The jitter moves each hit by up to two semitones either way, a freq between about 2673 and 3367,
// so a steady run of hats varies.
Track Hat(std::string pattern, double gain) {
  return {.voice = {.wave = Wave::Noise, .freq = 3000, .sustain = 0.002, .decay = 0.03, .decayCurve = 2,
                    .highpass = 7000, .gain = gain, .seed = 3001},
          .pattern = std::move(pattern),
          .pitchJitter = 2,
          .keepEnvelope = true};
}

// Prints a pattern error under the clip's name, as RenderSong knows tracks only by number. The
// empty buffer is still returned, so callers must take empty as failure.
Buffer Render(const Song& song, const char* name) {
  std::string error;
  Buffer b = RenderSong(song, error);
  if (b.empty()) std::cerr << "sfxgen: " << name << ": " << error << "\n";
  return b;
}

}  // namespace

// A bouncy, slightly creepy oom-pah in A minor: bass on the beats, chord stabs
// on the off-beats, a thin pulse melody. 100 BPM, 8 bars, 19.2 s.
Buffer BgmNormal() {
  const std::array<Chord, 8> bars = {{
      {"A2", "E2", "A3", {"A4", "C5", "E5"}},
      {"F2", "C3", "F3", {"F4", "A4", "C5"}},
      {"D2", "A2", "D3", {"D4", "F4", "A4"}},
      {"E2", "B2", "E3", {"E4", "G#4", "B4"}},
      {"A2", "E2", "A3", {"A4", "C5", "E5"}},
      {"F2", "C3", "F3", {"F4", "A4", "C5"}},
      {"D2", "A2", "D3", {"D4", "F4", "A4"}},
      {"E2", "B2", "E3", {"E4", "G#4", "B4"}},
  }};
  // One line per bar, 16 steps each, 128 in all, as long as the bass and the stabs. With a step
  // more or less the lengths no longer divide, and RenderSong refuses the whole song.
  const std::string melody =
      "A4 - . C5 | E5 - . A4 | G#4 - A4 . | B4 - C5 - "
      "A4 - . . | F4 - A4 . | C5 - . A4 | F4 - . . "
      "D5 - . F5 | A5 - . F5 | E5 - D5 . | C5 - B4 - "
      "G#4 - . B4 | E5 - - - | D5 . C5 . | B4 - G#4 - "
      "A4 - . C5 | E5 - . A5 | G5 - E5 . | C5 - E5 - "
      "F5 - . E5 | D5 - C5 . | A4 - C5 . | F5 - - - "
      "E5 - D5 . | C5 - B4 . | A4 - B4 . | C5 - D5 - "
      "B4 - - - | G#4 - . . | E4 - F4 . | G#4 - B4 - ";
  std::string bass;
  std::array<std::string, 3> stabs;
  for (const Chord& c : bars) {
    bass += std::string(c.root) + " . . . | " + c.fifth + " . . . | " + c.octave + " . . . | " + c.fifth + " . . . ";
    // A track starts one note per step, so a chord needs three tracks. The note falls on the third
    // step of each beat, halfway between two bass notes.
    for (std::size_t i = 0; i < 3; ++i) stabs[i] += Repeat(std::string(". . ") + c.tones[i] + " .", 4);
  }

  Song song;
  song.bpm = 100;
  // A step lasts 0.15 s at this tempo, so a note with one hold spans 0.3 s. The gate leaves 0.255
  // s of it: 0.005 s of attack and 0.25 s of sustain.
  song.tracks.push_back({.voice = {.wave = Wave::Square, .vibratoDepth = 0.006, .vibratoRate = 5.5, .duty = 0.25,
                                   .attack = 0.005, .decay = 0.08, .lowpass = 4000, .gain = 0.5, .seed = 10},
                         .pattern = melody,
                         .gate = 0.85});
  song.tracks.push_back({.voice = {.wave = Wave::Triangle, .attack = 0.003, .decay = 0.06, .gain = 0.9, .seed = 20},
                         .pattern = bass,
                         .gate = 0.55});
  for (std::size_t i = 0; i < 3; ++i) {
    song.tracks.push_back({.voice = {.wave = Wave::Square, .duty = 0.5, .attack = 0.002, .decay = 0.05,
                                     .lowpass = 1800, .gain = 0.12, .seed = 30u + static_cast<std::uint32_t>(i)},
                           .pattern = stabs[i],
                           .gate = 0.4});
  }
  // The drum patterns are one bar of 16 steps, which RenderSong repeats eight times to fill the
  // song.
  song.tracks.push_back(Kick("x . . . | . . . . | x . . . | . . . .", 0.8));
  song.tracks.push_back(Snare(". . . . | x . . . | . . . . | x . . .", 0.25));
  song.tracks.push_back(Hat(". . x . | . . x . | . . x . | . . x .", 0.15));
  return Render(song, "BGM_Normal");
}

// The boss: 150 BPM in D minor, a galloping resonant saw bass, four-on-the-floor
// drums with running hats; a quiet arpeggio for 8 bars, then a saw lead. 16 bars, 25.6 s.
Buffer BgmBoss() {
  const std::array<Chord, 8> bars = {{
      {"D2", "A2", "D3", {"D5", "A4", "F4"}},
      {"D2", "A2", "D3", {"D5", "A4", "F4"}},
      {"Bb1", "F2", "Bb2", {"Bb4", "F4", "D4"}},
      {"A1", "E2", "A2", {"A4", "E4", "C#4"}},
      {"D2", "A2", "D3", {"D5", "A4", "F4"}},
      {"D2", "A2", "D3", {"D5", "A4", "F4"}},
      {"Eb2", "Bb2", "Eb3", {"Eb5", "Bb4", "G4"}},
      {"A1", "E2", "A2", {"A4", "E4", "C#4"}},
  }};
  std::string bass, arp;
  for (const Chord& c : bars) {
    const std::string r = c.root, o = c.octave, f = c.fifth;
    // Three gallops and a turn make 16 steps: the first bar is D2 . D2 D3 three times, then D2 A2
    // D3 A2.
    bass += Repeat(r + " . " + r + " " + o, 3) + r + " " + f + " " + o + " " + f + " ";
    arp += Repeat(std::string(c.tones[0]) + " " + c.tones[1] + " " + c.tones[2] + " " + c.tones[1], 4);
  }
  bass = Repeat(bass, 2);
  // Rests for bars 9 to 16, where the lead takes over. Without them the arpeggio's 128 steps would
  // still divide the song's 256, and RenderSong would repeat it under the lead.
  arp += Repeat(". . . .", 32);
  const std::string lead = Repeat(". . . .", 32) +
                           "D5 - - - | A4 - D5 - | E5 - F5 - | E5 - D5 - "
                           "A5 - - - | G5 - F5 - | E5 - F5 - | D5 - - - "
                           "F5 - - - | D5 - F5 - | Bb5 - A5 - | G5 - F5 - "
                           "E5 - - - | C#5 - E5 - | A5 - - - | G5 - E5 - "
                           "D5 - - - | A4 - D5 - | E5 - F5 - | G5 - A5 - "
                           "D6 - - - | C6 - A5 - | F5 - E5 - | D5 - - - "
                           "Eb5 - - - | G5 - Bb5 - | Eb6 - D6 - | Bb5 - G5 - "
                           "A5 - - - | G5 - E5 - | C#5 - - - | E5 - A4 - ";
  const std::string bar = "x . . . | x . . . | x . . x | x . . . ";
  const std::string snareBar = ". . . . | x . . . | . . . . | x . . . ";
  const std::string snareFill = ". . . . | x . . . | . . . . | x x x x ";
  // The four-hit fill falls in bars 8 and 16, leading into the lead and back to the loop's start.
  const std::string snare = Repeat(Repeat(snareBar, 7) + snareFill, 2);

  Song song;
  song.bpm = 150;
  song.tracks.push_back({.voice = {.wave = Wave::Saw, .attack = 0.002, .decay = 0.05, .lowpass = 900,
                                   .resonance = 0.6, .gain = 0.8, .seed = 40},
                         .pattern = bass,
                         .gate = 0.6});
  song.tracks.push_back({.voice = {.wave = Wave::Square, .duty = 0.125, .attack = 0.002, .decay = 0.04,
                                   .lowpass = 3000, .gain = 0.2, .seed = 50},
                         .pattern = arp,
                         .gate = 0.5});
  song.tracks.push_back({.voice = {.wave = Wave::Saw, .vibratoDepth = 0.008, .vibratoRate = 6, .attack = 0.01,
                                   .decay = 0.1, .lowpass = 2800, .resonance = 0.3, .gain = 0.4, .seed = 60},
                         .pattern = lead,
                         .gate = 0.9});
  // Doubles the saw lead from the same string, so an edit to the tune reaches both tracks.
  song.tracks.push_back({.voice = {.wave = Wave::Square, .vibratoDepth = 0.008, .vibratoRate = 6, .duty = 0.25,
                                   .attack = 0.01, .decay = 0.1, .lowpass = 3500, .gain = 0.2, .seed = 70},
                         .pattern = lead,
                         .gate = 0.9});
  song.tracks.push_back(Kick(bar, 0.9));
  song.tracks.push_back(Snare(snare, 0.35));
  song.tracks.push_back(Hat(Repeat("x", 16), 0.12));
  return Render(song, "BGM_Boss");
}

// The tank: a slow breathing pump of low noise, a faint hum, bubbles rising in
// clusters and a few drops. 24 s; everything that runs past the end wraps round.
Buffer AmbienceTank() {
  constexpr double kLength = 24.0;
  constexpr double kHop = 4.0;  // a whole number of hum cycles, so overlapping voices stay in phase
  const std::size_t loop = static_cast<std::size_t>(kLength * kSampleRate);
  Buffer b(loop, 0.0f);
  // Six swells start 4 s apart, each rising for 4 s and falling for 4 s, so one fades in while the
  // one before fades out. The last starts at 20 s and ends at 28 s; its fall lies over the first
  // one's rise and hides the seam.
  for (int i = 0; i < static_cast<int>(kLength / kHop); ++i) {
    Mix(b, {.wave = Wave::Noise, .freq = 400, .attack = kHop, .sustain = 0, .decay = kHop, .lowpass = 600,
            .gain = 0.4, .seed = 500u + static_cast<std::uint32_t>(i)},
        i * kHop, loop);
    // 110 Hz over a 4 s hop is 440 whole cycles. At 110.1 Hz it would be 440.4, and overlapping
    // hums would partly cancel.
    Mix(b, {.wave = Wave::Triangle, .freq = 110, .attack = kHop, .sustain = 0, .decay = kHop, .lowpass = 400,
            .gain = 0.12},
        i * kHop, loop);
  }
  // One generator feeds both the bubbles and the drops, so changing how many numbers the bubbles
  // draw also moves the drops.
  Rng rng(600);
  for (double at = 0.3; at < kLength; at += rng.Range(1.2, 3.2)) {
    // Gives 1 to 5 bubbles: the cast cuts the fraction, so a draw of 3.7 makes 4.
    const int count = 1 + static_cast<int>(rng.Range(0, 4.99));
    // `t` walks through the cluster while `at` keeps its start, so the gap to the next cluster
    // doesn't depend on the count. The fifth bubble can start 0.72 s after the first, even past
    // the loop's end.
    double t = at;
    for (int j = 0; j < count; ++j) {
      Mix(b, Bubble(rng.Range(350, 900), rng.Range(0.05, 0.1), rng.Range(0.3, 0.6)), t, loop);
      t += rng.Range(0.04, 0.18);
    }
  }
  for (int i = 0; i < 6; ++i) Drop(b, rng.Range(0, kLength), rng.Range(0.8, 1.3), 0.5, loop);
  return b;
}

}  // namespace sfx
