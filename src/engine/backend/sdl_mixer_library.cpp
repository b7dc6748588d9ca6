#include "engine/backend/sdl_mixer_library.h"

#include <mutex>

namespace star::sdl {
namespace {

#ifndef __EMSCRIPTEN__
// The library's run-time name on Linux, then the development link some systems have instead.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};
#endif

struct Loaded {
    MixerLibrary library{};
    bool ok = false;
    std::string error;
};

#ifndef __EMSCRIPTEN__
template <typename F>
bool Resolve(void* object, const char* name, F& into, std::string& error) {
    into = reinterpret_cast<F>(SDL_LoadFunction(object, name));
    if (!into && error.empty()) error = std::string("SDL2_mixer has no ") + name;
    return into != nullptr;
}
#endif

// Every function MixerLibrary holds, by its name without "Mix_".
// clang-format off
#define STARISLE_MIX_FUNCTIONS(X) \
    X(Init) X(Quit) X(OpenAudio) X(CloseAudio) X(QuerySpec) X(AllocateChannels) X(Volume) \
    X(MasterVolume) X(SetPostMix) X(LoadMUS) X(FreeMusic) X(PlayMusic) X(HaltMusic) \
    X(FadeOutMusic) X(FadingMusic) X(PlayingMusic) X(VolumeMusic) X(LoadWAV_RW) X(FreeChunk) \
    X(VolumeChunk) X(PlayChannelTimed) X(HaltChannel) X(FadeOutChannel) X(Playing) X(GetChunk) \
    X(GroupOldest)
// clang-format on

#ifdef __EMSCRIPTEN__
// The browser build links the mixer in: it has no libraries to load at run time.
Loaded LoadNow() {
    Loaded loaded;
    MixerLibrary& m = loaded.library;
#define STARISLE_MIX_TAKE(name) m.name = &Mix_##name;
    STARISLE_MIX_FUNCTIONS(STARISLE_MIX_TAKE)
#undef STARISLE_MIX_TAKE
    loaded.ok = true;
    return loaded;
}
#else
Loaded LoadNow() {
    Loaded loaded;
    void* object = nullptr;
    std::string tried;
    for (const char* name : kLibraryNames) {
        if ((object = SDL_LoadObject(name))) break;
        if (tried.empty()) tried = SDL_GetError();
    }
    if (!object) {
        loaded.error = "SDL2_mixer cannot be loaded: " + tried;
        return loaded;
    }
    // Never unloaded: its own libraries (a sound server's client) may have left handlers behind.
    MixerLibrary& m = loaded.library;
    std::string& e = loaded.error;
    bool ok = true;
#define STARISLE_MIX_RESOLVE(name) ok &= Resolve(object, "Mix_" #name, m.name, e);
    STARISLE_MIX_FUNCTIONS(STARISLE_MIX_RESOLVE)
#undef STARISLE_MIX_RESOLVE
    loaded.ok = ok;
    return loaded;
}
#endif

}  // namespace

const MixerLibrary* MixerLibrary::Load(std::string& error) {
    static std::once_flag once;
    static Loaded loaded;
    std::call_once(once, [] { loaded = LoadNow(); });
    // error is written on failure alone; on success the caller's string keeps its old text.
    if (!loaded.ok) {
        error = loaded.error;
        return nullptr;
    }
    return &loaded.library;
}

}  // namespace star::sdl
