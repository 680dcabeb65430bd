// Templates as data: a prepared tree is copied with its fields, references,
// bodies and colliders, nested copies and overrides; every kind of mistake
// in a file is reported where it is and leaves the template empty; files are
// read once, when prepared, never by a copy.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/TemplateLibrary.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

// A game component with one field of every kind a template can set.
struct Widget : Component {
  float speed = 0;
  int count = 0;
  bool on = false;
  std::string label;
  Vec2 offset;
  Color tint;
  // References come in three forms: a Ref to a component, a raw component pointer and a raw object
  // pointer. Each must end up inside the copy it belongs to.
  Ref<Text> caption;
  // Stays null when the component that a template names exists but is not an Image.
  Image* frame = nullptr;
  GameObject* target = nullptr;
  // A handle to another template, named by a string in the file. It may be the very template being
  // read.
  Template spawn;
  // Counts the calls to Show, so a test can tell one call per copy from none or several.
  int shown = 0;
  void Show() { ++shown; }
};

// gtest builds a new fixture for each test, so every test gets its own engine and template
// library. The sprite, animation and template roots are static and outlive it.
class TemplateTest : public ::testing::Test {
 protected:
  // Widget has to be registered before anything is parsed, since a component type the library does
  // not know is an error.
  void SetUp() override {
    Log::SetEchoToStderr(false);
    // The game's own assets: the templates below name sprites and a controller that must really
    // exist there.
    Sprites::SetRoot(BRAINLAB_ASSET_DIR "/sprites");
    AnimationLibrary::SetRoot(BRAINLAB_ASSET_DIR "/animations");
    // Ties each JSON key to a member, whose type decides which values are accepted. "show" is tied
    // to a method instead, so setting it in a template makes a call.
    engine.templates()
        .types()
        .Add<Widget>("Widget")
        .Field("speed", &Widget::speed)
        .Field("count", &Widget::count)
        .Field("on", &Widget::on)
        .Field("label", &Widget::label)
        .Field("offset", &Widget::offset)
        .Field("tint", &Widget::tint)
        .Field("caption", &Widget::caption)
        .Field("frame", &Widget::frame)
        .Field("target", &Widget::target)
        .Field("spawn", &Widget::spawn)
        .Call("show", &Widget::Show);
  }
  // Prepares a template from text instead of a file. The name matters: other templates refer to it
  // by that name, and error lines begin their location with it.
  Template Parse(const std::string& name, const std::string& text) { return engine.templates().Parse(name, text); }

  Engine engine;
};

// Sets every registered field once. Reference paths start at the object that holds the component,
// and an empty path is that object itself. The Widget stands before the children it points to, so
// its references can be resolved only when the whole tree is known.
const char* const kPanel = R"({
  "name": "Panel",
  "components": [
    {"RectTransform": {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}},
    {"Image": {"sprite": "ui/Panel", "color": "#ff000080", "type": "Simple"}},
    {"Widget": {"speed": 2.5, "count": 3, "on": true, "label": "hello", "offset": [1, 2], "tint": [0, 1, 0],
                "caption": {"object": "Body/Caption"}, "frame": {"object": "", "component": "Image"},
                "target": {"object": "Body"}, "spawn": "test/Panel", "show": true}}
  ],
  "children": [
    {"name": "Body", "position": [0, 5], "rotation": 90, "scale": [2, 2], "tag": "Ground", "layer": 3,
     "components": [{"RectTransform": {"position": [10, 20], "size": [300, 40]}}],
     "children": [
       {"name": "Caption", "components": [{"Text": {"text": "やあ", "fontSize": 30, "alignment": "MiddleCenter"}}]},
       {"name": "Hidden", "active": false}
     ]}
  ]
})";

