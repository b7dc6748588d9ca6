// sdl_window.cpp — the window front end: an SDL2 window, its renderer, input, lifecycle and
// the frame loop (see sdl_frame_pacer.h for how an idle window stays cheap).
//
// Index
//   WindowFrontEnd      the FrontEnd of a played game (MakeWindowFrontEnd makes one)
//
// Going to the background: phones may suspend the process right after the event, so an SDL
// event watch makes what earlier frames committed durable the moment the event is posted
// (CheckpointCommitted is the one store call that is safe there: the watch may run on another
// thread, in the middle of a frame). The main loop then pauses the engine, and after that
// frame's commit makes the pause's own writes durable too.
#include <SDL.h>
#include <SDL_image.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/backend/sdl_canvas_late.h"
#include "engine/backend/sdl_frame_pacer.h"
#include "engine/backend/sdl_pointer.h"
#include "engine/backend/sdl_renderer.h"
#include "engine/backend/sdl_renderer_maker.h"
#ifdef __EMSCRIPTEN__
#include "engine/backend/web_page.h"
#endif
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/tween.h"

namespace star {
namespace {

constexpr int kDefaultWidth = 450, kDefaultHeight = 800;
constexpr int kReferenceWidth = 720, kReferenceHeight = 1280;
// A longer frame (a stall, a dragged window) still advances time by this much only; above the
// pacer's longest wait for events, so a still screen's waits never slow its clocks.
constexpr double kMaxFrameSeconds = 0.2;
// With vsync a present waits for the display, so frames take a whole refresh period; a
// frame shorter than this share of it means the driver accepted vsync and does not wait, and
// the loop sleeps the rest. Below 1 so that a frame that did wait never sleeps on top.
constexpr double kVsyncShortFrame = 0.75;
// With nobody touching the screen for this long, only ambient motion is left (clouds, waves,
// sparkles): it runs at kAmbientFps, which looks the same and halves the battery it costs.
constexpr double kAmbientAfterSeconds = 2.0;
constexpr double kAmbientFps = 30;
// Frames the window may keep its last picture while what it is to show is rasterised ahead.
constexpr int kMaxHeldFrames = 20;

struct WindowDeleter {
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};
struct TextureDeleter {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Video stays initialised while a window front end lives.
struct VideoSubsystem {
    bool ok = false;
    VideoSubsystem() { ok = SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0; }
    ~VideoSubsystem() {
        if (ok) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    }
    VideoSubsystem(const VideoSubsystem&) = delete;
    VideoSubsystem& operator=(const VideoSubsystem&) = delete;
};

// The portrait default, shrunk to fit a small display.
void DefaultSize(int& w, int& h) {
    w = kDefaultWidth;
    h = kDefaultHeight;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return;
    const int maxH = usable.h * 9 / 10;
    if (h > maxH) {
        h = std::max(maxH, 160);
        w = h * kDefaultWidth / kDefaultHeight;
    }
}

class WindowFrontEnd final : public FrontEnd {
  public:
    static std::unique_ptr<WindowFrontEnd> Create(const AppOptions& options, std::string& error) {
#ifdef __GLIBC__
        // Rasters are large and short-lived on their way to a texture: mapped on their own,
        // their memory goes back to the system when freed, rather than staying in the heap as
        // glibc's self-raising threshold would have it.
        mallopt(M_MMAP_THRESHOLD, 512 * 1024);
#endif
        auto self = std::unique_ptr<WindowFrontEnd>(new WindowFrontEnd());
        if (options.frameTrace) {
            self->trace_.reset(std::fopen(options.frameTrace->c_str(), "w"));
            if (!self->trace_) {
                error = "cannot write the frame trace " + options.frameTrace->string();
                return nullptr;
            }
        }
        if (!self->Open(options.windowWidth, options.windowHeight, error)) return nullptr;
        return self;
    }

    ~WindowFrontEnd() override {
        SDL_DelEventWatch(&WindowFrontEnd::Watch, this);
        tree_.reset();
        composite_.reset();
        maker_.reset();
        renderer_.reset();
        window_.reset();
    }

