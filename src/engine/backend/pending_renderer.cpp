// Until the SDL renderer lands, screenshots and the window report plainly that they are
// missing instead of pretending to work.
#include "engine/app.h"
#include "engine/render.h"

namespace star {

std::string RenderScreenshot(Engine&, const std::filesystem::path&, Vec2) {
    return "screenshots need the renderer, which this build does not have yet";
}

std::unique_ptr<FrontEnd> MakeWindowFrontEnd(std::string& error) {
    error = "this build has no window yet; run with --headless --script FILE";
    return nullptr;
}

}  // namespace star
