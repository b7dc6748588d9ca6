/*
 * Fits nodes to the display: one class chooses how the canvas is matched, one places its node over
 * the safe area, and one strips a node down to a bare tap area. The first two remember the display
 * numbers they last used and compare them on each Update, so the fitting is redone only after a
 * change.
 */
#include "game/foundation/screen_fitting.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"

namespace star::game {

// ------------------------------------------------------------------ CanvasSizeAjust

void CanvasSizeAjust::OnEnable() {
    const DisplayInfo& d = engine().display();
    width_ = d.width;
    height_ = d.height;
    // The height test comes first to avoid dividing by zero; a display without a height counts as
    // not tall and gets match 1.
    const bool tall = d.height > 0 && static_cast<float>(d.width) / d.height <= tallAspect;
    engine().SetCanvasMatch(tall ? 0.f : 1.f);
}

void CanvasSizeAjust::Update() {
    // A window resized or a phone turned: fit again before this frame is drawn.
    const DisplayInfo& d = engine().display();
    if (d.width != width_ || d.height != height_) OnEnable();
}

// ------------------------------------------------------------------ SafeAreaAdjuster

void SafeAreaAdjuster::Awake() {
    Setup();
    Apply();
}

void SafeAreaAdjuster::Update() {
    const DisplayInfo& d = engine().display();
    const PixelRect now{static_cast<float>(d.safeX), static_cast<float>(d.safeY),
                        static_cast<float>(d.safeWidth), static_cast<float>(d.safeHeight)};
    // The safe area is compared as well as the size, since it can move while the size stays the
    // same.
    if (d.width == screenWidth && d.height == screenHeight && now.x == safeArea.x &&
        now.y == safeArea.y && now.width == safeArea.width && now.height == safeArea.height)
        return;
    Setup();
    Apply();
}

void SafeAreaAdjuster::Setup() {
    const DisplayInfo& d = engine().display();
    safeArea = {static_cast<float>(d.safeX), static_cast<float>(d.safeY),
                static_cast<float>(d.safeWidth), static_cast<float>(d.safeHeight)};
    screenWidth = d.width;
    screenHeight = d.height;
}

float SafeAreaAdjuster::HeightRate() const {
    // Without a height there is nothing to divide by, so the node keeps full scale.
    if (screenHeight <= 0) return 1;
    return std::clamp(safeArea.height / static_cast<float>(screenHeight), 0.f, 1.f);
}

void SafeAreaAdjuster::Apply() {
    if (screenWidth <= 0 || screenHeight <= 0) {
        LogWarn("SafeAreaAdjuster: the display reports no size; \"" + node().Path() +
                "\" keeps its layout");
        return;
    }
    const auto w = static_cast<float>(screenWidth);
    const auto h = static_cast<float>(screenHeight);
    // The display's y runs down from the top; anchors run up from the bottom like ours.
    anchorMin_ = {safeArea.x / w, (h - (safeArea.y + safeArea.height)) / h};
    // With a height of 2400, safeY 100 and safeHeight 2200, the y anchors are (2400 - 2300) /
    // 2400, about 0.04, and (2400 - 100) / 2400, about 0.96.
    anchorMax_ = {(safeArea.x + safeArea.width) / w, (h - safeArea.y) / h};

    // Positions count from the centre of the reference area, so anchor 0 maps to minus half its
    // size and anchor 1 to plus half.
    const Vec2 lo{(anchorMin_.x - 0.5f) * referenceSize.x, (anchorMin_.y - 0.5f) * referenceSize.y};
    const Vec2 hi{(anchorMax_.x - 0.5f) * referenceSize.x, (anchorMax_.y - 0.5f) * referenceSize.y};
    Vec2 size{hi.x - lo.x, hi.y - lo.y};
    node().SetPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, node().position().z});

    if (isAutoScale) {
        // At rate 0.9 a size of 1000 becomes 1100, which the scale then shows as 990.
        const float rate = HeightRate();
        node().SetScale({rate, rate, 1});
        // The size grows by what the scale takes off: remembered + (remembered - scaled).
        size = {size.x * (2 - rate), size.y * (2 - rate)};
    }
    // A node without a size is left without one; it is still moved and scaled.
    if (node().size()) node().SetSize(size);
}

// ------------------------------------------------------------------ InvisibleGraphic

void InvisibleGraphic::Awake() {
    Node& n = node();
    n.SetSize(n.size());
    n.SetSprite(nullptr);
    n.ClearText();
    // A hit area already set is kept; otherwise one is made from the size, and the warning comes
    // only when that fails too.
    if (!n.hitArea() && !n.SetHitAreaFromSize()) {
        LogWarn("InvisibleGraphic: \"" + n.Path() +
                "\" has no size, so it catches no taps; give it a \"size\" or \"hit\": [w, h]");
    }
}

}  // namespace star::game
