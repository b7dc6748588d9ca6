// screen_fitting.h — fitting the screens' designs to the device's display.
//
// Index
//   CanvasSizeAjust   tall displays fit the width, others the height; follows every change of
//                     the display (a resized window, a turned phone)
//   SafeAreaAdjuster  moves a full-screen panel into the display's safe area, at creation and
//                     whenever the display changes
//   InvisibleGraphic  a tap target that draws nothing (it blocks taps like a popup background)
#pragma once

#include "engine/component.h"
#include "engine/math.h"

namespace star::game {

// Sets the engine's canvas match from the display's aspect when its node becomes active and
// in the first update after the display changes: width / height at most 0.55 fits the width
// (0), anything wider fits the height (1).
class CanvasSizeAjust : public Component {
  public:
    static constexpr float tallAspect = 0.55f;
    void OnEnable() override;
    void Update() override;

  private:
    int width_ = 0, height_ = 0;  // the display the match was chosen for
};

// Our nodes have no anchors, so the panel is taken to span the 720 x 1280 reference frame
// (centred on its parent's origin, y up). At creation, and again in the first update after the
// display changes, it becomes the part of that frame that
// the safe area is of the display: its position is that rectangle's centre and, when the node
// has a size (explicit or its sprite's), its size is the rectangle's size; a node without a size
// keeps none. With isAutoScale the panel is also scaled by the safe height's share of the
// display (clamped to 0..1) and its size grows by what the scale takes off, so it still
// reaches about the safe area's edges.
class SafeAreaAdjuster : public Component {
  public:
    static constexpr Vec2 referenceSize{720, 1280};

    // Display pixels, origin top-left, y down, as the platform reports them.
    struct PixelRect {
        float x = 0, y = 0, width = 0, height = 0;
    };

    bool isAutoScale = false;
    PixelRect safeArea;  // read at creation and on each change of the display
    int screenWidth = 0, screenHeight = 0;

    // The safe area as fractions of the display from its bottom-left corner (y up).
    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    // safe height / display height, clamped to 0..1.
    float HeightRate() const;

    void Awake() override;
    void Update() override;

  private:
    void Setup();
    void Apply();

    Vec2 anchorMin_{0, 0};
    Vec2 anchorMax_{1, 1};
};

// Receives pointer input over its node's rect and draws nothing: at creation it takes a hit
// area of the node's size (the sprite's size is kept as the node's size) and drops any sprite
// or text the node carried.
class InvisibleGraphic : public Component {
  public:
    void Awake() override;
};

}  // namespace star::game
