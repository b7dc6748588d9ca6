// sdl_renderer_maker.h — a window's renderer made beside the game's boot (engine-internal).
//
// Index
//   RendererPtr    an owned SDL_Renderer
//   RendererMaker  starts making a window's renderer; Take hands it over (waiting for it)
//
// Under a software GL driver a renderer takes about a tenth of a second to make (the driver
// loads, SDL's shaders compile), all of it before the first picture. Under X11 it is made on
// a thread of its own while the main thread boots the game and runs the first frames'
// scripts; that thread then lets go of the GL context, and the main thread's first drawing
// takes it up (SDL makes a renderer's context current wherever it draws). Other window
// systems keep a window's work on the thread that made it, so there it is made in Take.
// While `Busy`, the main thread leaves the window alone: no events are read from it, and the
// first screen's settling frame goes on without the renderer.
#pragma once

#include <SDL.h>

#include <atomic>
#include <memory>
#include <string>
#include <thread>

namespace star::sdl {

struct RendererDeleter {
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
};
using RendererPtr = std::unique_ptr<SDL_Renderer, RendererDeleter>;

class RendererMaker {
  public:
    // What making it came to: the renderer (null when none could be made), and what to log.
    struct Made {
        RendererPtr renderer;
        std::string fellBack;  // why the accelerated renderer was not made ("": it was)
        std::string error;     // why no renderer was made at all
    };

    // Starts at once under X11; `window` must outlive the maker.
    explicit RendererMaker(SDL_Window* window);
    ~RendererMaker();  // waits for a renderer on its way, and destroys it unless taken
    RendererMaker(const RendererMaker&) = delete;
    RendererMaker& operator=(const RendererMaker&) = delete;

    // Whether a thread is still making it: the window is that thread's until it is done.
    bool Busy() const { return thread_.joinable() && !done_.load(std::memory_order_acquire); }
    // The renderer, made now if no thread was making it. Once only.
    Made Take();

  private:
    void Make(bool onThread);

    SDL_Window* window_;
    Made made_;
    std::atomic<bool> done_{false};  // set by the thread once it is done with the window
    std::thread thread_;
};

}  // namespace star::sdl
