// game_services.h — the persistent service nodes made at boot.
//
// Index
//   AttachAdController  gives the "AdController" node its ad placement service
//   AttachVideoScript   gives the "VideoScript" node its video-event handler
#pragma once

namespace star {
class Node;
}

namespace star::game {

void AttachAdController(Node& node);
void AttachVideoScript(Node& node);

}  // namespace star::game
