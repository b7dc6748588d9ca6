/*
 * Turns UTF-8 text into one picture: newlines split it into paragraphs, each paragraph is wrapped
 * by measuring runs of glyphs with SDL_ttf, and each line is rendered alone and then blended into
 * a shared block. Decoded code points serve only break decisions and glyph metrics; the strings
 * measured and rendered are byte slices of the input, tied to the glyphs by their offsets. Nothing
 * is kept between calls.
 */
#include "engine/backend/sdl_text.h"

#include <algorithm>
#include <cstdint>

namespace star::sdl {
namespace {

struct Glyph {
    char32_t cp;
    size_t offset;  // byte offset in the paragraph
};

// Decodes UTF-8 leniently: a malformed byte counts as one character of its own.
std::vector<Glyph> Decode(std::string_view s) {
    std::vector<Glyph> out;
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 1;
        // A sequence cut off by the end of the text falls back to one byte, which keeps the reads
        // below in bounds.
        if (i + len > s.size()) len = 1;
        // The mask keeps the lead byte's payload: for E3 81 82, len 3 gives mask 0x0f and 3, then
        // 0xc1, then 0x3042.
        char32_t cp = len == 1 ? b : b & (0x7f >> len);
        for (size_t k = 1; k < len; ++k) {
            const auto c = static_cast<unsigned char>(s[i + k]);
            if ((c >> 6) != 2) {
                // Only the lead byte is consumed, so the bytes after it are decoded afresh.
                len = 1;
                cp = b;
                break;
            }
            cp = (cp << 6) | (c & 0x3f);
        }
        out.push_back({cp, i});
        i += len;
    }
    return out;
}

bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t' || c == U'\u3000';
}

// Scripts written without spaces: a line may break between any two of their characters.
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x11ff) || (c >= 0x2e80 && c <= 0x9fff) ||
           (c >= 0xa960 && c <= 0xa97f) || (c >= 0xac00 && c <= 0xd7af) ||
           (c >= 0xf900 && c <= 0xfaff) || (c >= 0xfe30 && c <= 0xfe4f) ||
           (c >= 0xff00 && c <= 0xffef) || c >= 0x20000;
}

// Characters that may not begin a line (closing marks, small kana, the long-vowel mark).
bool NoStart(char32_t c) {
    static constexpr std::u32string_view chars =
        U"、。，．・：；？！ー―…‥」』）〕］｝〉》】〙〗"
        U"ぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ"
        U"ゝゞヽヾ々〻,.!?:;)]}%";
    return chars.find(c) != std::u32string_view::npos;
}

// Characters that may not end a line (opening marks).
bool NoEnd(char32_t c) {
    static constexpr std::u32string_view chars = U"「『（〔［｛〈《【〘〖([{";
    return chars.find(c) != std::u32string_view::npos;
}

// May a line end before glyph i (with i − 1 the last glyph of the line)?
bool CanBreakBefore(const std::vector<Glyph>& g, size_t i) {
    // Needs 1 <= i < g.size().
    const char32_t prev = g[i - 1].cp, next = g[i].cp;
    // Spaces are tested before IsWide, whose range includes U+3000. A run of spaces allows a break
    // before its first space and after its last, not inside.
    if (IsSpace(next)) return !IsSpace(prev);
    if (IsSpace(prev)) return true;
    return (IsWide(prev) || IsWide(next)) && !NoStart(next) && !NoEnd(prev);
}

int Width(TTF_Font* font, std::string_view s) {
    if (s.empty()) return 0;
    int w = 0, h = 0;
    // SDL_ttf wants a terminated string, which a slice of a paragraph is not.
    const std::string z(s);
    if (TTF_SizeUTF8(font, z.c_str(), &w, &h) != 0) return 0;
    return w;
}

