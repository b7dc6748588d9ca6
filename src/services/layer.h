// layer.h — included by every services header: the services sit above the engine, which never
// includes them (the engine's targets define STARISLE_ENGINE_LAYER, so such an include fails
// here at compile time). Give the engine an interface of its own, or move the code that needs
// the service into src/services/ or the game.
#pragma once

#ifdef STARISLE_ENGINE_LAYER
#error "src/engine/ includes a services header; the engine sits below src/services/"
#endif
