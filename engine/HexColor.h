#pragma once
// Reads a colour written "#rrggbb" or "#rrggbbaa" (the form animation clips
// and templates use), as four channels 0..1.
#include <array>
#include <string_view>

namespace eng {

/// False (and `out` unchanged) when `s` is not of that form.
inline bool ParseHexColor(std::string_view s, std::array<float, 4>& out) {
  if (s.size() != 7 && s.size() != 9) return false;
  if (s[0] != '#') return false;
  unsigned v[4] = {0, 0, 0, 255};
  for (size_t i = 0; i * 2 + 1 < s.size(); ++i) {
    unsigned byte = 0;
    for (size_t k = 1 + i * 2; k < 3 + i * 2; ++k) {
      char c = s[k];
      int d = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : (c >= 'A' && c <= 'F') ? c - 'A' + 10 : -1;
      if (d < 0) return false;
      byte = byte * 16 + static_cast<unsigned>(d);
    }
    v[i] = byte;
  }
  for (int i = 0; i < 4; ++i) out[i] = v[i] / 255.0f;
  return true;
}

}  // namespace eng
