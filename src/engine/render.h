// render.h — drawing the tree.
//
// Index
//   RenderScreenshot  renders the current frame to a PNG (software renderer, no window needed)
#pragma once

#include <filesystem>
#include <string>

#include "engine/math.h"

namespace star {

class Engine;

// Renders the engine's current tree to `file` at `size` pixels (the 720 × 1280 reference size
// when zero). Returns an error text, or "" on success.
std::string RenderScreenshot(Engine& engine, const std::filesystem::path& file, Vec2 size);

}  // namespace star
