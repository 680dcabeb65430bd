#pragma once
// The game's one random source. Draw rules: a float drawn between a and b may
// be a or b; an integer drawn between a and b may be a but never b.
#include <cstdint>
#include <random>

namespace eng {

class Random {
 public:
  /// Reseeds the source; the same seed gives the same sequence of draws.
  static void Seed(uint64_t seed);
  /// A float in [a, b] (both ends included).
  static float Range(float a, float b);
  /// An integer in [a, b) (b excluded); returns a when b <= a.
  static int Range(int a, int b);
  /// A float in [0, 1].
  static float Value();
};

}  // namespace eng
