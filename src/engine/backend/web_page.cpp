// web_page.cpp — the browser page's side of the window: safe areas read from the page.
#include "engine/backend/web_page.h"

#include <emscripten.h>

#include <algorithm>

namespace star::web {
namespace {

// The page keeps Module.starisleSafeInsets() (web/starisle-page.js): CSS pixels
// top, right, bottom, left, from an element padded with env(safe-area-inset-*).
EM_JS(double, PageInset, (int side), {
    const insets = Module.starisleSafeInsets ? Module.starisleSafeInsets() : null;
    return insets ? insets[side] || 0 : 0;
});

EM_JS(double, PageCssWidth, (), {
    const canvas = Module.canvas;
    return canvas ? canvas.getBoundingClientRect().width : 0;
});

EM_JS(int, DocumentHidden, (), { return document.hidden ? 1 : 0; });

}  // namespace

bool PageHidden() {
    return DocumentHidden() != 0;
}

DisplayInfo SafeArea(int w, int h) {
    DisplayInfo d{w, h, 0, 0, w, h};
    const double css = PageCssWidth();
    if (css <= 0 || w <= 0 || h <= 0) return d;
    const double scale = w / css;  // canvas pixels per CSS pixel
    auto px = [&](int side) { return static_cast<int>(PageInset(side) * scale + 0.5); };
    const int top = px(0), right = px(1), bottom = px(2), left = px(3);
    d.safeX = std::clamp(left, 0, w - 1);
    d.safeY = std::clamp(top, 0, h - 1);
    d.safeWidth = std::max(1, w - d.safeX - std::clamp(right, 0, w - d.safeX - 1));
    d.safeHeight = std::max(1, h - d.safeY - std::clamp(bottom, 0, h - d.safeY - 1));
    return d;
}

}  // namespace star::web
