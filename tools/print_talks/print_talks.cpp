// print_talks: lists every talk, remark and question of the game for review.
//
//   print_talks                 every talk with its pages, events and texts
//   print_talks --wrap          the same, each page wrapped as the bubble shows it
//   print_talks --longest N     the N pages that take the most room in the bubble
//   print_talks --render DIR N  draws the N fullest bubbles into DIR as PNG files
//
// Wrapping and drawing use the bubble's font and box (dialogue/FukidashiLayout.h).
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "dialogue/FukidashiLayout.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/PhraseModel.h"
#include "dialogue/TalkCatalogue.h"
#include "dialogue/TalkContent.h"

namespace {

std::vector<std::string> Wrap(TTF_Font* font, const std::string& text, int width) {
  return eng::Fonts::WrapLines(font, text, width);
}

// Gives the events as before/after, so a page without events prints as "–/–".
std::string Events(const Page& page) {
  const auto name = [](FukidashiEventType e) {
    return e == FukidashiEventType::Nothing ? std::string("–") : ToString(e);
  };
  return name(page.PreEType) + "/" + name(page.AfterEType);
}

// One text as the bubble would show it; widest is the width in pixels of its longest wrapped line.
struct Measured {
  std::string label;
  std::string text;
  std::vector<std::string> lines;
  int widest = 0;
};

// Every page, remark and question text with its wrapped lines; the program
// text of the supplement is left out (it floods the bubble on purpose).
std::vector<Measured> MeasureAll(TTF_Font* font) {
  std::vector<Measured> all;
  const auto add = [&](const std::string& label, const std::string& text) {
    if (text == TalkContent::SupplementProgramText()) return;
    Measured m{label, text, Wrap(font, text, FukidashiLayout::TEXT_WIDTH), 0};
    for (const std::string& line : m.lines) {
      int w = 0, h = 0;
      // Measured line by line after wrapping, since the width of the whole text says nothing about
      // the room it takes in the bubble.
      TTF_SizeUTF8(font, line.c_str(), &w, &h);
      m.widest = std::max(m.widest, w);
    }
    all.push_back(std::move(m));
  };
  for (const CatalogueTalk& talk : TalkCatalogue::Talks()) {
    for (size_t i = 0; i < talk.pages.size(); ++i) {
      add(talk.label + " p" + std::to_string(i + 1), talk.pages[i].text);
    }
  }
  for (const CatalogueLine& line : TalkCatalogue::Lines()) add(line.label, line.text);
  for (const CatalogueQuestion& q : TalkCatalogue::Questions()) add(q.label, q.question.text);
  // Fullest first: more lines win, and among equals the longer text. size() counts UTF-8 bytes, so
  // a kana weighs three times as much as an ASCII letter. The pixel width plays no part, and the
  // stable sort leaves full ties in catalogue order.
  std::stable_sort(all.begin(), all.end(), [](const Measured& a, const Measured& b) {
    if (a.lines.size() != b.lines.size()) return a.lines.size() > b.lines.size();
    return a.text.size() > b.text.size();
  });
  return all;
}

// A null font means the texts are printed unwrapped. With a font, the pages of the talks also show
// their wrapped lines; remarks and questions stay on one line either way.
void PrintAll(TTF_Font* font) {
  for (const CatalogueTalk& talk : TalkCatalogue::Talks()) {
    std::printf("== %s (%zu pages)\n", talk.label.c_str(), talk.pages.size());
    for (size_t i = 0; i < talk.pages.size(); ++i) {
      const Page& page = talk.pages[i];
      std::printf("  %2zu %-40s %s\n", i + 1, Events(page).c_str(), page.text.c_str());
      if (font && page.text != TalkContent::SupplementProgramText()) {
        for (const std::string& line : Wrap(font, page.text, FukidashiLayout::TEXT_WIDTH)) {
          std::printf("     | %s\n", line.c_str());
        }
      }
    }
  }
  std::printf("== One-line remarks\n");
  for (const CatalogueLine& line : TalkCatalogue::Lines()) {
    std::printf("  %-44s %s\n", line.label.c_str(), line.text.c_str());
  }
  std::printf("== Questions\n");
  for (const CatalogueQuestion& q : TalkCatalogue::Questions()) {
    std::printf("  %s: %s\n", q.label.c_str(), q.question.text.c_str());
    for (const QuestionAnswer& a : q.question.answers) {
      std::printf("      [%d] %s\n", a.No, a.caption.c_str());
    }
  }
}

// Draws one bubble: a rounded-looking panel with the wrapped text, at the
// reference size of the bubble's box.
bool Render(TTF_Font* font, const Measured& m, const std::string& path) {
  const int pad = 28;
  // The cast drops the fraction, so lines sit a whole number of pixels apart and the box is an
  // exact multiple of that height.
  const int lineHeight = static_cast<int>(FukidashiLayout::FONT_SIZE * FukidashiLayout::LINE_SPACING);
  const int width = FukidashiLayout::TEXT_WIDTH + 2 * pad;
  // The height is that of a full bubble whatever the text, so pictures can be compared. Lines past
  // MAX_LINES run into the lower margin, and SDL clips what falls off the canvas.
  const int height = FukidashiLayout::MAX_LINES * lineHeight + 2 * pad;
  SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!canvas) return false;
  SDL_FillRect(canvas, nullptr, SDL_MapRGB(canvas->format, 0x14, 0x1c, 0x2a));
  const SDL_Rect frame{4, 4, width - 8, height - 8};
  // The fills are nested and must go from the outside in: a 4 px dark edge, a 3 px frame line, the
  // panel, and last the text box, whose own shade shows where the text may reach.
  SDL_FillRect(canvas, &frame, SDL_MapRGB(canvas->format, 0x4f, 0xe3, 0xf0));
  const SDL_Rect inner{7, 7, width - 14, height - 14};
  SDL_FillRect(canvas, &inner, SDL_MapRGB(canvas->format, 0xfb, 0xf7, 0xf2));
  const SDL_Rect box{pad, pad, FukidashiLayout::TEXT_WIDTH, FukidashiLayout::MAX_LINES * lineHeight};
  SDL_FillRect(canvas, &box, SDL_MapRGB(canvas->format, 0xf0, 0xea, 0xe2));
  int y = pad;
  for (const std::string& line : m.lines) {
    // SDL_ttf gives no surface for a text of zero width. A blank line is therefore not drawn, but
    // still moves y down below.
    if (!line.empty()) {
      SDL_Surface* text = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{0x2a, 0x22, 0x33, 0xff});
      if (text) {
        SDL_Rect at{pad, y, text->w, text->h};
        SDL_BlitSurface(text, nullptr, canvas, &at);
        SDL_FreeSurface(text);
      }
    }
    y += lineHeight;
  }
  // IMG_SavePNG returns 0 on success. The result is kept so that the canvas is freed on failure
  // too.
  const bool ok = IMG_SavePNG(canvas, path.c_str()) == 0;
  SDL_FreeSurface(canvas);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (TTF_Init() != 0) {
    std::fprintf(stderr, "TTF_Init: %s\n", TTF_GetError());
    return 1;
  }
  // The font is opened before the options are read, so the plain list also ends with status 1 when
  // it is missing, although that list wraps nothing.
  TTF_Font* font = TTF_OpenFont(FukidashiLayout::FONT_PATH, FukidashiLayout::FONT_SIZE);
  if (!font) {
    std::fprintf(stderr, "font %s: %s\n", FukidashiLayout::FONT_PATH, TTF_GetError());
    return 1;
  }
  // Lines break between phrases, as in the game.
  if (!eng::LoadPhrases(std::string(BRAINLAB_ASSET_DIR) + "/" + eng::kPhraseModelFile)) return 1;
  int status = 0;
  if (argc >= 3 && std::strcmp(argv[1], "--longest") == 0) {
    const auto all = MeasureAll(font);
    // The count is held at 0 or more before the cast, as -5 turned into size_t would be huge and
    // select every text. "abc" reads as 0 and prints nothing, and a count above the number of
    // texts is cut to it.
    const size_t n = std::min(all.size(), static_cast<size_t>(std::max(0, std::atoi(argv[2]))));
    for (size_t i = 0; i < n; ++i) {
      std::printf("%zu lines, %3d px  %s\n", all[i].lines.size(), all[i].widest, all[i].label.c_str());
      for (const std::string& line : all[i].lines) std::printf("     | %s\n", line.c_str());
    }
  } else if (argc >= 4 && std::strcmp(argv[1], "--render") == 0) {
    const auto all = MeasureAll(font);
    const size_t n = std::min(all.size(), static_cast<size_t>(std::max(0, std::atoi(argv[3]))));
    for (size_t i = 0; i < n; ++i) {
      // Files are numbered from 1 in the sorted order, so bubble_1.png holds the fullest text.
      const std::string path = std::string(argv[2]) + "/bubble_" + std::to_string(i + 1) + ".png";
      // The first failure ends the run with status 1; pictures written before it stay in the
      // folder.
      if (!Render(font, all[i], path)) {
        std::fprintf(stderr, "could not write %s\n", path.c_str());
        status = 1;
        break;
      }
      std::printf("%s  %s\n", path.c_str(), all[i].label.c_str());
    }
  } else if (argc >= 2 && std::strcmp(argv[1], "--wrap") == 0) {
    PrintAll(font);
  } else if (argc >= 2) {
    // An option given without its values also ends up here, for instance --render with a folder
    // but no count.
    std::fprintf(stderr, "usage: print_talks [--wrap | --longest N | --render DIR N]\n");
    status = 2;
  } else {
    PrintAll(nullptr);
  }
  TTF_CloseFont(font);
  TTF_Quit();
  return status;
}
