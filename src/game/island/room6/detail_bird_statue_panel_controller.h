// detail_bird_statue_panel_controller.h — the animal panel behind the bird statue's door.
//
// Index
//   DetailBirdStatuePanelController  close-up "BirdStatuePanel": only its close button (back
//                                    to the room); its four faces, top to bottom cat, bird,
//                                    monkey, frog, are how the totem pole in the forest is set
#pragma once

#include "game/island/detail_script.h"

namespace star::game {

class DetailBirdStatuePanelController : public DetailScript {};

}  // namespace star::game
