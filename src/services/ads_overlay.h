// ads_overlay.h — one advertisement of the simulated network on the screen.
//
// Index
//   SampleAdOverlay  the script of an overlay built from a "Prefabs/Ads/…" template: picks the
//                    words of the device language, runs the countdown and the little motions
//                    of the sample art, and closes on "AdClose"
//
// Template nodes it looks for (all optional):
//   "AdEnglish" / "AdJapanese"  groups of words; only the device language's group shows
//   "AdCountdown" with "AdCountdownText"  the seconds left; hidden once the video has ended
//   "AdFinished"  shown once the video has ended
//   "AdClose"  the close button (a Button)
//   "AdBoat", "AdCloud", "AdSun", "AdFish", "AdStar"  sample art that moves
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/component.h"
#include "engine/math.h"
#include "services/layer.h"

namespace star::ads {

class SampleAdOverlay : public Component {
  public:
    struct Options {
        double seconds = 0;             // a video's length; 0: no countdown, never "ends"
        std::function<bool()> paused;   // the clock stands still while this answers true
        std::function<void()> onEnded;  // the countdown reached zero (once)
        std::function<void()> onClose;  // "AdClose" was clicked; the overlay is already gone
    };

    // Builds `resource` as a root drawn above everything (active or hidden) and gives it this
    // script. nullptr (and a log line) when the template cannot be built.
    static Node* Open(Engine& engine, std::string_view resource, Options options,
                      bool active = true);

    void Update() override;

    bool ended() const { return ended_; }
    double elapsed() const { return elapsed_; }
    // Closes the overlay as "AdClose" does.
    void Close();

  private:
    struct Motion {
        NodeRef node;
        Vec3 base;
        int kind;
    };
    void Setup(Options options);
    void ShowLanguage(Node& node, bool japanese);
    void ShowCountdown();
    void Animate();

    Options options_;
    std::vector<Motion> motions_;
    double elapsed_ = 0;
    bool ended_ = false;
    bool closed_ = false;
};

}  // namespace star::ads
