/*
 * Returns the compile-time STARISLE_VERSION text through one function, so callers needn't use the
 * macro.
 */
#include "engine/version.h"

namespace star {
const char* EngineVersion() {
    return STARISLE_VERSION;
}
}  // namespace star
