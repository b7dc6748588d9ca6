// detail_ladybug_controller.h — the ladybug on the stump, up close.
//
// Index
//   DetailLadybugController  close-up "Ladybug": only a picture, and its close button leads
//                            back to the room. Its five spots, each crossed by a bar, are
//                            how the stele by the bear is set
#pragma once

#include "game/island/detail_script.h"

namespace star::game {

class DetailLadybugController : public DetailScript {};

}  // namespace star::game
