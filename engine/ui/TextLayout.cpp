#include "engine/ui/TextLayout.h"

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

}  // namespace

void BreakLines(std::string_view text, int maxWidth, const std::function<int(char32_t)>& advance,
                std::vector<TextLine>& out) {
  out.clear();
  std::vector<Glyph> g;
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

  size_t start = 0;
  while (start <= g.size()) {
    int width = 0;
    size_t lastBreak = 0;  // a glyph index > start where the line may end, or 0
    size_t i = start;
    bool done = false;
    for (; i < g.size(); ++i) {
      if (g[i].cp == '\n') {
        emit(start, i);
        start = i + 1;
        done = true;
        break;
      }
      if (i > start && CanBreak(g[i - 1].cp, g[i].cp)) lastBreak = i;
      bool fits = maxWidth <= 0 || IsSpace(g[i].cp) || width + g[i].adv <= maxWidth;
      // With no earlier place to break, a closing mark hangs past the edge
      // rather than starting the next line.
      if (!fits && i > start && !(lastBreak <= start && NoBreakBefore(g[i].cp))) {
        size_t at = lastBreak > start ? lastBreak : i;
        emit(start, at);
        start = at;
        while (start < g.size() && IsSpace(g[start].cp)) ++start;  // a wrapped line starts at a word
        done = true;
        break;
      }
      width += g[i].adv;
    }
    if (done) {
      if (start == g.size() && g.back().cp == '\n') {
        emit(start, start);  // the empty line after a final newline
        break;
      }
      if (start >= g.size()) break;
      continue;
    }
    emit(start, g.size());
    break;
  }
}

}  // namespace eng