    void Attach(Engine& engine) override {
        engine_ = &engine;
        {
            std::lock_guard lock(watchMutex_);
            watchEngine_ = &engine;
        }
        engine.SetEventPump([this] { Pump(); });
        engine.SetRenderHook([this] { AfterFrame(); });
        engine.SetDrawAheadHook([this](const TemplateNode& tmpl, const Affine& parentWorld) {
            const auto [w, h] = OutputSize();
            if (w > 0 && h > 0)
                tree_->DrawAhead(*engine_, tmpl, parentWorld,
                                 FitViewport(w, h, engine_->canvasMatch()));
        });
        // Rasters are cached by sprite address; a new engine's sprites may reuse old addresses.
        tree_->ClearCache();
        pointer_.Reset();
        Invalidate();
        // The screens' fitting scripts read the display when they start.
        const auto [w, h] = OutputSize();
        display_ = DisplayInfo{w, h, 0, 0, w, h};
        if (w > 0 && h > 0) engine.SetDisplay(display_);
        if (background_) engine.SetPaused(true);
    }

    int RunLoop(Engine& engine) override {
        quit_ = false;
        {
            std::lock_guard lock(watchMutex_);
            watchEngine_ = &engine;
        }
        if (trace_) {
            std::fputs("loop\n", trace_.get());
            std::fflush(trace_.get());
        }
#ifdef __EMSCRIPTEN__
        // The frames run after main has returned; the app stays with the page (main.cpp).
        RunInBrowser();
        return 0;
#endif
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        uint64_t last = SDL_GetPerformanceCounter();
        while (!quit_) {
            if (background_) {
                // In the background the game stands still, as a suspended phone app does: no
                // frames, only a look at events, until one arrives.
                if (!SDL_WaitEventTimeout(nullptr, FramePacer::kIdleWaitMs)) continue;
            } else if (const int wait = pacer_.WaitMs(Seconds())) {
                // Nothing on screen moved: the next event, or the next change's time.
                SDL_WaitEventTimeout(nullptr, wait);
            }
            const uint64_t start = SDL_GetPerformanceCounter();
            const double dt = std::clamp((start - last) / frequency, 0.0, kMaxFrameSeconds);
            last = start;
            engine.RunFrame(dt);
            // Making the renderer (in the first frame) is no time of the game's.
            last += std::exchange(rendererTicks_, 0);
            const double now = start / frequency;
            if (lastInput_ == 0) lastInput_ = now;
            const double spent = (SDL_GetPerformanceCounter() - start) / frequency;
            const double period = now - lastInput_ > kAmbientAfterSeconds
                                      ? std::max(framePeriod_, 1.0 / kAmbientFps)
                                      : framePeriod_;
            const double least = presented_ && vsync_ && period == framePeriod_
                                     ? framePeriod_ * kVsyncShortFrame
                                     : period;
            // A frame that kept the last picture for a settling screen is followed at once.
            if (spent < least && !settling_) SDL_Delay(static_cast<Uint32>((least - spent) * 1000));
        }
        {
            // The game is over: later lifecycle events have nothing to save that the app's
            // shutdown does not save anyway.
            std::lock_guard lock(watchMutex_);
            watchEngine_ = nullptr;
        }
        engine.prefs().Checkpoint();
        LogInfo("window: closed");
        return exitCode_;
    }

    std::string Screenshot(Engine& engine, const std::filesystem::path& file, Vec2 size) override {
        const int w = size.x > 0 ? static_cast<int>(size.x) : kReferenceWidth;
        const int h = size.y > 0 ? static_cast<int>(size.y) : kReferenceHeight;
        if (!MakeRenderer()) return "screenshot: the window has no renderer";
        SDL_Renderer* r = renderer_.get();
        Invalidate();  // the back buffer no longer holds the last frame
        SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
        if (!shot)
            return std::string("screenshot: no memory for the picture (") + SDL_GetError() + ")";
        std::unique_ptr<SDL_Texture, TextureDeleter> target;
        if (SDL_RenderTargetSupported(r))
            target.reset(
                SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
        if (target && SDL_SetRenderTarget(r, target.get()) == 0) {
            tree_->Draw(engine, FitViewport(w, h, engine.canvasMatch()));
            const int rc = SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                                shot->pitch);
            SDL_SetRenderTarget(r, nullptr);
            if (rc != 0)
                return std::string("screenshot: cannot read the picture back (") + SDL_GetError() +
                       ")";
        } else {
            // No render targets: draw the window's back buffer and scale it to the size asked.
            int ow = 0, oh = 0;
            SDL_GetRendererOutputSize(r, &ow, &oh);
            if (ow <= 0 || oh <= 0) return "screenshot: the window has no size";
            SurfacePtr full(
                SDL_CreateRGBSurfaceWithFormat(0, ow, oh, 32, SDL_PIXELFORMAT_ARGB8888));
            if (!full)
                return std::string("screenshot: no memory for the picture (") + SDL_GetError() +
                       ")";
            tree_->Draw(engine, FitViewport(ow, oh, engine.canvasMatch()));
            if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_ARGB8888, full->pixels,
                                     full->pitch) != 0)
                return std::string("screenshot: cannot read the picture back (") + SDL_GetError() +
                       ")";
            SDL_BlitScaled(full.get(), nullptr, shot.get(), nullptr);
        }
        if (IMG_SavePNG(shot.get(), file.string().c_str()) != 0)
            return "screenshot: cannot write " + file.string() + " (" + IMG_GetError() + ")";
        return "";
    }

