// The web probe: one screen that uses every library of the browser build the
// way the game will, and reports what it saw to the page (window.brainlabProbe)
// so the browser test can check it. Nothing here is game code.
//
//  - a portrait 720x1280 view on a resizable, CSS-sized canvas;
//  - an SVG rasterised once by SDL2_image, a Japanese line by SDL2_ttf;
//  - a Box2D box falling at a fixed step; every tap kicks it;
//  - a tone through SDL2_mixer after the first tap (browsers start audio on a gesture);
//  - a record in a JSON file of the data folder (IndexedDB underneath): a
//    count the first tap of each visit raises and a count of trips to the
//    background, saved in the hide event itself; both must survive a reload;
//  - PBKDF2-HMAC-SHA1 + AES-256-CBC + Base64 from libcrypto on a fixed text.

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_mixer.h>
#include <SDL_ttf.h>
#include <box2d/box2d.h>
#include <emscripten.h>
#include <nlohmann/json.hpp>
#include <openssl/evp.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

constexpr int kViewW = 720;
constexpr int kViewH = 1280;
constexpr float kPixelsPerMetre = 100.0f;
constexpr double kStep = 1.0 / 60.0;

struct Probe {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  TTF_Font* font = nullptr;
  SDL_Texture* svg = nullptr;
  SDL_Texture* title = nullptr;
  SDL_Texture* status = nullptr;
  SDL_Rect svgRect{}, titleRect{}, statusRect{};
  std::string statusText;

  b2World world{b2Vec2(0.0f, 9.8f)};  // y grows downwards, as on screen
  b2Body* box = nullptr;
  int steps = 0;
  double accumulator = 0.0;
  Uint64 lastCounter = 0;

  bool audioOpen = false;
  std::vector<int16_t> toneSamples;
  Mix_Chunk* tone = nullptr;
  int toneChannel = -1;

  std::string storePath;
  // The stored record: taps counts visits that were tapped, pauses counts
  // trips to the background (saved right in the browser's event).
  int loadedCount = -1;  // -1: no record at start
  int loadedPauses = 0;
  int count = 0;
  int pauses = 0;
  int saves = 0;

  int taps = 0;
  std::string lastTapKind;
  std::string cipherText;
  bool cipherOk = false;
  double nextPublish = 0.0;
};

void Log(const std::string& line) { std::printf("probe: %s\n", line.c_str()); }

// Hands the probe's state to the page as window.brainlabProbe.
// clang-format off
EM_JS(void, probe_publish, (int svg, int text, int audioOpen, int toneChannel, int tonePlaying,
                            int steps, float boxY, int taps, const char* tapKind, int loadedCount,
                            int loadedPauses, int count, int pauses, int saves, const char* cipher, int cipherOk,
                            int windowW, int windowH, int drawableW, int drawableH), {
  window.brainlabProbe = {
    svg: !!svg, text: !!text, audioOpen: !!audioOpen, toneChannel: toneChannel,
    tonePlaying: !!tonePlaying, steps: steps, boxY: boxY, taps: taps,
    tapKind: UTF8ToString(tapKind), loadedCount: loadedCount, loadedPauses: loadedPauses,
    count: count, pauses: pauses, saves: saves,
    cipher: UTF8ToString(cipher), cipherOk: !!cipherOk,
    windowW: windowW, windowH: windowH, drawableW: drawableW, drawableH: drawableH
  };
});
// clang-format on

void Publish(const Probe& p) {
  const b2Vec2 pos = p.box ? p.box->GetPosition() : b2Vec2(0, 0);
  int drawW = 0, drawH = 0, winW = 0, winH = 0;
  SDL_GetRendererOutputSize(p.renderer, &drawW, &drawH);
  SDL_GetWindowSize(p.window, &winW, &winH);
  const bool playing = p.toneChannel >= 0 && Mix_Playing(p.toneChannel);
  probe_publish(p.svg != nullptr, p.title != nullptr, p.audioOpen, p.toneChannel, playing, p.steps, pos.y,
                p.taps, p.lastTapKind.c_str(), p.loadedCount, p.loadedPauses, p.count, p.pauses, p.saves,
                p.cipherText.c_str(), p.cipherOk,
                winW, winH, drawW, drawH);
}

