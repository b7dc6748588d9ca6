/*
 * Filters pointer events through time, frame and fade guards before running the handlers wired to
 * a node. The attach calls store handlers in one component per pointer kind and node; OnPointer
 * passes matching events to MainAction, which refuses them or starts new blocks and runs the
 * handlers. Each block is a flag raised and lowered by its own task, and the timed ones also
 * record an end time, so that input can be accepted before the task resumes.
 */
#include "game/input/click_event.h"

#include <exception>
#include <string>

#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/black_out_controller.h"

namespace star::game {
namespace {
// Same tolerance as the task scheduler's seconds waits: 60 frames of 1/60 s make one second.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

// ------------------------------------------------------------------ ClickEventBase

void ClickEventBase::OnPointer(const PointerEvent& event) {
    if (event.kind == kind()) MainAction(event);
}

void ClickEventBase::MainAction(const PointerEvent&) {
    ExpireTimedBlocks();
    if (firstClickWait) {
        LogWarn("初期タップウェイト");
        return;
    }
    // Tested whatever enableChainClick says now, so switching chaining on does not lift a block
    // already running. A refusal returns before any block is restarted: after an event accepted at
    // 5.0 s, a refused tap at 5.9 s leaves the end at 6.0 s.
    if (antiChainClick) {
        LogWarn("連続タップ防止");
        return;
    }
    if (antiHighSpeedClick) {
        LogWarn("高速タップ防止");
        return;
    }
    if (BlackOutController::isBlackOuting) {
        LogWarn("ブラックアウト中のタップ防止");
        return;
    }
    if (!enableChainClick) {
        StopTask(antiChainClickTask);
        antiChainClickTask = StartTask(AntiChainClick());
    }
    StopTask(antiHighSpeedClickTask);
    antiHighSpeedClickTask = StartTask(AntiHighSpeedClick());

    // Handlers may re-wire this node (or remove it: removal waits for the end of the frame), so
    // run a copy; after this loop nothing of this component is touched.
    const std::map<int, Action> handlers = action;
    for (const auto& [id, handler] : handlers) {
        if (!handler) continue;
        // The try sits inside the loop, so if handler 0 throws, the error is logged and handler 1
        // still runs.
        try {
            handler();
        } catch (const std::exception& e) {
            LogError("click handler " + std::to_string(id) + " failed: " + e.what());
        } catch (...) {
            LogError("click handler " + std::to_string(id) + " failed");
        }
    }
}

void ClickEventBase::OnEnable() {
    StopTask(firstClickWaitTask);
    firstClickWaitTask = StartTask(FirstClickWait());
}

void ClickEventBase::OnDisable() {
    StopTask(antiChainClickTask);
    StopTask(antiHighSpeedClickTask);
    StopTask(firstClickWaitTask);
    // A stopped task never reaches its last line, so the flags are lowered here. Otherwise
    // antiHighSpeedClick, which has no end time to expire by, would stay set and refuse every
    // event after the node is enabled again.
    firstClickWait = false;
    antiChainClick = false;
    antiHighSpeedClick = false;
}

void ClickEventBase::ExpireTimedBlocks() {
    // Summed frame times can fall just short: with an end of 11.0, a clock at 10.9999999995
    // already counts as past it.
    const double now = engine().time() + kTimeEpsilon;
    if (firstClickWait && now >= firstClickWaitEnd_) {
        StopTask(firstClickWaitTask);
        firstClickWait = false;
    }
    if (antiChainClick && now >= antiChainClickEnd_) {
        StopTask(antiChainClickTask);
        antiChainClick = false;
    }
}

Task ClickEventBase::FirstClickWait() {
    firstClickWait = true;
    firstClickWaitEnd_ = engine().time() + firstClickWaitWait;
    co_await WaitSeconds(firstClickWaitWait);
    firstClickWait = false;
}

Task ClickEventBase::AntiChainClick() {
    antiChainClick = true;
    antiChainClickEnd_ = engine().time() + antiChainClickWait;
    co_await WaitSeconds(antiChainClickWait);
    antiChainClick = false;
}

Task ClickEventBase::AntiHighSpeedClick() {
    antiHighSpeedClick = true;
    co_await WaitFrames(antiHighSpeedClickFrames);
    antiHighSpeedClick = false;
}

// ------------------------------------------------------------------ ClickEvent

template <class Kind>
ClickEventBase& ClickEvent::Attach(Node& obj, std::function<void()> action, bool enableChainClick,
                                   int uniqueId) {
    // SetHitAreaFromSize is tried only when the node has no hit area. If it fails, the warning is
    // all that happens and the handler is still stored.
    if (!obj.hitArea() && !obj.SetHitAreaFromSize()) {
        LogWarn("ClickEvent: \"" + obj.Path() +
                "\" has no size, so it got no hit area and cannot be tapped; give it a sprite, a "
                "\"size\" or a \"hit\": [w, h] in its template");
    }
    ClickEventBase* c = obj.Get<Kind>();
    if (!c) c = &obj.Add<Kind>();
    c->action.insert_or_assign(uniqueId, std::move(action));
    // The flag belongs to the component, not to the id: wiring id 0 with false and then id 1 with
    // true leaves both handlers chained.
    c->enableChainClick = enableChainClick;
    return *c;
}

ClickEventBase& ClickEvent::SetOnClickEvent(Node& obj, std::function<void()> action,
                                            bool enableChainClick, int uniqueId) {
    return Attach<OnPointerClickEvent>(obj, std::move(action), enableChainClick, uniqueId);
}

ClickEventBase& ClickEvent::SetOnEnterEvent(Node& obj, std::function<void()> action,
                                            bool enableChainClick, int uniqueId) {
    return Attach<OnPointerEnterEvent>(obj, std::move(action), enableChainClick, uniqueId);
}

ClickEventBase& ClickEvent::SetOnExitEvent(Node& obj, std::function<void()> action,
                                           bool enableChainClick, int uniqueId) {
    return Attach<OnPointerExitEvent>(obj, std::move(action), enableChainClick, uniqueId);
}

ClickEventBase& ClickEvent::SetOnPressEvent(Node& obj, std::function<void()> action,
                                            bool enableChainClick, int uniqueId) {
    return Attach<OnPointerPressEvent>(obj, std::move(action), enableChainClick, uniqueId);
}

// Release has its own component and thus its own blocks, so an accepted press does not hold back
// the release that follows it.
ClickEventBase& ClickEvent::SetOnReleaseEvent(Node& obj, std::function<void()> action,
                                              bool enableChainClick, int uniqueId) {
    return Attach<OnPointerUpEvent>(obj, std::move(action), enableChainClick, uniqueId);
}

}  // namespace star::game