TEST_F(TemplateTest, ACopyHasTheTreeItsFieldsAndReferencesIntoItself) {
  // Captures from before the parse, so a failure can show its first line and the end of the test
  // can check the whole run for errors.
  LogCapture log;
  Template t = Parse("test/Panel", kPanel);
  ASSERT_TRUE(t) << (log.Lines().empty() ? "" : log.Lines().front());
  auto* canvas = GameObject::Create("Canvas");
  // Taken after preparing, so any later increase could only come from the copies.
  const long reads = engine.templates().fileReads();
  GameObject* one = t.Instantiate(canvas);
  // The second copy is what gives the reference checks their meaning: a pointer into the wrong
  // copy, or into the prepared template, would differ from the first copy's own objects.
  GameObject* two = t.Instantiate(canvas);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(engine.templates().fileReads(), reads) << "a copy reads no file";
  EXPECT_EQ(canvas->ChildCount(), 2u);
  EXPECT_NE(one->FindPath("Body/Caption"), two->FindPath("Body/Caption"));

  auto* w = one->GetComponent<Widget>();
  ASSERT_NE(w, nullptr);
  EXPECT_FLOAT_EQ(w->speed, 2.5f);
  EXPECT_EQ(w->count, 3);
  EXPECT_TRUE(w->on);
  EXPECT_EQ(w->label, "hello");
  EXPECT_EQ(w->offset, (Vec2{1, 2}));
  // The file gives three numbers for the tint, and alpha then defaults to 1.
  EXPECT_EQ(w->tint, (Color{0, 1, 0, 1}));
  // Called once for this copy. Making the second copy does not add to it.
  EXPECT_EQ(w->shown, 1);
  EXPECT_EQ(w->caption.get(), one->FindPath("Body/Caption")->GetComponent<Text>()) << "its own copy's text";
  EXPECT_EQ(w->frame, one->GetComponent<Image>());
  EXPECT_EQ(w->target, one->FindPath("Body"));
  // Naming itself as a value is fine because nothing is built from it here. Using itself as a
  // nested "template" would never end and is reported as an error.
  EXPECT_TRUE(w->spawn == t) << "a template may name itself";

  auto* img = one->GetComponent<Image>();
  EXPECT_EQ(img->sprite, Sprites::Find("ui", "Panel"));
  EXPECT_EQ(img->type, Image::Type::Simple) << "\"type\" wins over the slicing of a bordered sprite";
  // The last two digits of "#ff000080" are the alpha: 0x80 is 128, so 128 / 255.
  EXPECT_EQ(img->color, (Color{1, 0, 0, 128 / 255.f}));
  GameObject* body = one->FindPath("Body");
  EXPECT_EQ(body->tag, "Ground");
  EXPECT_EQ(body->layer, 3);
  EXPECT_FLOAT_EQ(body->transform().localRotation, 90);
  EXPECT_EQ(body->transform().localScale, (Vec3{2, 2, 0}));
  EXPECT_EQ(body->GetComponent<RectTransform>()->anchoredPosition(), (Vec2{10, 20}));
  EXPECT_EQ(body->GetComponent<RectTransform>()->sizeDelta, (Vec2{300, 40}));
  auto* text = one->FindPath("Body/Caption")->GetComponent<Text>();
  EXPECT_EQ(text->text(), "やあ");
  EXPECT_EQ(text->fontSize, 30);
  EXPECT_EQ(text->alignment, Text::Anchor::MiddleCenter);
  EXPECT_FALSE(one->FindPath("Body")->FindDescendant("Hidden")->activeSelf());
  // With a start position of 0, rfind matches only at the beginning, so this tests for the prefix
  // "E " of error lines and not for one further along.
  for (const auto& line : log.Lines()) EXPECT_NE(line.rfind("E ", 0), 0u) << line;
}

