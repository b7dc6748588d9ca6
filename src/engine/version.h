// version.h — the engine's version string, for --version and the start-up log.
#pragma once

namespace star {
const char* EngineVersion();
}  // namespace star
