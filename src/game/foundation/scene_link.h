// scene_link.h — a button target that changes to a named screen behind the fade.
//
// Index
//   SceneLink  "button": { "onClick": "SceneLink.Open" } with { "type": "SceneLink", "scene": … }
#pragma once

#include <string>

#include "engine/component.h"

namespace star::game {

class SceneLink : public Component {
  public:
    std::string scene;
    void Open();
};

}  // namespace star::game
