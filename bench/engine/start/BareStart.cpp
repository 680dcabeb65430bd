// The baseline of the cold start: a bare SDL2 program that opens a 720x1280
// window and renderer and presents once. On stdout it prints the monotonic
// clock (nanoseconds) at the moment the frame was presented.
#include <SDL.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>

int main(int, char**) {
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 720, 1280, 0);
  if (!window) return 1;
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (!renderer) return 1;
  SDL_SetRenderDrawColor(renderer, 20, 26, 46, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  std::printf("%lld\n", static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  std::fflush(stdout);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