SDL_Texture* TextTexture(Probe& p, const std::string& text, SDL_Color colour, SDL_Rect& rect, int y) {
  SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(p.font, text.c_str(), colour, kViewW - 80);
  if (!s) {
    Log(std::string("text failed: ") + TTF_GetError());
    return nullptr;
  }
  SDL_Texture* t = SDL_CreateTextureFromSurface(p.renderer, s);
  rect = {(kViewW - s->w) / 2, y, s->w, s->h};
  SDL_FreeSurface(s);
  return t;
}

// Re-renders the status line only when its text changes.
void SetStatus(Probe& p, const std::string& text) {
  if (text == p.statusText || !p.font) return;
  p.statusText = text;
  if (p.status) SDL_DestroyTexture(p.status);
  p.status = TextTexture(p, text, SDL_Color{255, 230, 160, 255}, p.statusRect, 1080);
}

std::string Base64(const unsigned char* data, int size) {
  std::string out(4 * ((size + 2) / 3), '\0');
  const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()), data, size);
  out.resize(n < 0 ? 0 : n);
  return out;
}

// The save cipher's shape: key and IV from PBKDF2-HMAC-SHA1, AES-256-CBC with
// PKCS#7 padding, Base64 text. The test recomputes it with node's crypto.
std::string EncryptSample() {
  static const char kPassword[] = "probe-password";
  static const char kSalt[] = "probe-salt-0001";
  static const char kPlain[] = "{\"Love\":12.5,\"名前\":\"脳\"}";
  unsigned char keyIv[48];
  if (PKCS5_PBKDF2_HMAC_SHA1(kPassword, sizeof kPassword - 1, reinterpret_cast<const unsigned char*>(kSalt),
                             sizeof kSalt - 1, 1000, sizeof keyIv, keyIv) != 1)
    return {};
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  std::vector<unsigned char> out(sizeof kPlain + 32);
  int n1 = 0, n2 = 0;
  bool ok = ctx && EVP_EncryptInit_ex(ctx, EVP_aes_256_cbc(), nullptr, keyIv, keyIv + 32) == 1 &&
            EVP_EncryptUpdate(ctx, out.data(), &n1, reinterpret_cast<const unsigned char*>(kPlain),
                              sizeof kPlain - 1) == 1 &&
            EVP_EncryptFinal_ex(ctx, out.data() + n1, &n2) == 1;
  EVP_CIPHER_CTX_free(ctx);
  return ok ? Base64(out.data(), n1 + n2) : std::string();
}

// The data folder sits where the game keeps its own: under $HOME/.local/share,
// which the page keeps in IndexedDB.
void LoadStore(Probe& p) {
  const char* home = std::getenv("HOME");
  const std::string dir = std::string(home ? home : "") + "/.local/share/brainlab-probe";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    Log("no data folder " + dir + ": " + ec.message());
    return;
  }
  p.storePath = dir + "/probe.json";
  std::ifstream in(p.storePath);
  if (!in) return;
  std::stringstream text;
  text << in.rdbuf();
  const auto doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_object() && doc.value("count", -1) >= 0) {
    p.count = p.loadedCount = doc.value("count", 0);
    p.pauses = p.loadedPauses = doc.value("pauses", 0);
  } else {
    Log("probe.json unreadable; starting from none");
  }
}

// Written beside the file and renamed over it, then handed to IndexedDB.
void SaveStore(Probe& p) {
  if (p.storePath.empty()) return;
  const std::string tmp = p.storePath + ".tmp";
  {
    std::ofstream out(tmp, std::ios::trunc);
    out << nlohmann::json{{"count", p.count}, {"pauses", p.pauses}}.dump();
    if (!out.flush()) {
      Log("could not write " + tmp);
      return;
    }
  }
  if (std::rename(tmp.c_str(), p.storePath.c_str()) != 0) {
    Log("could not replace " + p.storePath);
    return;
  }
  ++p.saves;
  EM_ASM({ if (Module.syncStorage) Module.syncStorage(); });
  Log("saved count " + std::to_string(p.count) + ", pauses " + std::to_string(p.pauses));
}

