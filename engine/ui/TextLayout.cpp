#include "engine/ui/TextLayout.h"

#include "engine/ui/PhraseModel.h"

namespace eng {

char32_t DecodeUtf8(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  if (c < 0x80) {
    ++i;
    return c;
  }
  int n = (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
  if (n < 0 || i + size_t(n) >= s.size()) {
    ++i;
    return 0xFFFD;
  }
  char32_t cp = c & (0x3F >> n);
  for (int k = 1; k <= n; ++k) {
    unsigned char d = static_cast<unsigned char>(s[i + size_t(k)]);
    if ((d & 0xC0) != 0x80) {
      i += size_t(k);
      return 0xFFFD;
    }
    cp = (cp << 6) | (d & 0x3F);
  }
  i += size_t(n) + 1;
  return cp;
}

size_t Utf8Length(std::string_view s) {
  size_t n = 0;
  for (size_t i = 0; i < s.size();) {
    DecodeUtf8(s, i);
    ++n;
  }
  return n;
}

size_t Utf8Prefix(std::string_view s, size_t count) {
  size_t i = 0;
  for (size_t k = 0; k < count && i < s.size(); ++k) DecodeUtf8(s, i);
  return i;
}

bool NoBreakBefore(char32_t c) {
  static constexpr std::u32string_view kSet =
      U"、。，．,.!?！？:;：；」』）)]｝}〕〉》】〙〗ー…‥・ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ〜～％%";
  return kSet.find(c) != std::u32string_view::npos;
}

bool NoBreakAfter(char32_t c) {
  static constexpr std::u32string_view kSet = U"「『（([｛{〔〈《【〘〖";
  return kSet.find(c) != std::u32string_view::npos;
}

namespace {

bool IsWide(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
         (c >= 0x3000 && c <= 0x303F) || c == 0x2026 || c == 0x2025;
}

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000; }

// Whether a line may end between a and b.
bool CanBreak(char32_t a, char32_t b) {
  if (IsSpace(b)) return false;  // spaces stay at the end of the line they follow
  if (NoBreakBefore(b) || NoBreakAfter(a)) return false;
  if (IsSpace(a)) return true;
  return IsWide(a) || IsWide(b);
}

struct Glyph {
  size_t begin, end;
  char32_t cp;
  int adv;
};

// How a line may end before a glyph.
enum Gap : char { kNoBreak = 0, kCharBreak = 1, kPhraseBreak = 2 };

// The breaks of one paragraph laid greedily into `width`: each entry is the
// glyph index where a line starts (the first is the paragraph's start).
struct Greedy {
  int lines = 0;
  int inPhrase = 0;  // lines ended inside a phrase (no phrase break was near enough)
};

Greedy Lay(const std::vector<Glyph>& g, const std::vector<char>& gap, size_t from, size_t to, int width,
           std::vector<size_t>* starts) {
  Greedy r;
  if (starts) starts->clear();
  size_t start = from;
  while (true) {
    ++r.lines;
    if (starts) starts->push_back(start);
    int w = 0;
    size_t phrase = 0, any = 0;  // latest glyph index > start where the line may end, or 0
    int phraseWidth = 0;
    size_t i = start;
    size_t at = to;
    bool cut = false;
    for (; i < to; ++i) {
      if (i > start) {
        if (gap[i] == kPhraseBreak) {
          phrase = i;
          phraseWidth = w;
        }
        if (gap[i] != kNoBreak) any = i;
      }
      const bool fits = width <= 0 || IsSpace(g[i].cp) || w + g[i].adv <= width;
      // With no earlier place to break, a closing mark hangs past the edge
      // rather than starting the next line.
      if (!fits && i > start && !(any <= start && NoBreakBefore(g[i].cp))) {
        // Between phrases unless that leaves the line less than a third full;
        // then between characters, or (no place at all) right here.
        if (phrase > start && phraseWidth * 3 >= width) {
          at = phrase;
        } else {
          at = any > start ? any : i;
          if (gap[at] != kPhraseBreak) ++r.inPhrase;
        }
        cut = true;
        break;
      }
      w += g[i].adv;
    }
    if (!cut) return r;
    start = at;
    while (start < to && IsSpace(g[start].cp)) ++start;  // a wrapped line starts at a word
    if (start >= to) return r;
  }
}

}  // namespace

void BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance,
                std::vector<TextLine>& out) {
  BreakLines(text, maxWidth, advance, out, &Phrases());
}

void BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance,
                std::vector<TextLine>& out, const PhraseModel* phrases) {
  static const PhraseModel kNone;
  const PhraseModel& model = phrases ? *phrases : kNone;
  out.clear();
  // Scratch kept between calls: a text that changes often (the bubble's
  // reveal) does not allocate each time.
  thread_local std::vector<Glyph> g;
  thread_local std::vector<char> gap, phrase;
  thread_local std::u32string para;
  thread_local std::vector<size_t> starts, trial;
  g.clear();
  for (size_t i = 0; i < text.size();) {
    size_t b = i;
    char32_t cp = DecodeUtf8(text, i);
    g.push_back({b, i, cp, cp == '\n' ? 0 : advance(cp)});
  }
  auto emit = [&](size_t from, size_t to) {  // glyph range [from, to)
    // Trailing spaces do not count toward the line.
    size_t e = to;
    while (e > from && IsSpace(g[e - 1].cp)) --e;
    TextLine line;
    line.begin = from < g.size() ? g[from].begin : text.size();
    line.end = e > from ? g[e - 1].end : line.begin;
    for (size_t k = from; k < e; ++k) line.width += g[k].adv;
    out.push_back(line);
  };
  gap.assign(g.size() + 1, kNoBreak);
  // Each paragraph (a newline always breaks) is laid on its own.
  for (size_t from = 0; from <= g.size();) {
    size_t to = from;
    while (to < g.size() && g[to].cp != '\n') ++to;
    // Where lines may end: the line-start and line-end rules, and between
    // Japanese characters only where a phrase starts (when a model is loaded).
    para.clear();
    for (size_t k = from; k < to; ++k) para.push_back(g[k].cp);
    model.Boundaries(para, phrase);
    for (size_t k = from + 1; k < to; ++k) {
      const char32_t a = g[k - 1].cp, b = g[k].cp;
      if (!CanBreak(a, b)) continue;
      const bool japanese = !IsSpace(a) && (IsWide(a) || IsWide(b));
      gap[k] = !japanese || model.empty() || phrase[k - from] ? kPhraseBreak : kCharBreak;
    }
    const Greedy full = Lay(g, gap, from, to, maxWidth, &starts);
    if (maxWidth > 0 && full.lines > 1) {
      // Balance: the narrowest box that keeps the number of lines and breaks
      // no more phrases, so the last line is never a stub of one or two characters.
      auto ok = [&](int w) {
        const Greedy t = Lay(g, gap, from, to, w, nullptr);
        return t.lines <= full.lines && t.inPhrase <= full.inPhrase;
      };
      int lo = 1, hi = maxWidth;
      while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (ok(mid)) hi = mid; else lo = mid + 1;
      }
      if (hi < maxWidth && ok(hi)) Lay(g, gap, from, to, hi, &starts);
    }
    for (size_t k = 0; k < starts.size(); ++k) {
      emit(starts[k], k + 1 < starts.size() ? starts[k + 1] : to);
    }
    from = to + 1;
  }
}

}  // namespace eng
