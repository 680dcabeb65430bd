#include "engine/ui/TextLayout.h"

#include <limits>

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
      U"、。，．,.!?！？:;：；」』）)]｝}〕〉》】〙〗ー・ゝゞヽヾぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ〜～％%";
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
// Leaders and dashes: a line may start with them (「……ほら」), but a run of them is never split.
bool IsLeader(char32_t c) { return c == U'…' || c == U'‥' || c == U'―' || c == U'—'; }

bool CanBreak(char32_t a, char32_t b) {
  if (IsSpace(b)) return false;  // spaces stay at the end of the line they follow
  if (NoBreakBefore(b) || NoBreakAfter(a)) return false;
  if (IsLeader(a) && IsLeader(b)) return false;
  if (IsSpace(a)) return true;
  return IsWide(a) || IsWide(b);
}

struct Glyph {
  size_t begin, end;
  char32_t cp;
  int adv;
};

// Brackets whose short contents stay on one line when they can.
bool OpensQuote(char32_t c) { return c == U'「' || c == U'『' || c == U'（' || c == U'('; }
bool ClosesQuote(char32_t open, char32_t c) {
  return (open == U'「' && c == U'」') || (open == U'『' && c == U'』') || (open == U'（' && c == U'）') ||
         (open == U'(' && c == U')');
}
constexpr size_t kShortQuote = 12;  // characters between the brackets, at most

// How a line may end before a glyph.
enum Gap : char { kNoBreak = 0, kCharBreak = 1, kPhraseBreak = 2 };

// The breaks of one paragraph laid greedily into `width`: each entry is the
// glyph index where a line starts (the first is the paragraph's start).
struct Greedy {
  int lines = 0;
  bool exact = true;  // every line ends where a line may end and fits the width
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
          if (gap[at] == kNoBreak) r.exact = false;  // cut where no rule allows it
        }
        cut = true;
        break;
      }
      w += g[i].adv;
      if (width > 0 && !IsSpace(g[i].cp) && w > width) r.exact = false;  // a closing mark hangs
    }
    if (!cut) return r;
    start = at;
    while (start < to && IsSpace(g[start].cp)) ++start;  // a wrapped line starts at a word
    if (start >= to) return r;
  }
}

// How good a place for a line break the gap before glyph j (of a paragraph
// starting at `from`) is: after the end of a sentence (or a space) 0, after a
// comma or a closing mark 1, between other phrases 2, after a demonstrative
// (この, その, あの, どの), which belongs with the word it points at, 3.
int BreakClass(const std::vector<Glyph>& g, const std::vector<char>& gap, size_t from, size_t j) {
  static constexpr std::u32string_view kSentenceEnds = U"。．.!?！？";
  static constexpr std::u32string_view kCommas = U"、，,」』）)…‥";
  static constexpr std::u32string_view kDemonstratives = U"こそあど";
  const char32_t a = g[j - 1].cp;
  if (IsSpace(a) || kSentenceEnds.find(a) != std::u32string_view::npos) return 0;
  if (kCommas.find(a) != std::u32string_view::npos) return 1;
  if (a == U'の' && j >= from + 2 && kDemonstratives.find(g[j - 2].cp) != std::u32string_view::npos &&
      (j == from + 2 || gap[j - 2] == kPhraseBreak)) {
    return 3;
  }
  return 2;
}

// Re-breaks a paragraph that the greedy fill laid in `lines` lines: of the
// ways to lay it in no more lines, the one whose lines are most even (the
// least sum of squared room left, the last line included, so it is never a
// stub), breaking after a sentence rather than after a comma, and after a
// comma rather than between other phrases (each worth about a quarter of
// the line of room; see BreakClass), and inside a phrase only where the fill
// had to. `starts` holds the fill's line
// starts and gets the balanced ones.
void Balance(const std::vector<Glyph>& g, const std::vector<char>& gap, size_t from, size_t to, int width,
             int lines, std::vector<size_t>& starts) {
  constexpr long long kInf = std::numeric_limits<long long>::max();
  const long long wide = width;
  const long long afterComma = (wide / 4) * (wide / 4);
  const long long classPenalty[] = {0, afterComma, afterComma * 3 / 2, afterComma * 3};
  const long long inPhrase = wide * wide * (lines + 1);  // more than all the room of every line
  const size_t n = to - from;
  thread_local std::vector<long long> cost;
  thread_local std::vector<size_t> back;
  const auto at = [n](int k, size_t p) { return size_t(k) * (n + 1) + p; };
  cost.assign(size_t(lines + 1) * (n + 1), kInf);
  back.assign(cost.size(), 0);
  cost[at(0, 0)] = 0;  // state (k, p): k lines laid, the next starts at glyph from + p
  for (int k = 0; k < lines; ++k) {
    for (size_t s = 0; s < n; ++s) {
      const long long before = cost[at(k, s)];
      if (before == kInf) continue;
      long long w = 0, trimmed = 0;
      for (size_t j = s + 1; j <= n; ++j) {
        const Glyph& last = g[from + j - 1];
        w += last.adv;
        if (!IsSpace(last.cp)) trimmed = w;
        if (trimmed > wide) break;
        const long long room = (wide - trimmed) * (wide - trimmed);
        size_t next = j;
        long long penalty = 0;
        if (j < n) {
          const char kind = gap[from + j];
          if (kind == kNoBreak) continue;
          penalty = kind == kCharBreak ? inPhrase : classPenalty[BreakClass(g, gap, from, from + j)];
          while (next < n && IsSpace(g[from + next].cp)) ++next;  // a wrapped line starts at a word
        }
        const long long total = before + room + penalty;
        long long& best = cost[at(k + 1, next)];
        if (total <= best) {  // of equals, the one with the longer first lines
          best = total;
          back[at(k + 1, next)] = s;
        }
      }
    }
  }
  int bestLines = 0;
  for (int k = 1; k <= lines; ++k) {
    if (cost[at(k, n)] != kInf && (bestLines == 0 || cost[at(k, n)] < cost[at(bestLines, n)])) bestLines = k;
  }
  if (bestLines == 0) return;  // cannot happen for an exact fill; keep it
  starts.assign(size_t(bestLines), 0);
  size_t p = n;
  for (int k = bestLines; k > 0; --k) {
    p = back[at(k, p)];
    starts[size_t(k - 1)] = from + p;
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
  thread_local std::vector<size_t> starts;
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
      // After a comma or a full stop a new phrase always starts, whatever the model says.
      const bool punctuated = a == U'、' || a == U'。' || a == U'！' || a == U'？';
      gap[k] = !japanese || model.empty() || phrase[k - from] || punctuated ? kPhraseBreak : kCharBreak;
    }
    // A short quotation or aside (「なかったこと」, 『そざいあつめ』) is one
    // phrase, whatever the model says inside it.
    for (size_t k = from, open = to; k < to; ++k) {
      if (OpensQuote(g[k].cp)) {
        open = k;
      } else if (open < to && ClosesQuote(g[open].cp, g[k].cp)) {
        if (k - open <= kShortQuote) {
          for (size_t q = open + 1; q < k; ++q) {
            if (gap[q] == kPhraseBreak) gap[q] = kCharBreak;
          }
        }
        open = to;
      }
    }
    const Greedy full = Lay(g, gap, from, to, maxWidth, &starts);
    if (maxWidth > 0 && full.lines > 1 && full.exact) Balance(g, gap, from, to, maxWidth, full.lines, starts);
    for (size_t k = 0; k < starts.size(); ++k) {
      emit(starts[k], k + 1 < starts.size() ? starts[k + 1] : to);
    }
    from = to + 1;
  }
}

}  // namespace eng