TEST_F(TemplateTest, BodiesAndCollidersAreMadeFromTheirDefinitions) {
  // Two colliders of different shapes and a body on one object. The layer and position belong to
  // the root, so a copy made without a parent must have them too.
  Template t = Parse("test/Crate", R"({
    "name": "Crate", "layer": 8, "position": [1, 2],
    "body": {"type": "Kinematic", "mass": 3, "gravityScale": 0, "drag": 0.5, "constraints": ["FreezeRotation"]},
    "colliders": [
      {"shape": "Box", "size": [0.5, 0.25], "offset": [0, 0.1], "friction": 0.2},
      {"shape": "Circle", "radius": 0.3, "isTrigger": true, "density": 2}
    ],
    "components": [
      {"SpriteRenderer": {"sprite": "main/Bubble_Big", "sortingOrder": 4}},
      {"Animator": {"controller": "main_scene/TankBubble.controller.json", "speed": 2}},
      {"Widget": {"frame": {"object": "", "component": "CircleCollider2D"}}}
    ]
  })");
  ASSERT_TRUE(t);
  GameObject* o = t.Instantiate();
  ASSERT_NE(o, nullptr);
  auto* rb = o->GetComponent<Rigidbody2D>();
  ASSERT_NE(rb, nullptr);
  EXPECT_EQ(rb->bodyType(), RigidbodyType2D::Kinematic);
  EXPECT_FLOAT_EQ(rb->mass(), 3);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0);
  EXPECT_FLOAT_EQ(rb->drag(), 0.5f);
  // The list of names in the file becomes one flag value.
  EXPECT_EQ(rb->constraints(), FreezeRotation);
  auto* box = o->GetComponent<BoxCollider2D>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->size(), (Vec2{0.5f, 0.25f}));
  EXPECT_EQ(box->offset(), (Vec2{0, 0.1f}));
  EXPECT_FLOAT_EQ(box->friction(), 0.2f);
  auto* circle = o->GetComponent<CircleCollider2D>();
  ASSERT_NE(circle, nullptr);
  EXPECT_FLOAT_EQ(circle->radius(), 0.3f);
  EXPECT_TRUE(circle->isTrigger());
  EXPECT_EQ(o->layer, 8);
  EXPECT_EQ(o->transform().localPosition, (Vec3{1, 2, 0}));
  auto* sr = o->GetComponent<SpriteRenderer>();
  EXPECT_EQ(sr->sprite, Sprites::Find("main", "Bubble_Big"));
  EXPECT_EQ(sr->sortingOrder, 4);
  auto* anim = o->GetComponent<Animator>();
  ASSERT_TRUE(anim->controller());
  EXPECT_FLOAT_EQ(anim->speed, 2);
  // The reference itself resolves, since the object does have a circle collider, so the template
  // is valid and only the field stays null. Naming a component the object lacks is an error
  // instead.
  EXPECT_EQ(o->GetComponent<Widget>()->frame, nullptr) << "a collider is not an Image";
  // The body was made before the colliders, so they are on it.
  EXPECT_EQ(circle->attachedRigidbody(), rb);
  // The prepared data lists the sprites a template needs together with how each is drawn. Here
  // that is the single SpriteRenderer sprite, marked for use in the world.
  const auto& sprites = t.data()->sprites;
  ASSERT_EQ(sprites.size(), 1u);
  EXPECT_EQ(sprites[0].second, SpriteUse::World);
}

