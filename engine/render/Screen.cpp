/*
 * Holds the process-wide frame size, at least 1 by 1, and an optional safe area.
 */
#include "engine/render/Screen.h"

namespace eng {
namespace {
int g_width = 720;
int g_height = 1280;
bool g_hasSafeArea = false;
Rect g_safeArea;
}  // namespace

int Screen::width() { return g_width; }
int Screen::height() { return g_height; }
void Screen::SetSize(int w, int h) {
  g_width = w > 0 ? w : 1;
  g_height = h > 0 ? h : 1;
}
Rect Screen::safeArea() {
  // Computed from the current size, so it follows resizes; an area set explicitly stays as given.
  if (!g_hasSafeArea) return {0, 0, float(g_width), float(g_height)};
  return g_safeArea;
}
void Screen::SetSafeArea(const Rect& r) {
  g_safeArea = r;
  g_hasSafeArea = true;
}
void Screen::ClearSafeArea() { g_hasSafeArea = false; }

}  // namespace eng
