// detail_crab_controller.h — the crab on the beach, up close.
//
// Index
//   DetailCrabController  close-up "Crab": only its close button; the crab's face is the
//                         picture the barrel in the ruins is solved from
#pragma once

#include "game/island/detail_script.h"

namespace star::game {

class DetailCrabController : public DetailScript {};

}  // namespace star::game
