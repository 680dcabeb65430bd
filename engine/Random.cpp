#include "engine/Random.h"

namespace eng {
namespace {
std::mt19937_64& Gen() {
  static std::mt19937_64 gen(0x5eedULL);
  return gen;
}
}  // namespace

void Random::Seed(uint64_t seed) { Gen().seed(seed); }

float Random::Value() {
  // 24 bits of the draw mapped onto [0, 1] with both ends reachable.
  uint64_t bits = Gen()() >> 40;
  return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float a, float b) { return a + (b - a) * Value(); }

int Random::Range(int a, int b) {
  if (b <= a) return a;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
  return static_cast<int>(a + static_cast<int64_t>(Gen()() % span));
}

}  // namespace eng
