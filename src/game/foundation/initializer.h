// initializer.h — the boot screen's two scripts.
//
// Index
//   Initializer  one-time set-up of the process: time scale, language, push, the persistent
//                service nodes, the fade layer, the sound service
//   BootManager  waits for the set-up, then loads "TitleScene"
#pragma once

#include <string>

#include "engine/component.h"
#include "engine/task.h"

namespace star::game {

class Initializer : public Component {
  public:
    enum class PlatformMode { Auto = 0, Editor = 1, Android = 2, iOS = 3 };

    static inline bool isInitialized = false;
    // The device language name; compared with "Japanese" everywhere.
    static inline std::string language;
    // Fixed when the app is built; chooses the store links.
    static PlatformMode platformMode() { return PlatformMode::Android; }
    static bool IsJapanese() { return language == "Japanese"; }

    // Push notifications opened by the user: nothing to do.
    static void HandleNotificationOpened() {}
    static void Reset();

    void Start() override;
};

class BootManager : public Component {
  public:
    void Start() override;

  private:
    Task WaitInitialize();
};

}  // namespace star::game