TEST_F(TemplateTest, ANestedCopyTakesItsPlaceAndItsOverrides) {
  // Has to be parsed first, because the outer template looks this name up while it is being
  // prepared.
  ASSERT_TRUE(Parse("test/Bubble", R"({
    "name": "Bubble", "components": [{"Widget": {"speed": 1, "label": "inner"}}],
    "children": [{"name": "Tail", "components": [{"Image": {"sprite": "ui/Panel"}}]}]
  })"));
  // Paths in "overrides" start at the root of the nested copy: "Tail" is its child and the empty
  // path is the Bubble root, which is called Ask in here.
  Template outer = Parse("test/Question", R"({
    "name": "Question",
    "components": [{"Widget": {"target": {"object": "Ask"}}}],
    "children": [
      {"name": "Ask", "template": "test/Bubble", "position": [0, 150],
       "overrides": [{"object": "Tail", "active": false},
                     {"object": "", "component": "Widget", "set": {"speed": 4}}]}
    ]
  })");
  ASSERT_TRUE(outer);
  GameObject* o = outer.Instantiate();
  GameObject* ask = o->FindPath("Ask");
  ASSERT_NE(ask, nullptr) << "the nested root takes the object's name";
  EXPECT_EQ(ask->transform().localPosition, (Vec3{0, 150, 0}));
  // The inner template says 1 and the override 4. Only the named field changes, as the label below
  // shows.
  EXPECT_FLOAT_EQ(ask->GetComponent<Widget>()->speed, 4);
  EXPECT_EQ(ask->GetComponent<Widget>()->label, "inner") << "what is not overridden stays";
  EXPECT_FALSE(ask->FindPath("Tail")->activeSelf());
  // A reference in the outer tree can point at the root of a nested copy.
  EXPECT_EQ(o->GetComponent<Widget>()->target, ask);
  // The one sprite is ui/Panel from Tail, listed although the override switches Tail off.
  EXPECT_EQ(outer.data()->sprites.size(), 1u) << "the nested template's sprites are prepared with it";
}

