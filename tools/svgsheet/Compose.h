#pragma once
// Screen mock-ups: a small layout file places sprites on a phone-sized
// picture, world sprites through an orthographic camera (100 sprite pixels
// per world unit, as the game draws them) and interface sprites in canvas
// pixels of the 720x1280 reference screen, 9-sliced when their sidecar says so.
//
// Layout lines ('#' starts a comment):
//   size W H                      output size in pixels (default 720 1280)
//   background #rrggbb
//   camera ORTHO                  half the visible world height in units (default 1.6)
//   root DIR                      sprite root, relative to the layout file
//   world ATLAS/NAME X Y [scale=S] [tint=#rrggbb] [alpha=A] [flip] [fill=F]
//   ui ATLAS/NAME CX CY W H [tint=#rrggbb] [alpha=A] [fill=F]
//   rect X Y W H #rrggbb [alpha=A]
//   text X Y W SIZE #rrggbb the rest of the line is the text
#include <ostream>
#include <string>

namespace svgsheet {

/// Draws the layout and writes it as PNG; problems go to `errors`. Returns false on any problem.
bool ComposeLayout(const std::string& layoutPath, const std::string& outPng, std::ostream& errors);

}  // namespace svgsheet
