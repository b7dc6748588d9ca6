// register_type.h — registers a script type under its own class name, so the name a template
// uses is never typed a second time.
//
// Index
//   STAR_REGISTER  STAR_REGISTER(r, Room2Controller) is
//   r.Register<Room2Controller>("Room2Controller");
//                  it returns the type builder, for .Field and .Method
#pragma once

#include "engine/registry.h"

#define STAR_REGISTER(registry, Type) (registry).Register<Type>(#Type)
