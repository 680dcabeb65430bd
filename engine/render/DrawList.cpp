/*
 * Records renderer calls as ops and replays them in order on an SDL renderer. Vertices and indices
 * of all geometry share two arrays, and each geometry op holds offsets and counts into them.
 * Playing changes nothing in the list, so it can be repeated until Clear empties ops and arrays
 * together. Playback starts and ends with no clip and with blending on, whatever the renderer had
 * before.
 */
#include "engine/render/DrawList.h"

namespace eng {

void DrawList::Clear() {
  ops_.clear();
  verts_.clear();
  indices_.clear();
}

void DrawList::ClearTo(SDL_Color c) {
  Op op{Kind::Clear};
  op.color = c;
  ops_.push_back(op);
}

void DrawList::FillRect(const SDL_FRect& dst, SDL_Color c) {
  Op op{Kind::Fill};
  op.dst = dst;
  op.color = c;
  ops_.push_back(op);
}

void DrawList::Copy(SDL_Texture* tex, const SDL_Rect* src, const SDL_FRect& dst, SDL_Color c, double angle,
                    SDL_FPoint center, SDL_RendererFlip flip) {
  if (!tex) return;
  Op op{angle == 0 && flip == SDL_FLIP_NONE ? Kind::Copy : Kind::CopyEx};
  op.tex = tex;
  // The region is copied with a flag beside it, since the caller's pointer may be gone by the time
  // of Play.
  op.hasSrc = src != nullptr;
  if (src) op.src = *src;
  op.dst = dst;
  op.color = c;
  op.angle = angle;
  op.center = center;
  op.flip = flip;
  ops_.push_back(op);
}

void DrawList::Geometry(SDL_Texture* tex, const SDL_Vertex* verts, int nverts, const int* indices, int nindices) {
  if (nverts <= 0) return;
  Op op{Kind::Geometry};
  op.tex = tex;
  // Offsets rather than pointers, because later inserts may move the arrays. After an op with 4
  // vertices and 6 indices, the next starts at first 4 and firstIndex 6. Its indices still count
  // from its own first vertex, as Play passes the vertex pointer already shifted.
  op.first = int(verts_.size());
  op.count = nverts;
  op.firstIndex = int(indices_.size());
  op.indexCount = indices ? nindices : 0;
  verts_.insert(verts_.end(), verts, verts + nverts);
  if (indices) indices_.insert(indices_.end(), indices, indices + nindices);
  ops_.push_back(op);
}

void DrawList::SetClip(const SDL_Rect* clip) {
  Op op{clip ? Kind::Clip : Kind::NoClip};
  if (clip) op.src = *clip;
  ops_.push_back(op);
}

void DrawList::Play(SDL_Renderer* r) const {
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
  for (const Op& op : ops_) {
    switch (op.kind) {
      case Kind::Clear:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderClear(r);
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        break;
      case Kind::Fill:
        SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(r, op.color.r, op.color.g, op.color.b, op.color.a);
        SDL_RenderFillRectF(r, &op.dst);
        break;
      case Kind::Copy:
      case Kind::CopyEx:
        // The tint belongs to the texture and outlasts the call, so every copy sets it again.
        SDL_SetTextureColorMod(op.tex, op.color.r, op.color.g, op.color.b);
        SDL_SetTextureAlphaMod(op.tex, op.color.a);
        if (op.kind == Kind::Copy) {
          SDL_RenderCopyF(r, op.tex, op.hasSrc ? &op.src : nullptr, &op.dst);
        } else {
          SDL_RenderCopyExF(r, op.tex, op.hasSrc ? &op.src : nullptr, &op.dst, op.angle, &op.center, op.flip);
        }
        break;
      case Kind::Geometry:
        if (op.tex) {
          // Undoes the tint of an earlier copy of this texture, which would otherwise multiply the
          // vertex colours.
          SDL_SetTextureColorMod(op.tex, 255, 255, 255);
          SDL_SetTextureAlphaMod(op.tex, 255);
        }
        SDL_RenderGeometry(r, op.tex, verts_.data() + op.first, op.count,
                           op.indexCount ? indices_.data() + op.firstIndex : nullptr, op.indexCount);
        break;
      case Kind::Clip:
        SDL_RenderSetClipRect(r, &op.src);
        break;
      case Kind::NoClip:
        SDL_RenderSetClipRect(r, nullptr);
        break;
    }
  }
  SDL_RenderSetClipRect(r, nullptr);
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_BLEND);
}

}  // namespace eng
