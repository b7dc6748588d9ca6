// sdl_text.h — lays out and renders a block of UTF-8 text with SDL_ttf (engine-internal).
//
// Index
//   BreakLines       splits text at "\n" and wraps it at a width: between words in English,
//                    between characters in Japanese, never putting 、。」 etc. at a line's start
//   InkAbove         how far a rendered line's surface starts above the font's ascent
//   RenderTextBlock  renders the lines in white (tinted when drawn), aligned, into one surface,
//                    with room for glyphs that reach past the font's ascent and descent
#pragma once

#include <SDL_ttf.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/backend/sdl_surface.h"
#include "engine/node.h"

namespace star::sdl {

// The lines of `text` as drawn with `font`; `wrapPx` ≤ 0 breaks only at "\n".
std::vector<std::string> BreakLines(TTF_Font* font, std::string_view text, int wrapPx);

// Pixels above the font's ascent at which TTF_RenderUTF8_* starts the surface of `line`: its
// tallest glyph's overshoot (accents on capitals), else 0. The baseline lies at this + ascent.
int InkAbove(TTF_Font* font, std::string_view line);

// How far a block's ink reaches outside its layout box (line pitch × lines, the last line
// TTF_FontHeight tall), in pixels. Many fonts' descenders ("g", "y", ",") go below the descent
// they report.
struct TextOverflow {
    int above = 0, below = 0;
};

// The text in white with straight alpha, lines aligned within the widest line, line pitch
// TTF_FontLineSkip; the surface is the layout box grown by `overflow` (when given, it is set).
// nullptr when there is nothing visible to draw.
SurfacePtr RenderTextBlock(TTF_Font* font, std::string_view text, int wrapPx, TextAlign align,
                           TextOverflow* overflow = nullptr);

}  // namespace star::sdl