  private:
    WindowFrontEnd() = default;

#ifdef __EMSCRIPTEN__
    // The browser owns the loop: one call a display frame (requestAnimationFrame), and the
    // page's own scripts (saving, the second-tab lock) run between frames. Returns at once:
    // the frames start once main has returned. (Not the "infinite loop" form, whose thrown
    // JavaScript exception would run the destructors of main's objects under wasm exceptions.)
    void RunInBrowser() {
        browserLast_ = SDL_GetPerformanceCounter();
        emscripten_set_main_loop_arg(
            [](void* self) { static_cast<WindowFrontEnd*>(self)->BrowserFrame(); }, this, 0, 0);
    }

    // The desktop loop's pacing without its waits: a frame the loop would have waited for is
    // skipped until its time comes (idle, ambient motion at kAmbientFps, the background).
    void BrowserFrame() {
        if (quit_) return emscripten_cancel_main_loop();
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const uint64_t start = SDL_GetPerformanceCounter();
        const double since = (start - browserLast_) / frequency;
        const double now = start / frequency;
        if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) <= 0) {
            if (background_) return;
            // Nothing on screen moved: sleep through refreshes until the pacer's wait is over.
            if (now < browserWaitUntil_) return;
            // Half a refresh early, so a 60 Hz display runs ambient frames every other refresh.
            if (lastInput_ > 0 && now - lastInput_ > kAmbientAfterSeconds && !settling_ &&
                since < 1.0 / kAmbientFps - framePeriod_ / 2)
                return;
        }
        browserLast_ = start;
        engine_->RunFrame(std::clamp(since, 0.0, kMaxFrameSeconds));
        browserLast_ += std::exchange(rendererTicks_, 0);
        if (lastInput_ == 0) lastInput_ = now;
        const double end = SDL_GetPerformanceCounter() / frequency;
        browserWaitUntil_ = end + pacer_.WaitMs(end) / 1000.0;
    }

    uint64_t browserLast_ = 0;
    double browserWaitUntil_ = 0;  // the pacer's wait after a frame that changed nothing