void WrapParagraph(TTF_Font* font, std::string_view para, int wrapPx,
                   std::vector<std::string>& out) {
    // An empty paragraph measures 0 and leaves as one empty line, so blank lines survive.
    if (wrapPx <= 0 || Width(font, para) <= wrapPx) {
        out.emplace_back(para);
        return;
    }
    const std::vector<Glyph> g = Decode(para);
    auto bytes = [&](size_t from, size_t to) {
        // `to` may be g.size(), which has no glyph to take an offset from.
        const size_t a = g[from].offset, b = to < g.size() ? g[to].offset : para.size();
        return para.substr(a, b - a);
    };
    size_t start = 0;
    while (start < g.size()) {
        // The most glyphs from `start` that fit: binary search over the end.
        size_t lo = start + 1, hi = g.size();
        if (Width(font, bytes(start, hi)) <= wrapPx) {
            out.emplace_back(bytes(start, hi));
            return;
        }
        while (lo < hi) {
            // Rounded up so the search ends: with lo 4 and hi 5, rounding down would give 4 again
            // and lo would never move.
            const size_t mid = (lo + hi + 1) / 2;
            if (Width(font, bytes(start, mid)) <= wrapPx)
                lo = mid;
            else
                hi = mid - 1;
        }
        size_t end = lo;        // glyphs [start, end) fit (at least one, even when it does not)
        if (end >= g.size()) {  // a last glyph wider than the line
            out.emplace_back(bytes(start, g.size()));
            return;
        }
        // Walks back to a permitted break. If 8 glyphs of "hello world" fit, brk goes from 8 to 6,
        // after the space; the line becomes "hello" and the next starts at "w".
        size_t brk = end;
        while (brk > start + 1 && !CanBreakBefore(g, brk)) --brk;
        // Reaching start + 1 without a permitted break leaves `end` alone: a word longer than the
        // line is cut where it stops fitting.
        if (brk > start + 1 || CanBreakBefore(g, brk)) end = brk;
        size_t last = end;
        while (last > start + 1 && IsSpace(g[last - 1].cp)) --last;
        out.emplace_back(bytes(start, last));
        // Resumes from `end`, at least one glyph on, so the loop always advances; spaces at the
        // break are dropped.
        start = end;
        while (start < g.size() && IsSpace(g[start].cp)) ++start;
    }
}

}  // namespace

std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int wrapPx) {
    std::vector<std::string> lines;
    size_t from = 0;
    while (true) {
        const size_t nl = text.find('\n', from);
        std::string_view para = text.substr(from, nl == std::string_view::npos ? nl : nl - from);
        if (!para.empty() && para.back() == '\r') para.remove_suffix(1);
        WrapParagraph(font, para, wrapPx, lines);
        // Tested after wrapping, so "a\n" yields "a" and an empty line, and the result is never
        // empty.
        if (nl == std::string_view::npos) break;
        from = nl + 1;
    }
    return lines;
}

int InkAbove(TTF_Font* font, std::string_view line) {
    int top = 0;
    for (const Glyph& g : Decode(line)) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        // maxy is measured up from the baseline, as the ascent is; glyphs without metrics are
        // skipped.
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(g.cp), &minx, &maxx, &miny, &maxy,
                               &advance) == 0)
            top = std::max(top, maxy);
    }
    return std::max(0, top - TTF_FontAscent(font));
}

SurfacePtr RenderTextBlock(TTF_Font* font, std::string_view text, int wrapPx, TextAlign align,
                           TextOverflow* overflow) {
    if (!font || text.empty()) return nullptr;
    const std::vector<std::string> lines = BreakLines(font, text, wrapPx);
    const int skip = TTF_FontLineSkip(font), height = TTF_FontHeight(font);
    struct Line {
        SurfacePtr surface;
        int top = 0;  // of its surface, in the layout box (negative above it)
    };
    std::vector<Line> rendered;
    int width = 0;
    TextOverflow grown;
    // Three lines with skip 30 and height 28 give 2 * 30 + 28 = 88.
    const int layoutHeight = skip * static_cast<int>(lines.size() - 1) + height;
    for (size_t i = 0; i < lines.size(); ++i) {
        Line line;
        if (!lines[i].empty())
            line.surface = ToArgb(
                SurfacePtr(TTF_RenderUTF8_Blended(font, lines[i].c_str(), {255, 255, 255, 255})));
        if (line.surface) {
            width = std::max(width, line.surface->w);
            // Raising the surface by its overshoot keeps baselines one skip apart: an overshoot of
            // 4 on the first line gives top -4 and grown.above 4.
            line.top = static_cast<int>(i) * skip - InkAbove(font, lines[i]);
            grown.above = std::max(grown.above, -line.top);
            grown.below = std::max(grown.below, line.top + line.surface->h - layoutHeight);
        }
        // Empty lines are stored without a surface; their height is already in layoutHeight.
        rendered.push_back(std::move(line));
    }
    if (width == 0) return nullptr;
    SurfacePtr block = MakeArgbSurface(width, grown.above + layoutHeight + grown.below);
    if (!block) return nullptr;
    for (const Line& line : rendered) {
        const SDL_Surface* s = line.surface.get();
        if (!s) continue;
        const int x = align == TextAlign::Left    ? 0
                      : align == TextAlign::Right ? width - s->w
                                                  : (width - s->w) / 2;
        // Adding grown.above brings the highest surface to row 0 or lower.
        BlendOver(*s, *block, x, grown.above + line.top);
    }
    // Written only on success; the nullptr returns leave the caller's value as it was.
    if (overflow) *overflow = grown;
    return block;
}

}  // namespace star::sdl
