// room2_types.h — registers room 2's scripts with the template loader.
//
// Index
//   RegisterRoom2Types  Room2Controller and the scripts of its six close-ups
#pragma once

namespace star {
class ComponentRegistry;
}

namespace star::game {

void RegisterRoom2Types(ComponentRegistry& r);

}  // namespace star::game
