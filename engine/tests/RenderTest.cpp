// Display, sprites, camera and world drawing: the SVG cache rasterises once
// per size, missing sprites log once, sidecars give pivot and border, world
// renderers draw in sorting order, the camera converts both ways, and a
// screenshot is a PNG of the frame as drawn, the same as if it had been
// rasterised while it was drawn.
#include <SDL_image.h>
#include <algorithm>
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/tests/AnimAllocationCounter.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/render/Draw.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tests/RenderTestScene.h"

using namespace eng;
using namespace eng::test;

namespace {

// Draws small scenes of solid-colour SVG sprites on a headless 720 x 1280 display, runs whole
// frames and compares pixels read back, the draw list, raster and allocation counts, and log lines
// with what is expected. World positions map to the screen at 100 pixels per unit, so the world
// origin is pixel (360, 640) counted from the bottom left. The sprite root must be set before a
// sprite is looked up by name, so the fixture writes its files first. Tests that compare whole
// frames, or need no display, build their own scene instead of using the fixture.
struct RenderTest : ::testing::Test, SceneFixture {
  // A member of the derived struct, so it is destroyed before the scene in the base but after
  // TearDown: the folder still exists when the sprites are cleared.
  TempDir dir;
  Camera* cam = nullptr;
  void SetUp() override {
    // The display was opened in the base constructor, where an ASSERT cannot be used. Failing here
    // makes gtest skip the test body.
    ASSERT_TRUE(opened);
    WriteSvg(dir.path, "world", "Red", 100, 100, "#ff0000");
    WriteSvg(dir.path, "world", "Green", 100, 100, "#00ff00");
    // The four border values differ, so a mixed-up side would show. The pivot is in fractions of
    // the size, and [0, 0] is the bottom left corner.
    WriteSvg(dir.path, "world", "Blue", 200, 100, "#0000ff", R"({"pivot": [0, 0], "border": [10, 20, 30, 40]})");
    // A second Red on purpose: its white fill tells which of the two a bare "Red" has picked.
    WriteSvg(dir.path, "other", "Red", 50, 50, "#ffffff");
    Sprites::SetRoot(dir.path.string());
    auto* c = GameObject::Create("Main Camera");
    c->tag = "MainCamera";
    // Ten units in front of the sprites' plane at z = 0, which is the depth the camera test
    // expects.
    c->transform().localPosition = {0, 0, -10};
    cam = c->AddComponent<Camera>();
    cam->backgroundColor = Color::Hex(0x000000);
  }
  // Sprites and sorting layers are static state, so what one test sets would carry over into the
  // next.
  void TearDown() override {
    Sprites::Clear();
    SortingLayers::Set({});
  }
  // Puts a sprite object at z 0, named after its sprite, and returns the renderer for further
  // changes. The sprite is resolved here, so an unknown name leaves it null. The order of the
  // calls matters: creation order breaks ties in sorting.
  SpriteRenderer* Put(const char* sprite, Vec2 pos, const char* layer = "Default", int order = 0) {
    auto* o = GameObject::Create(sprite);
    o->transform().localPosition = {pos.x, pos.y, 0};
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->SetSortingLayerName(layer);
    r->sortingOrder = order;
    return r;
  }
};

TEST_F(RenderTest, SpritesAreFoundByNameAndAtlasWithTheirSizePivotAndBorder) {
  Sprite* blue = Sprites::Find("Blue");
  ASSERT_NE(blue, nullptr);
  EXPECT_EQ(blue->size, (Vec2{200, 100})) << "the viewBox is the size in reference pixels";
  // 200 x 100 pixels at 100 pixels per unit make 2 x 1 units.
  EXPECT_EQ(blue->worldSize(), (Vec2{2, 1}));
  EXPECT_EQ(blue->pivot, (Vec2{0, 0})) << "pivot from the sidecar";
  EXPECT_EQ(blue->border[1], 20);
  EXPECT_EQ(blue->border[3], 40);
  EXPECT_EQ(Sprites::Find("Green")->pivot, (Vec2{0.5f, 0.5f})) << "no sidecar: centred";
  EXPECT_EQ(Sprites::Find("Red")->atlas, "other") << "a bare name goes to the first atlas in name order";
  EXPECT_EQ(Sprites::Find("world/Red")->atlas, "world");
  // The two-argument form and the "atlas/name" form must yield the same object, not just equal
  // ones.
  EXPECT_EQ(Sprites::Find("world", "Red"), Sprites::Find("world/Red"));
  ASSERT_NE(Sprites::Atlas("world"), nullptr);
  EXPECT_EQ(Sprites::Atlas("world")->GetSprite("Green"), Sprites::Find("Green"));
}

TEST_F(RenderTest, MissingSpriteLogsOneErrorAndDrawsNothing) {
  // Has to exist before the first lookup, or the single error line would be missed.
  LogCapture log;
  EXPECT_EQ(Sprites::Find("Nope"), nullptr);
  // Asks for the missing name a second time. The renderer stays in the scene with a null sprite,
  // and the frames that follow must cope with it.
  auto* r = Put("Nope", {0, 0});
  EXPECT_EQ(r->sprite, nullptr);
  Frames(3);
  EXPECT_EQ(Sprites::Atlas("nowhere"), nullptr);
  EXPECT_EQ(Sprites::Atlas("nowhere"), nullptr);
  EXPECT_EQ(log.Count("Sprite not found: Nope"), 1) << "one line naming it, however often it is asked for";
  EXPECT_EQ(log.Count("Sprite atlas not found: nowhere"), 1);
  EXPECT_EQ(Pixel(360, 640), 0x000000u) << "nothing drawn";
}

TEST_F(RenderTest, SpriteCacheRasterisesOncePerSize) {
  auto* r = Put("Green", {0, 0});
  Put("Green", {2, 2});  // the same sprite at the same size shares the texture
  Frames(5);
  SpriteCache& cache = display.sprites();
  EXPECT_EQ(cache.rasterCount(), 1);
  EXPECT_EQ(Pixel(360, 640), 0x00ff00u);
  // 100 pixels become 102, close enough to draw from the existing raster.
  r->transform().localScale = {1.02f, 1.02f, 1};
  Frames(2);
  EXPECT_EQ(cache.rasterCount(), 1) << "a slightly larger sprite reuses the raster";
  // 200 pixels now, while the second sprite still needs 100, so both rasters are in use.
  r->transform().localScale = {2, 2, 1};
  Frames(3);
  EXPECT_EQ(cache.rasterCount(), 2) << "twice the size: one new raster";
  r->transform().localScale = {1, 1, 1};
  Frames(3);
  EXPECT_EQ(cache.rasterCount(), 2) << "back to the first size: the first raster again";
}

TEST_F(RenderTest, WorldDrawsBySortingLayerThenOrderThenCreation) {
  SortingLayers::Set({"Back", "Default", "Front"});
  // Created first and with the lowest order, yet expected on top: the layer outranks both. The
  // sprite in Back has order 100 for the same reason, and still comes first in the draw list.
  auto* front = Put("Red", {0, 0}, "Front", -5);
  auto* back = Put("Green", {0, 0}, "Back", 100);
  auto* mid1 = Put("Green", {0, 0}, "Default", 2);
  auto* mid0 = Put("Red", {0, 0}, "Default", 1);
  // Same layer and order as mid1, so only the later creation puts it after mid1.
  auto* mid2 = Put("Green", {0, 0}, "Default", 2);
  Frames();
  std::vector<SpriteRenderer*> want = {back, mid0, mid1, mid2, front};
  EXPECT_EQ(graphics->worldDrawList(), want);
  EXPECT_EQ(Pixel(360, 640), 0xffffffu) << "the front layer's sprite is on top (other/Red is white)";
  front->gameObject()->SetActive(false);
  Frames();
  EXPECT_EQ(Pixel(360, 640), 0x00ff00u) << "then the last created of the highest order";
  LogCapture log;
  // Two renderers ask for the same unknown layer: each falls back to index 0, but the name is
  // logged once.
  mid0->SetSortingLayerName("Nowhere");
  mid1->SetSortingLayerName("Nowhere");
  EXPECT_EQ(mid0->sortingLayerIndex(), 0);
  EXPECT_EQ(log.Count("Unknown sorting layer: Nowhere"), 1);
}

TEST_F(RenderTest, TintMirroringAndPivotPlaceTheSprite) {
  // At scale 1 it covers x 360 to 560 and y 640 to 740, so the first probe at (510, 690) is inside
  // and the second at (310, 690) is left of it.
  auto* blue = Put("Blue", {0, 0});  // pivot at its bottom left, 2 x 1 units
  Frames();
  EXPECT_EQ(Pixel(360 + 150, 640 + 50), 0x0000ffu) << "drawn up and right of its position";
  EXPECT_EQ(Pixel(360 - 50, 640 + 50), 0x000000u);
  // Mirroring about the pivot would move the sprite to x 160 to 360. The pixel at 510 stays blue
  // because flipX keeps the rectangle where it is.
  blue->flipX = true;
  Frames();
  EXPECT_EQ(Pixel(360 + 150, 640 + 50), 0x0000ffu) << "mirrored in its own rectangle";
  // Now the rectangle itself goes to the other side of the pivot, x 160 to 360: 210 is inside and
  // 410 outside.
  blue->transform().localScale = {-1, 1, 1};
  blue->flipX = false;
  Frames();
  EXPECT_EQ(Pixel(360 - 150, 640 + 50), 0x0000ffu) << "a negative scale mirrors about the pivot";
  EXPECT_EQ(Pixel(360 + 50, 640 + 50), 0x000000u);
  // Blue 255 at half alpha over black gives 127.5, which rounds to 128, or 0x80.
  blue->color = {1, 1, 1, 0.5f};
  Frames();
  EXPECT_EQ(Pixel(360 - 150, 640 + 50), 0x000080u) << "half-transparent over black";
}

TEST_F(RenderTest, CameraConvertsWorldAndScreenBothWaysAndShakeSettles) {
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 100);
  // x is 360 + 1 * 100 = 460, y is 640 - 2 * 100 = 440, and the depth is 0 - (-10) = 10.
  Vec3 s = cam->WorldToScreenPoint({1, -2, 0});
  EXPECT_EQ(s, (Vec3{460, 440, 10})) << "z is the distance in front of the camera";
  EXPECT_EQ(cam->ScreenToWorldPoint(s), (Vec3{1, -2, 0}));
  cam->transform().localPosition = {3, 1, -10};
  // The centre of the screen shows the point the camera stands at, and depth 10 from z -10 leads
  // back to z 0.
  EXPECT_EQ(cam->ScreenToWorldPoint({360, 640, 10}), (Vec3{3, 1, 0}));
  Screen::SetSize(600, 1300);
  // The height in view is 1280 / 100 = 12.8 units, so 1300 pixels give 101.5625 per unit. The
  // width has no part in it.
  EXPECT_FLOAT_EQ(cam->PixelsPerUnit(), 1300 / 12.8f) << "the view height is fixed; a taller screen scales up";
  Vec3 back = cam->ScreenToWorldPoint(cam->WorldToScreenPoint({-1.5f, 4, 2}));
  EXPECT_NEAR(back.x, -1.5f, 1e-4);
  EXPECT_NEAR(back.y, 4, 1e-4);
  EXPECT_NEAR(back.z, 2, 1e-4);
  // Back to the display's own size before frames are run again.
  Screen::SetSize(720, 1280);