void MakeTone(Probe& p) {
  int freq = 0, channels = 0;
  Uint16 format = 0;
  if (!Mix_QuerySpec(&freq, &format, &channels)) return;
  const int frames = freq / 2;  // half a second
  p.toneSamples.resize(static_cast<size_t>(frames) * channels);
  for (int i = 0; i < frames; ++i) {
    const double t = static_cast<double>(i) / freq;
    const double fade = std::min(1.0, std::min(t, 0.5 - t) * 40.0);  // no clicks at the ends
    const auto v = static_cast<int16_t>(std::sin(2.0 * M_PI * 660.0 * t) * 9000.0 * fade);
    for (int c = 0; c < channels; ++c) p.toneSamples[static_cast<size_t>(i) * channels + c] = v;
  }
  p.tone = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(p.toneSamples.data()),
                             static_cast<Uint32>(p.toneSamples.size() * sizeof(int16_t)));
}

void MakeWorld(Probe& p) {
  b2BodyDef groundDef;
  groundDef.position.Set(kViewW / 2 / kPixelsPerMetre, 1000 / kPixelsPerMetre);
  b2Body* ground = p.world.CreateBody(&groundDef);
  b2PolygonShape groundShape;
  groundShape.SetAsBox(kViewW / 2 / kPixelsPerMetre, 0.1f);
  ground->CreateFixture(&groundShape, 0.0f);

  b2BodyDef boxDef;
  boxDef.type = b2_dynamicBody;
  boxDef.position.Set(kViewW / 2 / kPixelsPerMetre, 6.0f);
  boxDef.angle = 0.3f;
  p.box = p.world.CreateBody(&boxDef);
  b2PolygonShape boxShape;
  boxShape.SetAsBox(0.4f, 0.4f);
  b2FixtureDef fixture;
  fixture.shape = &boxShape;
  fixture.density = 1.0f;
  fixture.friction = 0.4f;
  fixture.restitution = 0.3f;
  p.box->CreateFixture(&fixture);
}

void OnTap(Probe& p, const char* kind) {
  ++p.taps;
  p.lastTapKind = kind;
  p.box->ApplyLinearImpulseToCenter(b2Vec2(0.6f, -4.0f), true);
  p.box->ApplyAngularImpulse(0.3f, true);
  if (p.taps == 1) {
    if (p.tone) {
      p.toneChannel = Mix_PlayChannel(-1, p.tone, 0);
      if (p.toneChannel < 0) Log(std::string("tone failed: ") + Mix_GetError());
    }
    ++p.count;
    SaveStore(p);
  }
  SetStatus(p, "タップ " + std::to_string(p.taps) + " 回・保存 " + std::to_string(p.count));
  Publish(p);
}

// Sending the page to the background is the application pause. The browser
// runs no more frames while hidden, so the save happens here, in the event
// itself: SDL calls event watches as it queues the event.
int PauseWatch(void* arg, SDL_Event* e) {
  Probe& p = *static_cast<Probe*>(arg);
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_HIDDEN) {
    ++p.pauses;
    SaveStore(p);
    Publish(p);
  }
  return 1;
}

void DrawBox(Probe& p) {
  const b2Vec2 c = p.box->GetPosition();
  const float a = p.box->GetAngle(), h = 0.4f * kPixelsPerMetre;
  const float cs = std::cos(a), sn = std::sin(a);
  const float corners[4][2] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
  SDL_Vertex v[4];
  for (int i = 0; i < 4; ++i) {
    v[i].position = {c.x * kPixelsPerMetre + corners[i][0] * cs - corners[i][1] * sn,
                     c.y * kPixelsPerMetre + corners[i][0] * sn + corners[i][1] * cs};
    v[i].color = SDL_Color{static_cast<Uint8>(230 - 40 * i), 120, 170, 255};
    v[i].tex_coord = {0, 0};
  }
  static const int kIndices[6] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(p.renderer, nullptr, v, 4, kIndices, 6);
}

