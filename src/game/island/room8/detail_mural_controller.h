// detail_mural_controller.h — the mural on the prison's back wall, lit by the lantern.
//
// Index
//   DetailMuralController  close-up "Mural": only its picture, the giant mussel with four
//                          arrows on its shell, each beside a group of one to four bumps that
//                          gives its place in the order (the mussel lock's clue)
#pragma once

#include "game/island/detail_script.h"

namespace star::game {

class DetailMuralController : public DetailScript {};

}  // namespace star::game