  cam->Shake(0.3f, 0.5f);
  Frames(5);
  EXPECT_TRUE(cam->IsShaking());
  EXPECT_GT(cam->shakeOffset.Length(), 0);
  // An offset of up to 0.3 on both axes has a length of at most 0.3 * 1.4142, just under this
  // bound.
  EXPECT_LE(cam->shakeOffset.Length(), 0.3f * 1.42f);
  // With the five before, 35 frames of 1/60 s make about 0.58 s, past the 0.5 passed to Shake.
  Frames(30);
  EXPECT_FALSE(cam->IsShaking());
  EXPECT_EQ(cam->shakeOffset, (Vec2{0, 0})) << "the view comes back to rest";
  EXPECT_EQ(Camera::main(), cam);
}

TEST_F(RenderTest, ScreenshotWritesThePngOfTheFrame) {
  // Red, green and blue all differ, so swapped channels would not pass.
  cam->backgroundColor = Color::Hex(0x141a2e);
  Put("Green", {-2, 3});
  Frames();
  std::string path = (dir.path / "shot.png").string();
  ASSERT_TRUE(display.Screenshot(path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  // Whatever layout the PNG loads with, this gives one Uint32 per pixel as 0xAARRGGBB, which the
  // comparisons below rely on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(s);
  ASSERT_NE(rgba, nullptr);
  EXPECT_EQ(rgba->w, 720);
  EXPECT_EQ(rgba->h, 1280);
  // Rows run from the top here, unlike in Pixel(). The pitch is in bytes and may include padding,
  // so the row step comes from it and not from the width.
  auto at = [&](int x, int yDown) { return static_cast<Uint32*>(rgba->pixels)[yDown * (rgba->pitch / 4) + x]; };
  EXPECT_EQ(at(10, 10), 0xff141a2eu) << "background, opaque";
  EXPECT_EQ(at(160, 340), 0xff00ff00u) << "the sprite at (-2, 3): 200 px left, 300 px up of the centre";
  SDL_FreeSurface(rgba);

  LogCapture log;
  EXPECT_FALSE(display.Screenshot((dir.path / "no/such/dir/shot.png").string()));
  EXPECT_TRUE(log.Contains("Screenshot failed")) << "a failed write is an error line, not a success";
}

TEST_F(RenderTest, AnIdleFrameAllocatesNothing) {
  // A 6 by 5 grid from (-3, -2) to (2, 2) with two sprites and three sorting orders, so the frame
  // has real sorting to do.
  for (int i = 0; i < 30; ++i) Put(i % 2 ? "Red" : "Green", {float(i % 6) - 3, float(i / 6) - 2}, "Default", i % 3);
  GameObject* canvas = MakeCanvas();
  auto* view = MakeRect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {400, 300});
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  auto* content = MakeRect("Content", view->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  content->gameObject()->AddComponent<VerticalLayoutGroup>()->fitContentHeight = true;
  scroll->content = content;
  // Eight rows of height 80 add up to 640, more than the 300 of the view, so the scroll view has
  // content beyond its edge.
  for (int i = 0; i < 8; ++i) {
    auto* b = MakeButton("Row", content->gameObject(), {0, 0}, {100, 80});
    auto* t = MakeRect("Label", b->gameObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    t->gameObject()->AddComponent<Text>()->SetText("ボタンのラベル、その" + std::to_string(i));
  }
  // Rasters, glyphs, layout and buffers may allocate while they are first built. These frames get
  // that over with, and the two after the pointer move do the same for input.
  Frames(5);
  Input::InjectPointerMove({10, 10});
  Frames(2);
  // Must come after the warm-up frames, so that only the ten idle frames below are counted.
  AllocationCounter count;
  Frames(10);
  EXPECT_EQ(count.count(), 0u) << "sprites, texts, buttons and a scroll view at rest";
}

// One frame of turned, tinted, mirrored and sliced sprites, a radial fill, a
// clipped scroll view and texts. Returns the frame's pixels: read in the
// Render stage right after drawing (`eager`), or else after the frame ended,
// when the sprites and texts it drew have been destroyed.
std::vector<Uint32> DrawAndRead(bool headless, bool eager) {
  // The scene is local, so its engine and display are gone before the next call creates others.
  SceneFixture s(360, 640, headless);
  TempDir dir;
  WriteSvg(dir.path, "world", "Red", 100, 100, "#ff0000");
  WriteSvg(dir.path, "world", "Blue", 200, 100, "#0000ff", R"({"border": [10, 20, 30, 40]})");
  Sprites::SetRoot(dir.path.string());
  auto* c = GameObject::Create("Main Camera");
  c->tag = "MainCamera";
  c->transform().localPosition = {0, 0, -10};
  c->AddComponent<Camera>()->backgroundColor = Color::Hex(0x141a2e);
  // The sprites and labels that the late read destroys before it looks at the frame. The gauge and
  // the scroll view are not among them.
  std::vector<GameObject*> doomed;
  auto put = [&](const char* sprite, Vec2 pos, float degrees, Color tint, bool flip) {
    auto* o = GameObject::Create(sprite);
    o->transform().localPosition = {pos.x, pos.y, 0};
    o->transform().localRotation = degrees;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetSprite(sprite);
    r->color = tint;
    r->flipX = flip;
    doomed.push_back(o);
    return r;
  };
  put("Red", {-1, 1}, 30, {1, 1, 1, 1}, false);
  put("Red", {0.5f, 1.5f}, -50, {0.4f, 1, 0.6f, 0.7f}, true);
  auto* sliced = put("Blue", {0, -1}, 0, {1, 0.8f, 0.8f, 0.9f}, false);
  // Slicing needs the border from the sidecar. The size then replaces the sprite's own 2 x 1
  // units.
  sliced->drawMode = SpriteRenderer::DrawMode::Sliced;
  sliced->size = {2.5f, 1.2f};
  GameObject* canvas = s.MakeCanvas();
  auto* gauge = SceneFixture::MakeImage("Gauge", canvas, {-80, 200}, {120, 120}, Color::Hex(0xf29bb0));
  gauge->type = Image::Type::Filled;
  gauge->fillMethod = Image::FillMethod::Radial360;
  // 0.65 of a full turn is 234 degrees, so the edge of the fill is slanted.
  gauge->SetFillAmount(0.65f);
  auto* view = SceneFixture::MakeRect("View", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {60, -150},
                                      {200, 120});
  view->gameObject()->AddComponent<ScrollRect>();
  for (int i = 0; i < 3; ++i) {
    // The tops lie 0, 50 and 100 below the top of the view and each label is 80 high, so the last
    // one reaches down to 180 and is cut at the view's 120.
    auto* t = SceneFixture::MakeRect("Label", view->gameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, -50.f * i},
                                     {0, 80});
    auto* text = t->gameObject()->AddComponent<Text>();
    text->SetText("はみ出す長いラベルの行、その" + std::to_string(i));
    text->outlineWidth = i == 1 ? 2.f : 0.f;
    doomed.push_back(t->gameObject());
  }
  // One Uint32 per pixel without padding, which is why the reads below pass a pitch of 360 * 4
  // bytes.
  std::vector<Uint32> px(size_t(360 * 640));
  if (eager) {
    // The hook writes into the local px by reference. That holds because the engine is local too
    // and runs no frame after this function returns.
    s.engine.AddHook(Stage::Render, [&] { s.display.ReadPixels(nullptr, px.data(), 360 * 4); });
  } else {
    // Destroyed during the frame they are drawn in: gone once it ends.
    s.engine.AddHook(Stage::Layout, [&] {
      for (auto* o : doomed) GameObject::Destroy(o);
      // The pointers are dangling once their objects are destroyed, so they are dropped at once.
      doomed.clear();
    });
  }
  s.Frames();
  if (!eager) {
    // Checked before the read, so the pixels cannot come from objects that are still alive.
    EXPECT_TRUE(SpriteRenderer::all().empty()) << "the drawn objects are gone";
    EXPECT_TRUE(s.display.ReadPixels(nullptr, px.data(), 360 * 4));
  }
  // The sprite root lies in a folder that is deleted on return, so the sprites loaded from it are
  // let go first.
  Sprites::Clear();
  return px;
}

TEST(RenderFrameTest, TheFrameReadLaterIsTheFrameAsDrawn) {
  std::vector<Uint32> drawn = DrawAndRead(true, true);
  // Guards against comparing empty frames, which would all be equal. The first pixel is a corner
  // that shows only background, and over 10000 of the 230400 must differ from it.
  EXPECT_GT(std::count_if(drawn.begin(), drawn.end(), [&](Uint32 p) { return p != drawn[0]; }), 10000)
      << "sprites, the gauge and texts cover the background";
  for (bool headless : {true, false}) {
    std::vector<Uint32> later = DrawAndRead(headless, false);
    size_t differing = 0;
    // Each comparison adds 0 or 1, so the sum is the number of pixels that differ.
    for (size_t i = 0; i < drawn.size(); ++i) differing += drawn[i] != later[i];
    EXPECT_EQ(differing, 0u) << (headless ? "headless" : "windowed, presented first");
  }
}

TEST_F(RenderTest, ReadsSeeEveryDrawSoFarAndNoFrameOfAnotherSize) {
  cam->backgroundColor = Color::Hex(0x000000);
  Frames();
  EXPECT_EQ(Pixel(360, 640), 0x000000u);
  // A read in the middle of the next frame, then more drawing: the later read sees all of it.
  display.BeginFrame(Color::Hex(0x202020));
  EXPECT_EQ(Pixel(360, 640), 0x202020u);
  // Covers x 300 to 400 and y 600 to 700, and so the pixel that was just read as grey.
  Painter(display.frame(), 720, 1280).Fill({300, 600, 100, 100}, Color::Hex(0x00ff00));
  EXPECT_EQ(Pixel(360, 640), 0x00ff00u);
  display.Resize(360, 640);
  // The centre at the new size: neither the grey nor the green of the old frame may show up there.
  EXPECT_EQ(Pixel(180, 320), 0x000000u) << "a frame drawn for the old size is not shown at the new one";
}

TEST(RenderDisplayTest, NothingIsDrawnWithoutADisplayButTheFrameLoopRuns) {
  Engine engine;
  // Declared after the engine it is attached to, so it is destroyed first, the same order
  // SceneFixture keeps by resetting its graphics.
  Graphics g(engine, nullptr);
  auto* o = GameObject::Create("S");
  o->AddComponent<SpriteRenderer>();
  o->AddComponent<Camera>();
  for (int i = 0; i < 3; ++i) engine.Frame(1.0f / 60);
  EXPECT_TRUE(g.worldDrawList().empty());
}

}  // namespace
