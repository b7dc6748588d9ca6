// click_event.h — hotspots: pointer handlers attached at run time, behind four click guards.
//
// Index
//   ClickEventBase        one pointer kind of one node: handlers by id, the guards, MainAction
//   OnPointerClickEvent   answers a click (press and release on the node)
//   OnPointerEnterEvent   answers the pointer entering the node
//   OnPointerExitEvent    answers the pointer leaving the node
//   OnPointerPressEvent   answers the pointer going down on the node
//   OnPointerUpEvent      answers the pointer going up after a press on the node
//   ClickEvent            class-level attach calls: SetOnClickEvent(node, handler, chain, id) …
//
// Guards, checked in this order before any handler runs (each refusal writes a warning):
//   first-click wait   0.3 s after the node becomes active             "初期タップウェイト"
//   anti-chain click   1.0 s after an accepted event (unless chained)  "連続タップ防止"
//   anti-high-speed    three frames after an accepted event            "高速タップ防止"
//                      (the rapid-tap guard; the one that chained hotspots keep)
//   fade               while BlackOutController::isBlackOuting "ブラックアウト中のタップ防止"
//
// Frame timing. Pointer events arrive at the start of a frame, before frame tasks resume.
// - The timed blocks (first-click wait, anti-chain) last exactly their seconds of scaled time:
//   an event in the frame in which the wait runs out is accepted, though the guard's task only
//   clears its flag later in that frame.
// - The anti-high-speed block is cleared by its task in the third frame after the accepted
//   event, after that frame's input: events 1, 2 and 3 frames later are refused, 4 accepted.
#pragma once

#include <functional>
#include <map>

#include "engine/component.h"
#include "engine/task.h"

namespace star::game {

// The guarded handlers of one pointer kind on one node.
class ClickEventBase : public Component {
  public:
    using Action = std::function<void()>;

    static constexpr double antiChainClickWait = 1.0;
    static constexpr double firstClickWaitWait = 0.3;
    static constexpr int antiHighSpeedClickFrames = 3;

    std::map<int, Action> action;
    bool enableChainClick = false;
    bool antiChainClick = false;
    bool antiHighSpeedClick = false;
    bool firstClickWait = false;
    TaskHandle antiChainClickTask;
    TaskHandle antiHighSpeedClickTask;
    TaskHandle firstClickWaitTask;

    // The one pointer kind this component answers.
    virtual PointerKind kind() const = 0;

    // Passes the guards, starts the blocks, then runs a copy of the handlers in id order.
    void MainAction(const PointerEvent& event);

    uint32_t PointerKinds() const override { return Bit(kind()); }
    void OnPointer(const PointerEvent& event) override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    Task FirstClickWait();
    Task AntiChainClick();
    Task AntiHighSpeedClick();
    // Ends a timed block whose seconds have run out this frame but whose task has not yet run.
    void ExpireTimedBlocks();

    double firstClickWaitEnd_ = 0;
    double antiChainClickEnd_ = 0;
};

class OnPointerClickEvent : public ClickEventBase {
  public:
    PointerKind kind() const override { return PointerKind::Click; }
};

class OnPointerEnterEvent : public ClickEventBase {
  public:
    PointerKind kind() const override { return PointerKind::Enter; }
};

class OnPointerExitEvent : public ClickEventBase {
  public:
    PointerKind kind() const override { return PointerKind::Exit; }
};

class OnPointerPressEvent : public ClickEventBase {
  public:
    PointerKind kind() const override { return PointerKind::Press; }
};

class OnPointerUpEvent : public ClickEventBase {
  public:
    PointerKind kind() const override { return PointerKind::Release; }
};

// Wires a hotspot: gives the node a hit area of its drawn rect when it has none, takes or adds
// the component of the kind, stores the handler under `uniqueId` (replacing) and sets
// `enableChainClick` (the last call wins). Returns the component.
class ClickEvent {
  public:
    static ClickEventBase& SetOnClickEvent(Node& obj, std::function<void()> action,
                                           bool enableChainClick, int uniqueId);
    static ClickEventBase& SetOnEnterEvent(Node& obj, std::function<void()> action,
                                           bool enableChainClick, int uniqueId);
    static ClickEventBase& SetOnExitEvent(Node& obj, std::function<void()> action,
                                          bool enableChainClick, int uniqueId);
    static ClickEventBase& SetOnPressEvent(Node& obj, std::function<void()> action,
                                           bool enableChainClick, int uniqueId);
    static ClickEventBase& SetOnReleaseEvent(Node& obj, std::function<void()> action,
                                             bool enableChainClick, int uniqueId);

  private:
    template <class Kind>
    static ClickEventBase& Attach(Node& obj, std::function<void()> action, bool enableChainClick,
                                  int uniqueId);
};

}  // namespace star::game
