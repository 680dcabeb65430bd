/*
 * Synthesises the game's sounds from numbers alone. A recipe mixes a few Voice settings into a
 * Buffer at chosen times, and Catalogue ties it to a file stem and a kind. RenderClip runs the
 * recipe and then cleans and levels the result as its kind requires, and WriteClip stores that as
 * a compressed or plain file. Noise and random details start from fixed seeds written in the
 * recipes. Times are in seconds and slides in octaves per second.
 */
#include "tools/sfxgen/Clips.h"

#include <filesystem>
#include <initializer_list>

#include "tools/sfxgen/Ogg.h"
#include "tools/sfxgen/Recipes.h"
#include "tools/sfxgen/Wav.h"

namespace sfx {
namespace {

// Plays the voice once per note, `step` seconds apart; the last note can ring longer.
void Notes(Buffer& b, Voice v, std::initializer_list<int> midis, double step, double at = 0,
           double lastSustain = -1) {
  // Note i starts at `at + step * i`: with a step of 0.06, four notes start at 0, 0.06, 0.12 and
  // 0.18. Notes overlap when the voice rings longer than the step, and Mix adds them together. An
  // empty list adds nothing.
  std::size_t i = 0;
  for (int midi : midis) {
    Voice n = v;
    n.freq = NoteHz(midi);
    // The seed moves on with the note, so a noisy voice does not repeat the same noise on each
    // one.
    n.seed = v.seed + static_cast<std::uint32_t>(i);
    // A negative lastSustain, the default, leaves the last note as long as the voice says; 0 is a
    // real value and cuts its sustain.
    if (i + 1 == midis.size() && lastSustain >= 0) n.sustain = lastSustain;
    Mix(b, n, at + step * i);
    ++i;
  }
}

// ---- interface ----------------------------------------------------------

Buffer Talk() {  // a soft square blip, one per letter
  Buffer b;
  // Attack, sustain and decay add up to 0.044 s, short enough to repeat with each letter. In that
  // time the slide lifts the pitch by 0.11 octave, from 740 to about 799 Hz.
  Mix(b, {.wave = Wave::Square, .freq = 740, .slide = 2.5, .attack = 0.002, .sustain = 0.012, .decay = 0.03,
          .decayCurve = 1.5, .lowpass = 3200},
      0);
  return b;
}

Buffer Button() {  // a bright two-step "pi-pip" with a click
  Buffer b;
  // One voice makes both steps: after 0.03 s arpMult raises 1320 Hz to 1980 Hz, a fifth up.
  Mix(b, {.wave = Wave::Square, .freq = 1320, .arpTime = 0.03, .arpMult = 1.5, .duty = 0.25, .sustain = 0.04,
          .decay = 0.06, .punch = 0.5, .lowpass = 6000},
      0);
  Mix(b, {.wave = Wave::Noise, .freq = 2000, .sustain = 0.002, .decay = 0.006, .highpass = 3000, .gain = 0.4}, 0);
  return b;
}

Buffer Cancel() {  // two falling notes
  Buffer b;
  // The factor 0.667 drops the tone by a fifth after 0.07 s, from 880 towards 587 Hz, while the
  // slide pulls it a little lower still. The triangle below runs the same course at half the
  // frequency, so the two stay an octave apart; change slide and arp values in both.
  Mix(b, {.wave = Wave::Square, .freq = 880, .slide = -1, .arpTime = 0.07, .arpMult = 0.667, .sustain = 0.11,
          .decay = 0.08, .lowpass = 3500},
      0);
  Mix(b, {.wave = Wave::Triangle, .freq = 440, .slide = -1, .arpTime = 0.07, .arpMult = 0.667, .sustain = 0.11,
          .decay = 0.08, .gain = 0.6},
      0);
  return b;
}

Buffer Upgrade() {  // a quick major arpeggio up, the last note shimmering
  Buffer b;
  Notes(b, {.wave = Wave::Square, .vibratoDepth = 0.012, .vibratoRate = 9, .duty = 0.25, .sustain = 0.05,
            .decay = 0.08, .punch = 0.4, .lowpass = 5000},
        {72, 76, 79, 84}, 0.06, 0, 0.16);
  // Joins the last note of the arpeggio: same pitch, and a start of 0.18 = 3 * 0.06. A change to
  // the step above has to be carried over here.
  Mix(b, {.wave = Wave::Saw, .freq = NoteHz(84), .attack = 0.05, .sustain = 0.12, .decay = 0.2, .lowpass = 3000,
          .phaserDelay = 0.002, .phaserSweep = 0.01, .gain = 0.25},
      0.18);
  return b;
}

Buffer MenuMove() {  // a short filtered-noise whoosh with a soft swoop
  Buffer b;
  Mix(b, {.wave = Wave::Noise, .freq = 1000, .attack = 0.06, .sustain = 0.02, .decay = 0.12, .lowpass = 500,
          .lowpassSweep = 8, .resonance = 0.6, .gain = 0.9},
      0);
  Mix(b, {.wave = Wave::Sine, .freq = 300, .slide = 6, .attack = 0.04, .sustain = 0.02, .decay = 0.08,
          .gain = 0.3},
      0);
  return b;
}

Buffer ButtonLong() {  // a two-note chime for a chosen answer or a present
  Buffer b;
  Voice chime{.wave = Wave::Triangle, .vibratoDepth = 0.006, .vibratoRate = 6, .sustain = 0.06, .decay = 0.3,
              .decayCurve = 1.5};
  // Notes takes the voice by value, so chime can be altered and used again for the second layer.
  // That layer is a quiet sine 12 semitones higher: 79 and 84 become 91 and 96.
  Notes(b, chime, {79, 84}, 0.09);
  chime.wave = Wave::Sine;
  chime.gain = 0.35;
  Notes(b, chime, {91, 96}, 0.09);
  return b;
}

// ---- thunder launcher ---------------------------------------------------

void Crack(Buffer& b, double at, double brightness, double length, double gain, std::uint32_t seed) {
  // The burst shared by the three thunder sounds. Its sustain is fixed at 0.01 s, so length sets
  // the decay alone; brightness is the frequency of the noise, above a fixed highpass that keeps
  // the rumble out.
  Mix(b, {.wave = Wave::Noise, .freq = brightness, .sustain = 0.01, .decay = length, .decayCurve = 3,
          .punch = 1.5, .highpass = 500, .gain = gain, .seed = seed},
      at);
}

Buffer ThunderSmall() {  // a sharp crack and a falling zap
  Buffer b;
  Crack(b, 0, 1200, 0.2, 1, 11);
  Mix(b, {.wave = Wave::Saw, .freq = 1800, .slide = -6, .sustain = 0.02, .decay = 0.1, .gain = 0.4}, 0);
  return b;
}

Buffer ThunderMiddle() {  // crack, zap and a short roll of rumble
  Buffer b;
  Crack(b, 0, 1500, 0.3, 1, 12);
  Mix(b, {.wave = Wave::Saw, .freq = 1400, .slide = -5, .sustain = 0.03, .decay = 0.15, .gain = 0.4}, 0);
  // The rumble has its own low, slowly pulsing noise, cut at 500, the same value as the highpass
  // in Crack, so the two fill different ranges.
  Mix(b, {.wave = Wave::Noise, .freq = 300, .attack = 0.02, .sustain = 0.1, .decay = 0.35, .decayCurve = 1.5,
          .tremoloDepth = 0.5, .tremoloRate = 11, .lowpass = 500, .gain = 1.2, .seed = 13},
      0.01);
  return b;
}

Buffer ThunderBig() {  // a double crack, a deep boom and a long rolling rumble
  Buffer b;
  Crack(b, 0, 1500, 0.35, 1, 14);
  // The second crack comes 0.06 s later, duller and weaker than the first. Its own seed keeps it
  // from being heard as a copy.
  Crack(b, 0.06, 1100, 0.3, 0.8, 15);
  Mix(b, {.wave = Wave::Saw, .freq = 1200, .slide = -4, .sustain = 0.04, .decay = 0.2, .gain = 0.4}, 0);
  Mix(b, {.wave = Wave::Sine, .freq = 90, .slide = -2, .sustain = 0.05, .decay = 0.5, .decayCurve = 1.5,
          .punch = 1, .gain = 0.9},
      0);
  // This rumble sets the length of the clip: from 0.02 s it takes 0.03 + 0.2 + 0.9 s, so it fades
  // out at about 1.15 s, well after the cracks and the boom.
  Mix(b, {.wave = Wave::Noise, .freq = 200, .attack = 0.03, .sustain = 0.2, .decay = 0.9, .decayCurve = 2,
          .tremoloDepth = 0.6, .tremoloRate = 7, .lowpass = 350, .gain = 1.6, .seed = 16},
      0.02);
  return b;
}

Buffer Charged() {  // a quick rise that ends in a bell-like "ding"
  Buffer b;
  Mix(b, {.wave = Wave::Square, .freq = 400, .slide = 12, .maxFreq = 1760, .duty = 0.3, .sustain = 0.1,
          .decay = 0.02, .lowpass = 4000, .gain = 0.5},
      0);
  // The bell enters at 0.11 s, just as the rise dies away. Its two partials, 1760 and 2640 Hz, are
  // a fifth apart, and the upper one is quieter and shorter so the lower one is heard as the note.
  Mix(b, {.wave = Wave::Sine, .freq = 1760, .sustain = 0.01, .decay = 0.32, .decayCurve = 2, .punch = 0.5}, 0.11);
  Mix(b, {.wave = Wave::Sine, .freq = 2640, .sustain = 0.01, .decay = 0.2, .decayCurve = 2, .gain = 0.4}, 0.11);
  return b;
}

Buffer PowerCharge() {  // a resonant saw sweeping up while a gauge fills
  Buffer b;
  // Over its 0.8 s the slide of 2.5 climbs two octaves, from 150 to 600 Hz. The square below
  // starts an octave higher with the same slide and the same total length, so the layers stay in
  // tune and end together.
  Mix(b, {.wave = Wave::Saw, .freq = 150, .slide = 2.5, .vibratoDepth = 0.03, .vibratoRate = 12, .attack = 0.05,
          .sustain = 0.65, .decay = 0.1, .lowpass = 600, .lowpassSweep = 2.5, .resonance = 0.7},
      0);
  Mix(b, {.wave = Wave::Square, .freq = 300, .slide = 2.5, .duty = 0.1, .dutySweep = 0.6, .attack = 0.1,
          .sustain = 0.6, .decay = 0.1, .lowpass = 3000, .gain = 0.3},
      0);
  return b;
}

// ---- collect scene ------------------------------------------------------

Buffer MouthMove() {  // two quick bites: "mog-mog"
  Buffer b;
  for (int i = 0; i < 2; ++i) {
    const double at = 0.11 * i;
    // The second bite comes 0.11 s after the first and starts at 230 Hz instead of 260, so the
    // pair sounds chewed and not looped. Its noise follows 0.02 s behind the tone, with a seed of
    // its own.
    Mix(b, {.wave = Wave::Square, .freq = 260.0 - 30 * i, .slide = -3, .duty = 0.4, .sustain = 0.03,
            .decay = 0.05, .lowpass = 1500, .lowpassSweep = -3},
        at);
    Mix(b, {.wave = Wave::Noise, .freq = 800, .sustain = 0.005, .decay = 0.04, .lowpass = 2500, .gain = 0.5,
            .seed = 21u + i},
        at + 0.02);
  }
  return b;
}

Buffer Bound() {  // a springy "boing"
  Buffer b;
  Mix(b, {.wave = Wave::Triangle, .freq = 180, .slide = 1.5, .vibratoDepth = 0.25, .vibratoRate = 18,
          .sustain = 0.05, .decay = 0.3, .decayCurve = 1.3},
      0);
  // An octave above the triangle with identical slide and vibrato; if they differed, the two would
  // drift apart in pitch during the wobble.
  Mix(b, {.wave = Wave::Sine, .freq = 360, .slide = 1.5, .vibratoDepth = 0.25, .vibratoRate = 18, .sustain = 0.03,
          .decay = 0.2, .gain = 0.3},
      0);
  return b;
}

Buffer Digestion() {  // a stomach gurgling: wet rising chirps over a wobbling drone
  Buffer b;
  Mix(b, {.wave = Wave::Square, .freq = 80, .vibratoDepth = 0.1, .vibratoRate = 5, .duty = 0.3, .attack = 0.08,
          .sustain = 0.45, .decay = 0.2, .tremoloDepth = 0.6, .tremoloRate = 7, .lowpass = 600, .gain = 0.4},
      0);
  // The fixed seed makes the chirps come out alike on each render. Values are drawn in the order
  // written inside the braces, so adding, removing or moving a draw changes the chirps after it.
  Rng rng(31);
  double at = 0.02;
  for (int i = 0; i < 11; ++i) {
    Mix(b, {.wave = Wave::Triangle, .freq = rng.Range(180, 450), .slide = rng.Range(2, 4), .attack = 0.004,
            .sustain = 0.01, .decay = rng.Range(0.03, 0.06), .lowpass = 1200, .gain = rng.Range(0.5, 0.9)},
        at);
    // The gaps vary between 0.03 and 0.08 s, so the eleventh chirp starts somewhere from 0.32 to
    // 0.82 s, and the gurgling can outlast the drone's 0.73 s.
    at += rng.Range(0.03, 0.08);
  }
  return b;
}

Buffer PickUp() {  // a classic coin: two quick high notes
  Buffer b;
  // A single voice plays both notes: 988 Hz, then after 0.07 s the factor 1.335 gives about 1319
  // Hz, a fourth higher.
  Mix(b, {.wave = Wave::Square, .freq = NoteHz(83), .arpTime = 0.07, .arpMult = 1.335, .sustain = 0.1,
          .decay = 0.16, .punch = 0.3, .lowpass = 7000},
      0);
  return b;
}

Buffer Alert() {  // a two-tone siren, three cycles
  Buffer b;
  // The tone falls from 880 to 660 Hz after 0.125 s, and repeat starts it over at 0.25 s. A total
  // of 0.755 s therefore holds three cycles; for more, lengthen sustain by 0.25 for each one.
  Mix(b, {.wave = Wave::Square, .freq = 880, .arpTime = 0.125, .arpMult = 0.75, .repeat = 0.25, .attack = 0.005,
          .sustain = 0.7, .decay = 0.05, .lowpass = 3000},
      0);
  Mix(b, {.wave = Wave::Saw, .freq = 440, .arpTime = 0.125, .arpMult = 0.75, .repeat = 0.25, .attack = 0.005,
          .sustain = 0.7, .decay = 0.05, .lowpass = 2000, .gain = 0.4},
      0);
  return b;
}

Buffer Landing() {  // a heavy thud: a falling body tone (with overtones small speakers can play) and dust
  Buffer b;
  Mix(b, {.wave = Wave::Triangle, .freq = 160, .slide = -3, .sustain = 0.02, .decay = 0.18, .decayCurve = 1.5,
          .punch = 1, .lowpass = 900},
      0);
  Mix(b, {.wave = Wave::Noise, .freq = 300, .sustain = 0.01, .decay = 0.08, .lowpass = 1200, .gain = 0.8,
          .seed = 41},
      0);
  return b;
}

Buffer Gear() {  // a ratchet: metal clicks over a low grind
  Buffer b;
  Mix(b, {.wave = Wave::Square, .freq = 70, .duty = 0.3, .sustain = 0.33, .decay = 0.05, .lowpass = 400,
          .gain = 0.25},
      0);
  Rng rng(51);
  for (int i = 0; i < 8; ++i) {
    // Eight clicks 0.045 s apart: the last falls at 0.315 s, still within the 0.33 s sustain of
    // the grind, so the ratchet does not run on alone.
    const double at = 0.045 * i;
    Mix(b, {.wave = Wave::Noise, .freq = 1500, .sustain = 0.003, .decay = 0.025, .decayCurve = 2,
            .highpass = 2000, .gain = 0.8, .seed = 52u + i},
        at);
    Mix(b, {.wave = Wave::Metal, .freq = rng.Range(850, 950), .sustain = 0.002, .decay = 0.03, .decayCurve = 2,
            .highpass = 600, .gain = 0.4},
        at);
  }
  return b;
}

Buffer BiriBiri() {  // an electric buzz: chopped pulse hum and crackling sparks
  Buffer b;
  Mix(b, {.wave = Wave::Square, .freq = 90, .duty = 0.2, .sustain = 0.5, .decay = 0.1, .tremoloDepth = 0.7,
          .tremoloRate = 30, .highpass = 300, .gain = 0.8},
      0);
  Mix(b, {.wave = Wave::Saw, .freq = 180, .vibratoDepth = 0.08, .vibratoRate = 60, .sustain = 0.5, .decay = 0.1,
          .lowpass = 2500, .gain = 0.4},
      0);
  Mix(b, {.wave = Wave::Noise, .freq = 2500, .sustain = 0.5, .decay = 0.1, .tremoloDepth = 0.95,
          .tremoloRate = 23, .highpass = 1500, .gain = 0.6, .seed = 61},
      0);
  Rng rng(62);
  for (int i = 0; i < 9; ++i) {
    // Sparks start at random moments up to 0.55 s and last under 0.02 s, so they end before the
    // 0.6 s hum does and leave the clip's length alone.
    Mix(b, {.wave = Wave::Noise, .freq = 3000, .sustain = 0.002, .decay = 0.015, .highpass = 2500, .gain = 0.9,
            .seed = 63u + i},
        rng.Range(0, 0.55));
  }
  return b;
}

Buffer Exprosion() {  // a blast: falling filtered noise, a boom and crackle
  Buffer b;
  Mix(b, {.wave = Wave::Noise, .freq = 600, .sustain = 0.08, .decay = 0.8, .decayCurve = 2, .punch = 1.5,
          .lowpass = 3000, .lowpassSweep = -2.5, .resonance = 0.2, .seed = 71},
      0);
  Mix(b, {.wave = Wave::Sine, .freq = 110, .slide = -2.5, .sustain = 0.05, .decay = 0.45, .decayCurve = 1.5,
          .punch = 1, .gain = 0.9},
      0);
  // The crackle enters 0.05 s late so that it does not blur the first impact. Its deep, fast
  // tremolo breaks steady noise into separate pops.
  Mix(b, {.wave = Wave::Noise, .freq = 1800, .sustain = 0.1, .decay = 0.4, .decayCurve = 2, .tremoloDepth = 0.9,
          .tremoloRate = 17, .highpass = 1500, .gain = 0.3, .seed = 72},
      0.05);
  return b;
}

Buffer Damage() {  // a hit: a sharp pitch drop with a noise smack
  Buffer b;
  // A slide of -6 over 0.17 s is about one octave, so the tone drops from 500 to roughly 247 Hz.
  Mix(b, {.wave = Wave::Square, .freq = 500, .slide = -6, .sustain = 0.02, .decay = 0.15, .punch = 1}, 0);
  Mix(b, {.wave = Wave::Noise, .freq = 1000, .sustain = 0.01, .decay = 0.1, .decayCurve = 2, .lowpass = 2500,
          .gain = 0.8, .seed = 81},
      0);
  return b;
}

Buffer ItemGet() {  // three rising notes ending on a small bell
  Buffer b;
  Notes(b, {.wave = Wave::Square, .duty = 0.125, .sustain = 0.05, .decay = 0.05, .lowpass = 6000},
        {79, 83, 86}, 0.07, 0, 0.12);
  // The bell falls on the third note: 0.14 = 2 * 0.07. Its start must follow if the step or the
  // number of notes changes.
  Mix(b, {.wave = Wave::Metal, .freq = 1200, .sustain = 0.01, .decay = 0.3, .decayCurve = 2, .highpass = 1500,
          .gain = 0.35},
      0.14);
  return b;
}

Buffer Miss() {  // a deflating "bwuu"
  Buffer b;
  // Over 0.4 s the slide takes off 0.6 octave, from 440 to about 290 Hz. The square an octave
  // below falls at the same rate and ends at the same time.
  Mix(b, {.wave = Wave::Triangle, .freq = 440, .slide = -1.5, .vibratoDepth = 0.03, .vibratoRate = 8,
          .sustain = 0.25, .decay = 0.15},
      0);
  Mix(b, {.wave = Wave::Square, .freq = 220, .slide = -1.5, .sustain = 0.25, .decay = 0.15, .lowpass = 1200,
          .gain = 0.3},
      0);
  return b;
}

Buffer Catapillar() {  // a tank's track: low chopped rumble with clanking links
  Buffer b;
  Mix(b, {.wave = Wave::Square, .freq = 55, .duty = 0.3, .sustain = 0.7, .decay = 0.1, .tremoloDepth = 0.8,
          .tremoloRate = 14, .lowpass = 300},
      0);
  Mix(b, {.wave = Wave::Noise, .freq = 150, .attack = 0.05, .sustain = 0.6, .decay = 0.15, .lowpass = 200,
          .gain = 0.7, .seed = 91},
      0);
  Rng rng(92);
  for (int i = 0; i < 11; ++i) {
    // A clank each 0.07 s is about 14 a second, close to the tremolo rate of 14 on the rumble, so
    // links and engine seem to belong to one machine. Change the two together.
    Mix(b, {.wave = Wave::Metal, .freq = rng.Range(380, 420), .sustain = 0.003, .decay = 0.03, .decayCurve = 2,
            .highpass = 800, .gain = 0.35},
        0.07 * i);
  }
  return b;
}

Buffer Cannon() {  // a heavy boom with a metallic barrel ring
  Buffer b;
  Mix(b, {.wave = Wave::Sine, .freq = 100, .slide = -2.5, .sustain = 0.04, .decay = 0.5, .decayCurve = 2,
          .punch = 2},
      0);
  Mix(b, {.wave = Wave::Noise, .freq = 800, .sustain = 0.02, .decay = 0.4, .decayCurve = 2, .lowpass = 2000,
          .lowpassSweep = -3, .gain = 0.9, .seed = 101},
      0);
  Mix(b, {.wave = Wave::Metal, .freq = 200, .sustain = 0.01, .decay = 0.2, .lowpass = 1500, .gain = 0.3}, 0);
  return b;
}

Buffer Gun() {  // a short "pew-bang"
  Buffer b;
  Mix(b, {.wave = Wave::Noise, .freq = 1500, .sustain = 0.005, .decay = 0.08, .decayCurve = 3, .punch = 1,
          .highpass = 800, .seed = 111},
      0);
  // The slide of -8 takes the tone down about half an octave in 0.065 s, from 900 to some 628 Hz,
  // quick enough to be heard as a "pew" inside the bang.
  Mix(b, {.wave = Wave::Square, .freq = 900, .slide = -8, .sustain = 0.005, .decay = 0.06, .gain = 0.6}, 0);
  return b;
}

Buffer ShieldDown() {  // an energy field collapsing into glass shards
  Buffer b;
  Mix(b, {.wave = Wave::Saw, .freq = 1200, .slide = -3, .vibratoDepth = 0.1, .vibratoRate = 25, .sustain = 0.1,
          .decay = 0.4, .phaserDelay = 0.001, .phaserSweep = 0.02, .gain = 0.6},
      0);
  Mix(b, {.wave = Wave::Noise, .freq = 2500, .sustain = 0.02, .decay = 0.3, .decayCurve = 2, .highpass = 3000,
          .gain = 0.5, .seed = 121},
      0);
  Rng rng(122);
  // The shards start at random within the first 0.25 s, while the falling saw still sounds, so the
  // field seems to break as it collapses.
  for (int i = 0; i < 6; ++i) {
    Mix(b, {.wave = Wave::Metal, .freq = rng.Range(2500, 4500), .sustain = 0.005, .decay = rng.Range(0.1, 0.2),
            .decayCurve = 2, .gain = 0.4},
        rng.Range(0, 0.25));
  }
  return b;
}

Buffer Damage_Voice() {  // a cute pained chirp, "kyu!", with a vocal-like formant
  Buffer b;
  // The pitch rises about 0.6 octave in the first 90 ms, then falls below where it began.
  Mix(b, {.wave = Wave::Square, .freq = 700, .slide = 14, .slideAccel = -160, .vibratoDepth = 0.04,
          .vibratoRate = 28, .duty = 0.35, .attack = 0.01, .sustain = 0.1, .decay = 0.1, .lowpass = 2200,
          .resonance = 0.7},
      0);
  // Follows the square an octave higher with the same slide, acceleration and vibrato. After t
  // seconds the pitch has moved 14t - 80t² octaves: +0.61 at its peak at 0.0875 s, and -0.59 at
  // the end, 0.21 s.
  Mix(b, {.wave = Wave::Sine, .freq = 1400, .slide = 14, .slideAccel = -160, .vibratoDepth = 0.04,
          .vibratoRate = 28, .attack = 0.01, .sustain = 0.1, .decay = 0.1, .gain = 0.3},
      0);
  return b;
}

// ---- main scene ---------------------------------------------------------

Buffer Opening() {  // the lab waking up: a drone opening, a rising sweep, a chord
  Buffer b;
  // Two drones a fifth apart, since 82.5 = 1.5 * 55. Each lasts 2.6 s and lies under the whole
  // clip.
  for (double f : {55.0, 82.5}) {
    Mix(b, {.wave = Wave::Saw, .freq = f, .attack = 1.2, .sustain = 0.9, .decay = 0.5, .lowpass = 150,
            .lowpassSweep = 1.6, .resonance = 0.6, .gain = 0.6},
        0);
  }
  // The sweep lasts 1.8 s, and 1.67 * 1.8 is about three octaves: 200 Hz rises to some 1600 Hz.
  Mix(b, {.wave = Wave::Sine, .freq = 200, .slide = 1.67, .vibratoDepth = 0.01, .vibratoRate = 6, .attack = 0.6,
          .sustain = 1.0, .decay = 0.2, .gain = 0.3},
      0);
  // Starting at 1.2 s with an attack of 0.4 s, the noise is loudest at 1.6 s, the moment the chord
  // and the metal strike come in. Move all of these together.
  Mix(b, {.wave = Wave::Noise, .freq = 1000, .attack = 0.4, .sustain = 0.05, .decay = 0.5, .lowpass = 400,
          .lowpassSweep = 4, .gain = 0.4, .seed = 131},
      1.2);
  for (int midi : {69, 72, 76, 81}) {  // A minor with its ninth on top: hopeful but uneasy
    Mix(b, {.wave = Wave::Square, .freq = NoteHz(midi), .vibratoDepth = 0.004, .vibratoRate = 5, .duty = 0.25,
            .sustain = 0.3, .decay = 0.7, .decayCurve = 1.5, .lowpass = 3500, .phaserDelay = 0.003,
            .phaserSweep = 0.004, .gain = 0.3},
        1.6);
  }
  Mix(b, {.wave = Wave::Metal, .freq = 1400, .sustain = 0.01, .decay = 0.7, .decayCurve = 2, .highpass = 2000,
          .gain = 0.2},
      1.6);
  return b;
}

Buffer MonitorAppear() {  // a screen switching on: static, a rising whine and a "pon"
  Buffer b;
  Mix(b, {.wave = Wave::Noise, .freq = 3000, .sustain = 0.05, .decay = 0.15, .highpass = 1500, .gain = 0.5,
          .seed = 141},
      0);
  Mix(b, {.wave = Wave::Sine, .freq = 3000, .slide = 0.8, .attack = 0.02, .sustain = 0.1, .decay = 0.2,
          .gain = 0.25},
      0);
  // The "pon": 600 Hz doubles to 1200 Hz after 0.05 s. It starts slightly after the static, so its
  // first step is not buried.
  Mix(b, {.wave = Wave::Square, .freq = 600, .arpTime = 0.05, .arpMult = 2, .duty = 0.5, .sustain = 0.08,
          .decay = 0.12, .lowpass = 4000, .gain = 0.7},
      0.04);
  return b;
}

Buffer BukuBuku() {  // a burst of bubbles rising in the tank
  Buffer b;
  Rng rng(151);
  for (int i = 0; i < 10; ++i) {
    Voice v = Bubble(rng.Range(300, 700), rng.Range(0.05, 0.09), rng.Range(0.5, 1));
    // Replaces the rise that Bubble sets, so the bubbles of one burst climb at different rates.
    v.slide = rng.Range(4, 6);
    // The first bubble is pinned to 0, so the burst begins at once; the others fall anywhere in
    // the next 0.7 s, in no particular order.
    Mix(b, v, i == 0 ? 0.0 : rng.Range(0, 0.7));
  }
  return b;
}

Buffer Generate() {  // a body region forming: a shimmering pentatonic climb over a swelling pad
  Buffer b;
  // Twelve notes 0.07 s apart put the last one at 0.77 s, just before the pad leaves its sustain
  // at 0.8 s; the pad's fade then covers the end of the climb.
  Notes(b, {.wave = Wave::Square, .duty = 0.125, .sustain = 0.04, .decay = 0.12, .lowpass = 5000,
            .phaserDelay = 0.002, .phaserSweep = 0.01, .gain = 0.5},
        {60, 62, 64, 67, 69, 72, 74, 76, 79, 81, 84, 86}, 0.07);
  Mix(b, {.wave = Wave::Saw, .freq = NoteHz(48), .vibratoDepth = 0.005, .vibratoRate = 4, .attack = 0.4,
          .sustain = 0.4, .decay = 0.3, .lowpass = 300, .lowpassSweep = 2.5, .gain = 0.5},
      0);
  return b;
}

Buffer EyeFlash() {  // a glint: "kiran"
  Buffer b;
  Mix(b, {.wave = Wave::Sine, .freq = 2093, .vibratoDepth = 0.01, .vibratoRate = 30, .attack = 0.002,
          .sustain = 0.02, .decay = 0.3, .decayCurve = 2},
      0);
  // A fifth above the first tone and 0.04 s later; the small delay makes the glint seem to travel
  // instead of sounding as one chord.
  Mix(b, {.wave = Wave::Sine, .freq = 3136, .vibratoDepth = 0.01, .vibratoRate = 30, .attack = 0.002,
          .sustain = 0.02, .decay = 0.25, .decayCurve = 2, .gain = 0.6},
      0.04);
  Mix(b, {.wave = Wave::Noise, .freq = 3000, .sustain = 0.01, .decay = 0.15, .highpass = 6000, .gain = 0.2,
          .seed = 161},
      0);
  return b;
}

Buffer Put() {  // an item set down: a soft knock
  Buffer b;
  Mix(b, {.wave = Wave::Triangle, .freq = 330, .slide = -2, .sustain = 0.02, .decay = 0.08}, 0);
  Mix(b, {.wave = Wave::Noise, .freq = 700, .sustain = 0.003, .decay = 0.03, .lowpass = 1800, .gain = 0.6,
          .seed = 171},
      0);
  return b;
}

Buffer LoveUp() {  // a sweet rising major arpeggio with a warm vibrato
  Buffer b;
  Notes(b, {.wave = Wave::Sine, .vibratoDepth = 0.01, .vibratoRate = 7, .attack = 0.005, .sustain = 0.05,
            .decay = 0.1},
        {76, 80, 83, 88}, 0.07, 0, 0.2);
  // The same melody 12 semitones lower and softer, with equal step and final sustain so that the
  // two lines move as one.
  Notes(b, {.wave = Wave::Triangle, .vibratoDepth = 0.01, .vibratoRate = 7, .attack = 0.005, .sustain = 0.05,
            .decay = 0.1, .gain = 0.4},
        {64, 68, 71, 76}, 0.07, 0, 0.2);
  return b;
}

Buffer LoveDown() {  // a sad falling "wah-wah-waah"
  Buffer b;
  Notes(b, {.wave = Wave::Square, .slide = -0.4, .vibratoDepth = 0.02, .vibratoRate = 6, .duty = 0.5,
            .attack = 0.01, .sustain = 0.12, .decay = 0.05, .lowpass = 1500},
        {67, 66, 65}, 0.17);
  // The fourth "wah" is written apart from Notes because it falls faster, lasts longer and closes
  // its filter. It takes the next slot, 0.51 = 3 * 0.17, and the next semitone down, 64.
  Mix(b, {.wave = Wave::Square, .freq = NoteHz(64), .slide = -1.5, .vibratoDepth = 0.03, .vibratoRate = 6,
          .attack = 0.01, .sustain = 0.25, .decay = 0.15, .lowpass = 1500, .lowpassSweep = -2},
      0.51);
  return b;
}

Buffer LevelUp() {  // a small fanfare: a triplet run up to a held, vibrating top note
  Buffer b;
  Notes(b, {.wave = Wave::Square, .vibratoDepth = 0.015, .vibratoRate = 8, .sustain = 0.05, .decay = 0.02,
            .lowpass = 5000},
        {72, 76, 79, 84}, 0.07, 0, 0.35);
  // A harmony below the tune: each note is the next lower tone of the same major chord, so 72, 76,
  // 79, 84 is joined by 67, 72, 76, 79.
  Notes(b, {.wave = Wave::Triangle, .vibratoDepth = 0.015, .vibratoRate = 8, .sustain = 0.05, .decay = 0.02,
            .gain = 0.5},
        {67, 72, 76, 79}, 0.07, 0, 0.35);
  // The noise marks the arrival on the held note, at 0.21 = 3 * 0.07.
  Mix(b, {.wave = Wave::Noise, .freq = 1200, .sustain = 0.01, .decay = 0.2, .decayCurve = 2, .highpass = 2000,
          .gain = 0.3, .seed = 181},
      0.21);
  return b;
}

Buffer Bubble_Short() {  // one bubble and a tiny one after it
  Buffer b;
  Mix(b, Bubble(500, 0.065, 1), 0);
  Mix(b, Bubble(820, 0.045, 0.5), 0.06);
  return b;
}

Buffer WatarDrop() {  // a drop hitting water
  Buffer b;
  Drop(b, 0, 1, 1);
  return b;
}

}  // namespace

// Length is shared out as a quarter sustain and three quarters decay, after a 0.002 s attack
// against clicks. The steady rise makes it sound like a bubble: a 500 Hz one of 0.065 s ends near
// 641 Hz.
Voice Bubble(double freq, double length, double gain) {
  return {.wave = Wave::Sine, .freq = freq, .slide = 5.5, .attack = 0.002, .sustain = length * 0.25,
          .decay = length * 0.75, .decayCurve = 1.5, .lowpass = 4000, .gain = gain};
}

// Two parts, a low plop and 0.01 s later a longer, higher ring. Pitch scales both, so 2 gives 700
// and 2400 Hz. loopLength goes to both Mix calls, so the two parts are placed under the same loop
// rule.
void Drop(Buffer& b, double at, double pitch, double gain, std::size_t loopLength) {
  Mix(b, {.wave = Wave::Sine, .freq = 350 * pitch, .slide = 4, .sustain = 0.005, .decay = 0.05, .gain = gain}, at,
      loopLength);
  Mix(b, {.wave = Wave::Sine, .freq = 1200 * pitch, .slide = 3, .sustain = 0.005, .decay = 0.12, .decayCurve = 3,
          .punch = 1, .gain = gain},
      at + 0.01, loopLength);
}

const std::vector<ClipInfo>& Catalogue() {
// Takes the file stem and the recipe from one name, so they cannot disagree; renaming a recipe
// function therefore renames its file.
#define SFX_EFFECT(name) ClipInfo{#name, ClipKind::Effect, &name}
  // Built on the first call and kept for the rest of the program, so references and pointers into
  // it stay valid.
  static const std::vector<ClipInfo> clips = {
      SFX_EFFECT(Talk),         SFX_EFFECT(Button),      SFX_EFFECT(Cancel),        SFX_EFFECT(Upgrade),
      SFX_EFFECT(MenuMove),     SFX_EFFECT(ThunderSmall), SFX_EFFECT(ThunderMiddle), SFX_EFFECT(ThunderBig),
      SFX_EFFECT(MouthMove),    SFX_EFFECT(Bound),       SFX_EFFECT(Digestion),     SFX_EFFECT(PickUp),
      SFX_EFFECT(Alert),        SFX_EFFECT(Landing),     SFX_EFFECT(Gear),          SFX_EFFECT(PowerCharge),
      SFX_EFFECT(BiriBiri),     SFX_EFFECT(Exprosion),   SFX_EFFECT(Damage),        SFX_EFFECT(ButtonLong),
      SFX_EFFECT(Opening),      SFX_EFFECT(MonitorAppear), SFX_EFFECT(BukuBuku),    SFX_EFFECT(Generate),
      SFX_EFFECT(EyeFlash),     SFX_EFFECT(Put),         SFX_EFFECT(LoveUp),        SFX_EFFECT(LoveDown),
      SFX_EFFECT(LevelUp),      SFX_EFFECT(ItemGet),     SFX_EFFECT(Miss),          SFX_EFFECT(Catapillar),
      SFX_EFFECT(Cannon),       SFX_EFFECT(Gun),         SFX_EFFECT(ShieldDown),    SFX_EFFECT(Charged),
      SFX_EFFECT(Damage_Voice), SFX_EFFECT(Bubble_Short), SFX_EFFECT(WatarDrop),
      ClipInfo{"BGM_Normal", ClipKind::Music, &BgmNormal},
      ClipInfo{"BGM_Boss", ClipKind::Music, &BgmBoss},
      ClipInfo{"Ambience_Tank", ClipKind::Ambience, &AmbienceTank},
  };
#undef SFX_EFFECT
  return clips;
}

// Needs the exact stem, with matching case and no extension; an unknown one gives null, which the
// caller must test.
const ClipInfo* FindClip(std::string_view stem) {
  for (const ClipInfo& c : Catalogue()) {
    if (stem == c.stem) return &c;
  }
  return nullptr;
}

Buffer RenderClip(const ClipInfo& clip) {
  Buffer b = clip.recipe();
  switch (clip.kind) {
    case ClipKind::Effect:
      // The order matters. A constant offset would keep quiet tails above the silence threshold,
      // so it goes first; fades follow the trim because the trim decides where the edges are;
      // levelling comes last, as the earlier steps can change the peak.
      DcBlock(b, false);
      // The threshold follows the clip's own peak, at a thousandth of it (-60 dB): a peak of 0.5
      // trims what stays below 0.0005. Loud and quiet recipes are thus cut alike.
      TrimSilence(b, Peak(b) * 1e-3f);
      FadeEdges(b, 0.001, 0.004);
      NormalizePeak(b, kEffectPeakDb);
      break;
    case ClipKind::Music:
      // Music and ambience get no trim and no fades, which would shorten the loop or leave a dip
      // where its end meets its start.
      DcBlock(b, true);
      NormalizeRms(b, kMusicRmsDb, kMusicPeakDb);
      break;
    case ClipKind::Ambience:
      DcBlock(b, true);
      NormalizeRms(b, kAmbienceRmsDb, kAmbiencePeakDb);
      break;
  }
  return b;
}

std::string ClipFileName(const ClipInfo& clip) {
  return std::string(clip.stem) + (IsCompressed(clip.kind) ? ".ogg" : ".wav");
}

bool WriteClip(const std::string& dir, const ClipInfo& clip, std::string& error) {
  const Buffer samples = RenderClip(clip);
  // Stops before any file is touched, so a clip written earlier stays in place.
  if (samples.empty()) {
    error = "the recipe made no sound";
    return false;
  }
  const std::string path = dir + "/" + ClipFileName(clip);
  // The serial number of the stream comes from the stem (FNV-1a), so files stay the same.
  std::uint32_t serial = 2166136261u;
  // The arithmetic wraps at 32 bits, as FNV-1a expects. The cast keeps a char above 127 from being
  // sign-extended and changing the hash.
  for (const char* c = clip.stem; *c; ++c) serial = (serial ^ static_cast<unsigned char>(*c)) * 16777619u;
  const bool written = IsCompressed(clip.kind) ? WriteOgg(path, samples, kLoopOggQuality, serial, error)
                                               : WriteWav(path, ToPcm16(samples), error);
  if (!written) return false;
  // When a clip changes kind, its old file has the other extension and would remain beside the new
  // one. It is removed only after the new file is written, so a failed write loses nothing.
  const std::string other = dir + "/" + clip.stem + (IsCompressed(clip.kind) ? ".wav" : ".ogg");
  std::error_code ec;
  std::filesystem::remove(other, ec);
  // A file that was not there is no error for remove. A real failure returns false even though the
  // new clip has already been written.
  if (ec) {
    error = "cannot remove the old " + other + ": " + ec.message();
    return false;
  }
  return true;
}

}  // namespace sfx