#endif

    bool Open(int w, int h, std::string& error) {
        // Phones: the game is portrait only.
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
        video_ = std::make_unique<VideoSubsystem>();
        if (!video_->ok) {
            error = std::string("no window can be opened (") + SDL_GetError() +
                    "); run with --headless --script FILE";
            return false;
        }
        if (w <= 0 || h <= 0) DefaultSize(w, h);
        window_.reset(SDL_CreateWindow("Star Isle", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       w, h, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
        if (!window_) {
            error = std::string("no window can be opened (") + SDL_GetError() +
                    "); run with --headless --script FILE";
            return false;
        }
        SDL_DisplayMode mode{};
        const int display = SDL_GetWindowDisplayIndex(window_.get());
        hz_ = SDL_GetCurrentDisplayMode(std::max(display, 0), &mode) == 0 ? mode.refresh_rate : 0;
        framePeriod_ = 1.0 / (hz_ > 0 ? hz_ : 60);
        // The renderer is taken by the first frame that draws (MakeRenderer): it is made while
        // the game boots and the first screen's pictures are rasterised on the workers.
        SDL_Point pixels{0, 0};
        SDL_GetWindowSizeInPixels(window_.get(), &pixels.x, &pixels.y);
        auto canvas = std::make_unique<sdl::LateCanvas>(pixels);
        canvas_ = canvas.get();
        tree_ = std::make_unique<TreeRenderer>(std::move(canvas));
        SDL_GetWindowSize(window_.get(), &w, &h);
        windowSize_ = {static_cast<float>(w), static_cast<float>(h)};
        SDL_AddEventWatch(&WindowFrontEnd::Watch, this);
        maker_ = std::make_unique<sdl::RendererMaker>(window_.get());  // last: the window is its
        return true;
    }

    // Makes the renderer once; false (logged, and the loop ends) when the window has none.
    bool MakeRenderer() {
        if (renderer_) return true;
        if (rendererFailed_) return false;
        const uint64_t start = SDL_GetPerformanceCounter();
        sdl::RendererMaker::Made made = maker_->Take();
        maker_.reset();
        rendererTicks_ += SDL_GetPerformanceCounter() - start;
        renderer_ = std::move(made.renderer);
        if (!made.fellBack.empty())
            LogInfo("window: no accelerated renderer (" + made.fellBack + "); drawing in software");
        if (!renderer_) {
            const std::string error = "the window has no renderer (" + made.error + ")";
            LogError("window: " + error);
            std::fprintf(stderr, "starisle: %s\n", error.c_str());
            rendererFailed_ = true;
            quit_ = true;
            exitCode_ = 2;
            return false;
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(renderer_.get(), &info);
        vsync_ = (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
        canvas_->Bind(sdl::MakeRendererCanvas(renderer_.get()));
        // Pictures made ahead larger than this renderer takes would never be drawn.
        if (canvas_->MaxImageSide() < sdl::LateCanvas::kAssumedMaxSide) tree_->ClearCache();
        int w = 0, h = 0, pw = 0, ph = 0;
        SDL_GetWindowSize(window_.get(), &w, &h);
        SDL_GetRendererOutputSize(renderer_.get(), &pw, &ph);
        LogInfo("window: " + std::to_string(w) + "x" + std::to_string(h) + " (" +
                std::to_string(pw) + "x" + std::to_string(ph) + " pixels), renderer " + info.name +
                ", vsync " + (vsync_ ? "on" : "off") + ", " + std::to_string(hz_ > 0 ? hz_ : 60) +
                " Hz");
        return true;
    }

    // Seconds on the performance clock.
    static double Seconds() {
        return static_cast<double>(SDL_GetPerformanceCounter()) /
               static_cast<double>(SDL_GetPerformanceFrequency());
    }

    // The output's size in pixels: the renderer's, or the window's before there is one.
    std::pair<int, int> OutputSize() const {
        const SDL_Point size = canvas_->OutputSize();
        return {size.x, size.y};
    }

    // Frame step 1: every pending event.
    void Pump() {
        frameStart_ = SDL_GetPerformanceCounter();
        // The window is the renderer maker's until the first frame takes the renderer; what
        // happened meanwhile is read by the next frame, before the player has seen anything.
        if (maker_ && maker_->Busy()) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            eventArrived_ = true;
            lastInput_ = Seconds();
            Handle(e);
        }
        // A resized window is this frame's display, so the game fits it before drawing.
        RefreshDisplay();
    }

    void RefreshDisplay() {
        const auto [w, h] = OutputSize();
#ifdef __EMSCRIPTEN__
        // A phone's notch: the page measures its safe area, which changes with the rotation.
        const DisplayInfo browser = web::SafeArea(w, h);
        if (w > 0 && h > 0 &&
            (w != display_.width || h != display_.height || browser.safeX != display_.safeX ||
             browser.safeY != display_.safeY || browser.safeWidth != display_.safeWidth ||
             browser.safeHeight != display_.safeHeight)) {
            display_ = browser;
            engine_->SetDisplay(display_);
        }
#else
        if (w > 0 && h > 0 && (w != display_.width || h != display_.height)) {
            // SDL 2.26 reports no safe area: the whole output is safe.
            display_ = DisplayInfo{w, h, 0, 0, w, h};
            engine_->SetDisplay(display_);
        }
#endif
    }

    void Handle(const SDL_Event& e) {
        switch (e.type) {
            case SDL_QUIT:
            case SDL_APP_TERMINATING:
                quit_ = true;
                return;
            case SDL_APP_WILLENTERBACKGROUND:
            case SDL_APP_DIDENTERBACKGROUND:
                EnterBackground();
                return;
            case SDL_APP_DIDENTERFOREGROUND:
                LeaveBackground();
                return;
            case SDL_RENDER_DEVICE_RESET:
                tree_->ClearCache();  // every texture is gone
                composite_.reset();
                Invalidate();
                return;
            case SDL_RENDER_TARGETS_RESET:
                tree_->Forget();  // the kept frame is gone
                Invalidate();
                return;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_F11 && !e.key.repeat) ToggleFullScreen();
                return;
            case SDL_WINDOWEVENT:
                HandleWindow(e.window);
                return;
            default:
                break;
        }
        pointer_.SetCanvasMatch(engine_->canvasMatch());
        if (auto action = pointer_.Translate(e, windowSize_)) engine_->input().Queue(*action);
    }

    void HandleWindow(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // Taken from the event, so pointer events queued before it map with the old size.
                windowSize_ = {static_cast<float>(w.data1), static_cast<float>(w.data2)};
                Invalidate();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                Invalidate();
                break;
#ifdef __EMSCRIPTEN__
            case SDL_WINDOWEVENT_HIDDEN:  // the page was hidden: another tab, the home screen
                if (!web::PageHidden()) break;
                [[fallthrough]];
#endif
            case SDL_WINDOWEVENT_MINIMIZED:
                minimized_ = true;
                EnterBackground();
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SHOWN:
                if (minimized_) {
                    minimized_ = false;
                    Invalidate();
                    LeaveBackground();
                }
                break;
            case SDL_WINDOWEVENT_CLOSE:
                quit_ = true;
                break;
            default:
                break;
        }
    }

    void EnterBackground() {
        if (background_) return;
        background_ = true;
        pointer_.Reset();
        engine_->SetPaused(true);
        checkpointPending_ = true;  // after this frame's commit (AfterFrame)
    }

    void LeaveBackground() {
        if (!background_) return;
        background_ = false;
        engine_->SetPaused(false);
    }

    void ToggleFullScreen() {
        const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
        if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            LogWarn(std::string("window: cannot change full screen (") + SDL_GetError() + ")");
        Invalidate();
    }

    // Frame step 7: after the frame's commit, draw when the picture changed.
    void AfterFrame() {
        if (checkpointPending_) {
            checkpointPending_ = false;
            engine_->prefs().Checkpoint();
        }
        // The first screen still settles: the renderer goes on being made while its scripts
        // run in the next frame.
        if (!renderer_ && maker_ && maker_->Busy() && engine_->screens().Settling())
            return KeepForSettling();
        if (!MakeRenderer()) return Trace();
        RefreshDisplay();
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
        const Viewport viewport =
            FitViewport(std::max(w, 1), std::max(h, 1), engine_->canvasMatch());
        const bool changed =
            pacer_.EndFrame(FrameSignature(*engine_, viewport.scale), eventArrived_, Seconds());
        eventArrived_ = false;
        presented_ = false;
        settling_ = false;
        if (minimized_) {
            if (changed) Invalidate();  // draw it once the window is back
            return;
        }
        if (!changed || w <= 0 || h <= 0) return Trace();
        if (engine_->screens().Settling()) return KeepForSettling();
        if (DrawFrame(viewport, w, h)) {
            SDL_RenderPresent(renderer_.get());
            presented_ = true;
            shown_ = true;
            // A picture is up: the sound device may open (after the first call, nothing).
            engine_->audio().StartDevice();
        }
        Trace();
    }

    // A screen loaded this frame still shows its template (the Japanese sprites, say) until its
    // scripts run: the last picture stays one more frame, and that frame follows at once.
    void KeepForSettling() {
        DrawNextFrame();
        settling_ = true;
        Trace();
    }
    // Holds the frame back for pictures on their way (the last one stays on screen) and asks
    // for the next at once; `due` stays owed. Nothing to present.
    bool HoldFrame(bool due) {
        ++heldFrames_;
        DrawNextFrame();
        presentDue_ = due;
        return false;
    }
    // The whole frame into the back buffer, which then keeps nothing to redraw changes over.
    bool DrawStraight(const Viewport& viewport) {
        presentDue_ = false;
        tree_->Draw(*engine_, viewport);
        tree_->Forget();
        return true;
    }
    // The frame is kept in a target texture, and only what changed on it is redrawn: ambient
    // motion (a drifting cloud) then costs its own rectangle, not the whole picture. Returns
    // whether there is a new picture to present.
    bool DrawFrame(const Viewport& viewport, int w, int h) {
        SDL_Renderer* r = renderer_.get();
        const bool due = presentDue_;
        ProbeBackBuffer();
        // The first picture goes straight to the back buffer: the kept frame (a render target,
        // and another shader to copy it) can wait for the second, which draws it whole anyway.
        // Under software GL each new kind of drawing costs milliseconds of compiling, here on
        // the way to the first picture the player sees.
        if (!shown_) return DrawStraight(viewport);
        if (backKept_) {
            presentDue_ = false;
            bool held = false;
            const bool redrawn =
                tree_->DrawChanges(*engine_, viewport, MayHold() ? &held : nullptr);
            if (held) return HoldFrame(due);
            heldFrames_ = 0;
            return redrawn || due;
        }
        if (!composite_ || compositeW_ != w || compositeH_ != h) {
            composite_.reset();
            if (SDL_RenderTargetSupported(r))
                composite_.reset(
                    SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h));
            compositeW_ = w;
            compositeH_ = h;
            tree_->Forget();
            if (composite_) SDL_SetTextureBlendMode(composite_.get(), SDL_BLENDMODE_NONE);
        }
        if (!composite_ || SDL_SetRenderTarget(r, composite_.get()) != 0)
            return DrawStraight(viewport);
        presentDue_ = false;
        // A picture still being rasterised ahead keeps the last frame on screen a little
        // (the fade's black, usually) rather than stall the loop on it.
        bool held = false;
        const bool redrawn = tree_->DrawChanges(*engine_, viewport, MayHold() ? &held : nullptr);
        SDL_SetRenderTarget(r, nullptr);
        if (held) return HoldFrame(due);
        heldFrames_ = 0;
        if (!redrawn && !due) return false;
        SDL_RenderCopy(r, composite_.get(), nullptr, nullptr);
        compositePixels_ += static_cast<uint64_t>(w) * static_cast<uint64_t>(h);
        if (probes_ < kProbes) {
            // The mark of this present: the corner pixel, one step of blue apart from the last.
            probeMark_ = 0xff1b1b1b + static_cast<Uint32>(probes_ & 1);
            SDL_SetRenderDrawColor(r, 0x1b, 0x1b, static_cast<Uint8>(probeMark_ & 0xff), 0xff);
            SDL_RenderDrawPoint(r, 0, 0);
            probePending_ = true;
        }
        return true;
    }

    // Whether the back buffer still holds what was presented last (a driver that copies it
    // to the window, as software GL does): the first presents each mark the corner pixel, and
    // the next frame reads it back. Once kProbes marks came back, the window draws only what
    // changed straight into the back buffer, without copying a kept frame over it every
    // present; a mark that did not come back keeps the frame in the texture.
    void ProbeBackBuffer() {
        if (!probePending_) return;
        probePending_ = false;
        const SDL_Rect corner{0, 0, 1, 1};
        Uint32 pixel = 0;
        if (SDL_RenderReadPixels(renderer_.get(), &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4) !=
                0 ||
            pixel != probeMark_) {
            probes_ = kProbes;  // not kept: stay with the texture
            return;
        }
        if (++probes_ < kProbes) return;
        backKept_ = true;
        composite_.reset();
        tree_->Forget();  // drawn whole once more, mark and all
        LogInfo("window: the back buffer keeps its pixels; drawing what changed straight into it");
    }

    // Whether a frame may be held back for pictures on their way: only with a picture on
    // screen to keep (the first one is waited for, the loop rasterising beside the workers).
    bool MayHold() const {
        return shown_ && heldFrames_ < kMaxHeldFrames;
    }

    // The next frame is drawn, over the last picture still on screen (a frame kept back).
    void DrawNextFrame() {
        pacer_.Invalidate();
        presentDue_ = true;
    }

    // The next frame is drawn and presented whatever changed (resize, expose, screenshot).
    void Invalidate() {
        pacer_.Invalidate();
        presentDue_ = true;
        // Drawn over, resized or exposed: the back buffer no longer holds the last frame.
        if (backKept_ && tree_) tree_->Forget();
    }

    // The frame's line in the trace: wall-clock end (ns), cost from its first step (µs),
    // presented, the screen it showed, and the texture pixels it drew (the kept frame's copy
    // too).
    void Trace() {
        const uint64_t drawn = canvas_->TakeDrawnPixels() + std::exchange(compositePixels_, 0);
        if (!trace_) return;
        const uint64_t end = SDL_GetPerformanceCounter();
        timespec now{};
        clock_gettime(CLOCK_REALTIME, &now);
        const double us = frameStart_ ? (end - frameStart_) * 1e6 /
                                            static_cast<double>(SDL_GetPerformanceFrequency())
                                      : 0;
        std::fprintf(trace_.get(), "%lld %.0f %d %s %llu\n",
                     static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec, us,
                     presented_ ? 1 : 0, engine_->screens().current().c_str(),
                     static_cast<unsigned long long>(drawn));
        std::fflush(trace_.get());
    }

    // SDL event watch: runs as the event is posted, possibly on another thread.
    static int SDLCALL Watch(void* userdata, SDL_Event* e) {
        const bool leaving =
            e->type == SDL_APP_WILLENTERBACKGROUND || e->type == SDL_APP_DIDENTERBACKGROUND ||
            e->type == SDL_APP_TERMINATING ||
            (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_MINIMIZED);
        if (!leaving) return 1;
        auto* self = static_cast<WindowFrontEnd*>(userdata);
        // The engine outlives every event of a played game; only a driver restart swaps it, and
        // that happens on the main thread, where desktop events are posted too.
        std::lock_guard lock(self->watchMutex_);
        if (self->watchEngine_) self->watchEngine_->prefs().CheckpointCommitted();
        return 1;
    }

    struct FileCloser {
        void operator()(std::FILE* f) const { std::fclose(f); }
    };
    std::unique_ptr<std::FILE, FileCloser> trace_;
    uint64_t frameStart_ = 0;
    std::unique_ptr<VideoSubsystem> video_;
    std::unique_ptr<SDL_Window, WindowDeleter> window_;
    sdl::RendererPtr renderer_;
    std::unique_ptr<sdl::RendererMaker> maker_;  // until the first frame takes the renderer
    std::unique_ptr<TreeRenderer> tree_;
    sdl::LateCanvas* canvas_ = nullptr;  // owned by tree_
    int hz_ = 0;                         // the display's refresh rate, 0 when unknown
    uint64_t rendererTicks_ = 0;         // performance-counter ticks spent making the renderer
    bool rendererFailed_ = false;
    int exitCode_ = 0;
    std::unique_ptr<SDL_Texture, TextureDeleter> composite_;  // the last frame, kept
    int compositeW_ = 0, compositeH_ = 0;
    uint64_t compositePixels_ = 0;  // drawn from the kept frame this frame
    bool presentDue_ = true;
    int heldFrames_ = 0;
    Engine* engine_ = nullptr;
    std::mutex watchMutex_;
    Engine* watchEngine_ = nullptr;  // guarded by watchMutex_
    PointerTranslator pointer_;
    FramePacer pacer_;
    Vec2 windowSize_;
    double framePeriod_ = 1.0 / 60;
    double lastInput_ = 0;  // seconds on the performance clock
    DisplayInfo display_{0, 0, 0, 0, 0, 0};
    bool vsync_ = false;
    bool quit_ = false;
    bool background_ = false;
    bool minimized_ = false;
    bool checkpointPending_ = false;
    bool eventArrived_ = false;
    bool presented_ = false;
    bool settling_ = false;  // this frame was not drawn: its screen's scripts start next frame
    bool shown_ = false;     // a picture has been presented
    bool backKept_ = false;  // the back buffer keeps its pixels across presents
    static constexpr int kProbes = 3;
    int probes_ = 0;  // marks that came back
    bool probePending_ = false;
    Uint32 probeMark_ = 0;  // the corner pixel the last present was marked with
};

}  // namespace

std::unique_ptr<FrontEnd> MakeWindowFrontEnd(const AppOptions& options, std::string& error) {
    return WindowFrontEnd::Create(options, error);
}

}  // namespace star
