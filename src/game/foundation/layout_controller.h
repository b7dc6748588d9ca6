// layout_controller.h — the base of every screen, room, close-up and popup script.
//
// Index
//   LayoutController  one frame after its node becomes active, runs OnActiveLayout() once (a
//                     new screen takes no tap until its layouts have); finds its nodes by name
//                     or slash path; changes screens behind the fade
#pragma once

#include <string>
#include <string_view>

#include "engine/component.h"
#include "engine/task.h"

namespace star::game {

class LayoutController : public Component {
  public:
    // The layout's activation routine; runs one frame after each activation. The base version
    // waits one frame and does nothing.
    virtual Task OnActiveLayout();

    // A direct child's name, or a slash path below the layout's node; nullptr if none.
    Node* Find(std::string_view target) const;
    Node* FindTransform(std::string_view target) const { return Find(target); }
    void Show(std::string_view target);
    void Hide(std::string_view target);

    // Fades to black, loads `sceneName`, fades from black.
    static void ChangeScene(std::string sceneName);

    void OnEnable() override;
    // A layout that came with its screen holds every tap back until its activation routine
    // has done its first step: nothing on a screen is tapped before the screen is ready.
    // Popups, rooms and close-ups opened later hold nothing back.
    bool ReadyForTaps() const override { return !withScreen_ || activated_; }

  protected:
    // Subclasses that need their own enable work override this instead of OnEnable.
    virtual void OnEnableLayout() {}

  private:
    Task Activate();

    bool withScreen_ = false;
    bool activated_ = false;
};

}  // namespace star::game
