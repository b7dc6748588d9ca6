// sdl_text.h — lays out and renders a block of UTF-8 text with SDL_ttf (engine-internal).
//
// Index
//   BreakLines       splits text at "\n" and wraps it at a width: between words in English,
//                    between characters in Japanese, never putting 、。」 etc. at a line's start
//   RenderTextBlock  renders the lines in white (tinted when drawn), aligned, into one surface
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

// The text in white with straight alpha, lines aligned within the widest line, line pitch
// TTF_FontLineSkip. nullptr when there is nothing visible to draw.
SurfacePtr RenderTextBlock(TTF_Font* font, std::string_view text, int wrapPx, TextAlign align);

}  // namespace star::sdl
