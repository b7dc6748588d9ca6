// detail_flower_controller.h — the flowers beside the monkey, up close.
//
// Index
//   DetailFlowerController  close-up "Flower": four flowers in a row, red, blue, yellow, green,
//                           each centre marked with its colour's shape. Their heights (yellow
//                           tallest, then green, red, blue) open the box on the coast; their
//                           petals (4, 8, 6, 5) the giant flower at the pond. Only its close
//                           button acts
#pragma once

#include "game/island/detail_script.h"

namespace star::game {

class DetailFlowerController : public DetailScript {};

}  // namespace star::game
