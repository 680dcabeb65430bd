#pragma once
// A frame's drawing as a list of renderer calls, kept so the frame can be
// rasterised later, as many times as needed, always to the same pixels: the
// display records every frame into one, carries it out onto the window when
// it presents, and into its frame target only when something reads the frame
// (a screenshot, a pixel read). See README.md in this folder for why.
//
// Each call carries the state it needs (colours, tints, blending), so playing
// the list back does exactly what issuing the calls then would have done.
// The textures it names must stay alive until the list is cleared: the
// display defers destroying textures while it holds a recorded frame.
#include <SDL.h>

#include <vector>

namespace eng {

class DrawList {
 public:
  /// Empties the list (keeping its storage, so a frame allocates nothing once warm).
  void Clear();
  bool empty() const { return ops_.empty(); }
  size_t size() const { return ops_.size(); }

  /// The whole target set to an opaque colour (no blending).
  void ClearTo(SDL_Color c);
  /// A blended solid rectangle.
  void FillRect(const SDL_FRect& dst, SDL_Color c);
  /// A texture region (null src: all of it) into dst, tinted by c, turned by
  /// `angle` degrees clockwise about `center` and flipped when asked.
  void Copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color c, double angle = 0,
            SDL_FPoint center = {0, 0}, SDL_RendererFlip flip = SDL_FLIP_NONE);
  /// Textured (or, with a null texture, coloured) triangles; the texture untinted.
  void Geometry(SDL_Texture* tex, const SDL_Vertex* verts, int nverts, const int* indices, int nindices);
  /// Limits the calls that follow to a rectangle; null removes the limit.
  void SetClip(const SDL_Rect* clip);

  /// Issues every call on `r`, into its current target, and leaves no clip set.
  void Play(SDL_Renderer* r) const;

 private:
  enum class Kind : unsigned char { Clear, Fill, Copy, CopyEx, Geometry, Clip, NoClip };
  struct Op {
    Kind kind;
    bool hasSrc = false;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    SDL_Color color{};
    SDL_Texture* tex = nullptr;
    SDL_Rect src{};
    SDL_FRect dst{};
    SDL_FPoint center{};
    double angle = 0;
    int first = 0, count = 0;          // Geometry: vertices
    int firstIndex = 0, indexCount = 0;  // Geometry: indices
  };
  std::vector<Op> ops_;
  std::vector<SDL_Vertex> verts_;
  std::vector<int> indices_;
};

}  // namespace eng