void Frame(void* arg) {
  Probe& p = *static_cast<Probe*>(arg);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_FINGERDOWN) OnTap(p, "touch");
    else if (e.type == SDL_MOUSEBUTTONDOWN && e.button.which != SDL_TOUCH_MOUSEID) OnTap(p, "mouse");
  }

  const Uint64 now = SDL_GetPerformanceCounter();
  double dt = static_cast<double>(now - p.lastCounter) / static_cast<double>(SDL_GetPerformanceFrequency());
  p.lastCounter = now;
  p.accumulator += std::min(dt, 0.25);  // a tab back from the background does not replay minutes
  while (p.accumulator >= kStep) {
    p.world.Step(static_cast<float>(kStep), 8, 3);
    ++p.steps;
    p.accumulator -= kStep;
  }

  SDL_SetRenderDrawColor(p.renderer, 12, 20, 32, 255);
  SDL_RenderClear(p.renderer);
  SDL_SetRenderDrawColor(p.renderer, 40, 70, 90, 255);
  SDL_Rect ground{0, 990, kViewW, 20};
  SDL_RenderFillRect(p.renderer, &ground);
  if (p.svg) SDL_RenderCopy(p.renderer, p.svg, nullptr, &p.svgRect);
  if (p.title) SDL_RenderCopy(p.renderer, p.title, nullptr, &p.titleRect);
  if (p.status) SDL_RenderCopy(p.renderer, p.status, nullptr, &p.statusRect);
  DrawBox(p);
  SDL_RenderPresent(p.renderer);

  const double seconds = p.steps * kStep;
  if (seconds >= p.nextPublish) {
    p.nextPublish = seconds + 0.5;
    Publish(p);
  }
}

}  // namespace

int main() {
  static Probe p;  // lives for the page: the main loop never returns
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) {
    Log(std::string("SDL_Init failed: ") + SDL_GetError());
    return 1;
  }
  p.window = SDL_CreateWindow("brainlab probe", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, kViewW / 2,
                              kViewH / 2, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  p.renderer = p.window ? SDL_CreateRenderer(p.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
                        : nullptr;
  if (!p.renderer) {
    Log(std::string("no renderer: ") + SDL_GetError());
    return 1;
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_RenderSetLogicalSize(p.renderer, kViewW, kViewH);  // letterboxed on any window shape

  SDL_RWops* svg = SDL_RWFromFile("/probe/probe.svg", "rb");
  SDL_Surface* svgSurface = svg ? IMG_LoadSizedSVG_RW(svg, 384, 384) : nullptr;
  if (svg) SDL_RWclose(svg);
  if (svgSurface) {
    p.svg = SDL_CreateTextureFromSurface(p.renderer, svgSurface);
    p.svgRect = {(kViewW - svgSurface->w) / 2, 140, svgSurface->w, svgSurface->h};
    SDL_FreeSurface(svgSurface);
  } else {
    Log(std::string("svg failed: ") + IMG_GetError());
  }

  if (TTF_Init() == 0 && (p.font = TTF_OpenFont(PROBE_FONT, 44))) {
    p.title = TextTexture(p, "脳の研究所へようこそ", SDL_Color{220, 255, 240, 255}, p.titleRect, 600);
    SetStatus(p, "画面をタップしてください");
  } else {
    Log(std::string("font failed: ") + TTF_GetError());
  }

  // The browser keeps the audio context suspended until the first gesture;
  // SDL resumes it then, so opening the device early is fine.
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) == 0) {
    p.audioOpen = true;
    MakeTone(p);
  } else {
    Log(std::string("audio failed: ") + Mix_GetError());
  }

  MakeWorld(p);
  LoadStore(p);
  p.cipherText = EncryptSample();
  p.cipherOk = !p.cipherText.empty();
  Log("started; stored count " + std::to_string(p.loadedCount));
  SDL_AddEventWatch(PauseWatch, &p);
  p.lastCounter = SDL_GetPerformanceCounter();
  Publish(p);
  emscripten_set_main_loop_arg(Frame, &p, 0, 1);
  return 0;
}
