/*
 * Builds a sample advertisement from a template, moves its pictures, counts down and reports its
 * end and its closing through the callbacks in its options. Open creates the node and calls Setup,
 * which must come before the first Update because it records the moving nodes with their rest
 * positions. Update then advances one elapsed time that both the animation and the countdown read,
 * so a pause freezes both.
 */
#include "services/ads_overlay.h"

#include <cmath>
#include <string>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template.h"

namespace star::ads {

namespace {

enum MotionKind { kDrift, kFloat, kSpin, kJump, kPulse };

// Setup looks up one node for each name; a template lacking a name simply has no such motion.
constexpr std::pair<std::string_view, MotionKind> kMotions[] = {
    {"AdBoat", kDrift}, {"AdCloud", kFloat}, {"AdSun", kSpin},
    {"AdFish", kJump},  {"AdStar", kPulse},
};

constexpr float kPi = 3.14159265f;

}  // namespace

Node* SampleAdOverlay::Open(Engine& engine, std::string_view resource, Options options,
                            bool active) {
    // Named as its template ("SampleVideo"): there is only ever one of each.
    const std::string name(resource.substr(resource.rfind('/') + 1));
    Node* root = engine.templates().Instantiate(resource, nullptr, name);
    if (!root) {
        LogError("simulated ads: cannot build " + std::string(resource));
        return nullptr;
    }
    engine.tree().MakePersistent(*root, RootLayer::Overlay);
    root->Add<SampleAdOverlay>().Setup(std::move(options));
    // Hidden only after Setup, so an overlay opened inactive already has its button, language and
    // countdown in place.
    if (!active) root->SetActive(false);
    return root;
}

void SampleAdOverlay::Setup(Options options) {
    options_ = std::move(options);
    ShowLanguage(node(), engine().language() == "Japanese");
    for (const auto& [name, kind] : kMotions)
        if (Node* n = node().FindDescendant(name))
            motions_.push_back({n->ref(), n->position(), kind});
    if (Node* close = node().FindDescendant("AdClose")) {
        Button* button = close->Get<Button>();
        if (!button) button = &close->Add<Button>();
        // The listener keeps a node reference and not this, and looks the overlay up again at each
        // tap, so a tap after the node is gone does nothing.
        NodeRef self = nodeRef();
        button->AddListener([self] {
            if (Node* n = self.get())
                if (auto* overlay = n->Get<SampleAdOverlay>()) overlay->Close();
        });
    }
    if (Node* finished = node().FindDescendant("AdFinished")) finished->SetActive(false);
    if (Node* countdown = node().FindDescendant("AdCountdown"))
        countdown->SetActive(options_.seconds > 0);
    ShowCountdown();
}

void SampleAdOverlay::ShowLanguage(Node& n, bool japanese) {
    if (n.name() == "AdEnglish") n.SetActive(!japanese);
    if (n.name() == "AdJapanese") n.SetActive(japanese);
    for (Node* child : n.children()) ShowLanguage(*child, japanese);
}

void SampleAdOverlay::Update() {
    if (closed_) return;
    if (!options_.paused || !options_.paused()) elapsed_ += engine().deltaTime();
    Animate();
    if (options_.seconds <= 0 || ended_) return;
    // A frame's delta is a float; a little slack keeps "5 seconds of frames" at 5 seconds.
    if (elapsed_ + 1e-4 >= options_.seconds) {
        // Set before the callback so that onEnded runs once; later frames still animate but return
        // before this point.
        ended_ = true;
        if (Node* countdown = node().FindDescendant("AdCountdown")) countdown->SetActive(false);
        if (Node* finished = node().FindDescendant("AdFinished")) finished->SetActive(true);
        if (options_.onEnded) options_.onEnded();
        return;
    }
    ShowCountdown();
}

void SampleAdOverlay::ShowCountdown() {
    if (options_.seconds <= 0) return;
    Node* text = node().FindDescendant("AdCountdownText");
    if (!text) return;
    // Rounds up to whole seconds with the same slack as Update: of 5 seconds, 0.2 elapsed shows 5
    // and 1.0 elapsed shows 4.
    const int left = static_cast<int>(std::ceil(options_.seconds - elapsed_ - 1e-4));
    text->SetTextValue(std::to_string(left < 0 ? 0 : left));
}

void SampleAdOverlay::Animate() {
    const float t = static_cast<float>(elapsed_);
    for (const Motion& m : motions_) {
        Node* n = m.node.get();
        if (!n) continue;
        switch (m.kind) {
            case kDrift: {  // sails across and comes round again, rocking on the waves
                // Runs from -230 to 230 at 90 units a second, about 5.1 seconds a crossing,
                // whatever the base x: at t = 6, 540 wraps to 80 and gives -150.
                const float x = std::fmod(t * 90.f, 460.f) - 230.f;
                n->SetPosition({x, m.base.y + 8.f * std::sin(t * 3.f), m.base.z});
                n->SetRotation({0, 0, 4.f * std::sin(t * 3.f)});
                break;
            }
            case kFloat:
                n->SetPosition({m.base.x + 40.f * std::sin(t * 0.8f), m.base.y, m.base.z});
                break;
            case kSpin:
                n->SetRotation({0, 0, -t * 40.f});
                break;
            case kJump: {  // leaps out of the sea once every two seconds
                // The first second is the leap: at phase 0.5 the node is 150 units up and level,
                // having turned from 60 degrees on its way to -60. In the second one it rests at
                // its base.
                const float phase = std::fmod(t, 2.f);
                const float up = phase < 1.f ? std::sin(phase * kPi) : 0.f;
                n->SetPosition({m.base.x, m.base.y + 150.f * up, m.base.z});
                n->SetRotation({0, 0, phase < 1.f ? 60.f - 120.f * phase : 0.f});
                break;
            }
            case kPulse: {
                // Swings between 0.92 and 1.08 and replaces the scale set in the template.
                const float s = 1.f + 0.08f * std::sin(t * 4.f);
                n->SetScale({s, s, 1});
                break;
            }
        }
    }
}

void SampleAdOverlay::Close() {
    if (closed_) return;
    // Raised first, so a second tap or a Close from inside onClose has no effect and the countdown
    // cannot end afterwards.
    closed_ = true;
    node().Destroy();
    if (options_.onClose) options_.onClose();
}

}  // namespace star::ads