TEST_F(TemplateTest, EveryMistakeIsReportedWhereItIsAndLeavesTheTemplateEmpty) {
  // A template text with a single mistake, and a part of the error line it must cause.
  struct Case {
    const char* json;
    const char* error;
  };
  // The cases go through unknown keys, types and fields, values of the wrong kind, assets and
  // references that do not resolve, a template nested in itself, colliders, the body, misplaced
  // overrides and broken JSON. To add one, keep it to a single mistake so the expected line is
  // unambiguous.
  const Case cases[] = {
      {R"({"name": "A", "colour": 1})", "A: an object has no key \"colour\""},
      {R"({"name": "A", "children": [{"components": []}]})", "needs a \"name\""},
      {R"({"name": "A", "components": [{"Imagee": {}}]})", "no component type \"Imagee\""},
      {R"({"name": "A", "components": [{"Image": {"colour": "#fff"}}]})", "A Image: has no field \"colour\""},
      {R"({"name": "A", "components": [{"Image": {"color": "red"}}]})", "A Image.color: must be a colour"},
      {R"({"name": "A", "components": [{"Image": {"type": "Tiled"}}]})", "must be one of Simple, Sliced, Filled"},
      {R"({"name": "A", "components": [{"Text": {"fontSize": 2.5}}]})", "Text.fontSize: must be a whole number"},
      {R"({"name": "A", "components": [{"Image": {"sprite": "ui/NoSuchSprite"}}]})", "no sprite \"ui/NoSuchSprite\""},
      {R"({"name": "A", "components": [{"Animator": {"controller": "nothing.controller.json"}}]})",
       "controller \"nothing.controller.json\" does not load"},
      {R"({"name": "A", "components": [{"Widget": {"caption": {"object": "Missing"}}}]})", "no object \"Missing\""},
      {R"({"name": "A", "components": [{"Widget": {"frame": {"object": "", "component": "Image"}}}]})",
       "object \"\" has no Image"},
      {R"({"name": "A", "components": [{"Widget": {"spawn": "test/Nothing"}}]})", "template \"test/Nothing\" does not load"},
      {R"({"name": "A", "children": [{"name": "B", "template": "test/Self"}]})", "would contain itself"},
      {R"({"name": "A", "colliders": [{"shape": "Box", "radius": 1}]})", "a Box collider has no setting \"radius\""},
      {R"({"name": "A", "colliders": [{"shape": "Polygon", "points": [[0, 0], [1, 0]]}]})", "at least 3 points"},
      {R"({"name": "A", "body": {"type": "Floating"}})", "body.type: must be one of Dynamic, Kinematic, Static"},
      {R"({"name": "A", "overrides": []})", "only an object made from a \"template\" has overrides"},
      {R"({"name": "A", "components": [)", "is not valid JSON"},
  };
  for (const auto& c : cases) {
    // A new capture for each case, so a line from an earlier one cannot satisfy this one.
    LogCapture log;
    // The name is the same for all cases, and the nesting case depends on it: its child asks for
    // "test/Self", the template that is being parsed.
    Template t = Parse("test/Self", c.json);
    EXPECT_FALSE(t) << c.json;
    EXPECT_TRUE(log.Contains(c.error)) << c.json << "\n  wanted: " << c.error << "\n  got: "
                                       << (log.Lines().empty() ? "(nothing)" : log.Lines().back());
    EXPECT_TRUE(log.Contains("test/Self")) << "the line names the template: " << c.json;
    // Drops the parse errors, so the next check sees only what Instantiate logs.
    log.Clear();
    // An empty template yields null and an error line instead of a crash. The handle still knows
    // its name, which appears in that line.
    EXPECT_EQ(t.Instantiate(), nullptr);
    EXPECT_TRUE(log.Contains("Instantiate: empty template test/Self")) << c.json;
  }
}

TEST_F(TemplateTest, FilesAreReadOncePerSceneLoadAndFailuresAreRememberedUntilThen) {
  // The process id keeps test programs running at the same time out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("brainlab-templates-" + std::to_string(::getpid()));
  fs::create_directories(root / "scene");
  // The stream is a temporary, so the file is flushed and closed by the end of the statement and
  // complete before the library reads it. Writing the same name again replaces the content.
  auto write = [&](const char* name, const char* text) { std::ofstream(root / "scene" / name) << text; };
  // Has no "name", which is allowed for the root of a file: the copy is then called Good. For a
  // child it is an error.
  write("Good.json", R"({"components": [{"Widget": {"count": 1}}]})");
  // Valid JSON, but a string where the field is an int, so the file is read and then rejected.
  write("Bad.json", R"({"components": [{"Widget": {"count": "one"}}]})");
  // Static, like the other roots, and therefore set back at the end of the test.
  TemplateLibrary::SetRoot(root.string());
  TemplateLibrary& lib = engine.templates();
  LogCapture log;
  // Returns how many templates were prepared successfully, not how many files it found.
  EXPECT_EQ(lib.LoadFolder("scene"), 1) << "one of the two fails";
  EXPECT_EQ(log.Count("Template "), 1);
  // The failed file counts as a read as well.
  EXPECT_EQ(lib.fileReads(), 2);
  Template good = Template::Get("scene/Good");
  ASSERT_TRUE(good);
  EXPECT_EQ(good.Instantiate()->name, "Good") << "the root is named after its file";
  EXPECT_FALSE(Template::Get("scene/Bad"));
  // Counted before the lookup of scene/Missing, whose "Template not found" line would match the
  // same text.
  EXPECT_EQ(log.Count("Template "), 1) << "a failed file is not read or reported again";
  EXPECT_EQ(lib.fileReads(), 2);
  EXPECT_FALSE(Template::Get("scene/Missing"));
  EXPECT_TRUE(log.Contains("Template not found: scene/Missing"));

  // A scene load forgets them, so the next scene reads its files fresh; a
  // copy kept from before stays usable.
  write("Good.json", R"({"components": [{"Widget": {"count": 2}}]})");
  // An empty scene is enough, as only the act of loading it matters here.
  SceneManager::Register("Next", [](Scene&) {});
  SceneManager::LoadScene("Next");
  // Runs a frame so that the requested load has taken place before the template is asked for
  // again.
  engine.Frame(0.016f);
  EXPECT_EQ(Template::Get("scene/Good").Instantiate()->GetComponent<Widget>()->count, 2);
  // The old handle still carries the data from the first read, count 1, although the file and the
  // library now say 2.
  EXPECT_EQ(good.Instantiate()->GetComponent<Widget>()->count, 1);
  // Reset before the folder is deleted, so the root does not point at a path that is gone.
  TemplateLibrary::SetRoot({});
  fs::remove_all(root);
}

}  // namespace
