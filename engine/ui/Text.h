#pragma once
// A UI text: UTF-8, wrapped inside its rectangle with the Japanese
// line-breaking rules of TextLayout, aligned, optionally outlined. The
// glyphs are rendered white into a texture and tinted when drawn, so a
// colour change (or a fade) costs nothing; the texture is rebuilt only when
// the text, the font or its size, the alignment, the spacing, the outline
// width or the wrapping width changes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Display.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace eng {

class Text : public Graphic {
 public:
  enum class Anchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft,
                      LowerCenter, LowerRight };

  const std::string& text() const { return text_; }
  void SetText(std::string_view t);

  /// Size of the font in canvas units (reference pixels).
  int fontSize = 28;
  Anchor alignment = Anchor::UpperLeft;
  /// Multiplier of the font's line height.
  float lineSpacing = 1;
  /// Wrap at the rectangle's width; otherwise lines break only at newlines.
  bool wrap = true;
  /// An outline of outlineWidth canvas units around the glyphs (0: none).
  float outlineWidth = 0;
  Color outlineColor{0, 0, 0, 1};
  /// Font file; empty uses the default font (Fonts::DefaultPath).
  std::string fontPath;

  /// Times the texture has been rebuilt.
  long renderCount() const { return renderCount_; }
  /// Lines of the last rebuild (byte ranges into text()).
  const std::vector<TextLine>& lines() const { return lines_; }
  /// Size of the rendered block in canvas units (after the last rebuild).
  Vec2 renderedSize() const { return renderedSize_; }
  /// Rebuilds now if needed, for `canvasScale` screen pixels per unit (drawing does this).
  void Refresh(float canvasScale);

  void Draw(UIDrawContext& ctx) override;

 private:
  struct Key {
    int px = 0, outlinePx = 0, wrapPx = 0, align = 0;
    float spacing = 0;
    bool operator==(const Key&) const = default;
  };
  std::string text_;
  bool textChanged_ = true;
  Key key_;
  std::string keyFont_;
  bool hadTexture_ = false;
  Texture glyphs_, outline_;
  std::vector<TextLine> lines_;
  std::string scratch_;
  Vec2 renderedSize_;
  float renderedScale_ = 1;
  long renderCount_ = 0;
};

}  // namespace eng
