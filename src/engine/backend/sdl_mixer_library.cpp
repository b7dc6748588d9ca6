/*
 * Opens SDL2_mixer at run time and fills a table of function pointers from it. Load runs LoadNow
 * under a once flag, LoadNow tries the library names in order and looks up each symbol through
 * Resolve, and the outcome stays in one static that later calls only read. A failed attempt is
 * remembered too: a library installed afterwards is not noticed until the program restarts.
 */
#include "engine/backend/sdl_mixer_library.h"

#include <mutex>

namespace star::sdl {
namespace {

// The library's run-time name on Linux, then the development link some systems have instead.
constexpr const char* kLibraryNames[] = {"libSDL2_mixer-2.0.so.0", "libSDL2_mixer.so"};

struct Loaded {
    MixerLibrary library{};
    bool ok = false;
    std::string error;
};

// Stores the symbol as type F, which must match the library's signature because the cast checks
// nothing. The first missing name stays in error; later misses leave it alone.
template <typename F>
bool Resolve(void* object, const char* name, F& into, std::string& error) {
    into = reinterpret_cast<F>(SDL_LoadFunction(object, name));
    if (!into && error.empty()) error = std::string("SDL2_mixer has no ") + name;
    return into != nullptr;
}

Loaded LoadNow() {
    Loaded loaded;
    void* object = nullptr;
    std::string tried;
    for (const char* name : kLibraryNames) {
        if ((object = SDL_LoadObject(name))) break;
        // The first name's failure is the one reported; the second attempt would otherwise replace
        // SDL's message.
        if (tried.empty()) tried = SDL_GetError();
    }
    if (!object) {
        loaded.error = "SDL2_mixer cannot be loaded: " + tried;
        return loaded;
    }
    // Never unloaded: its own libraries (a sound server's client) may have left handlers behind.
    MixerLibrary& m = loaded.library;
    std::string& e = loaded.error;
    // &= does not short-circuit, so each lookup runs even after a miss, and one missing function
    // makes the whole table unusable.
    bool ok = true;
    ok &= Resolve(object, "Mix_Init", m.Init, e);
    ok &= Resolve(object, "Mix_Quit", m.Quit, e);
    ok &= Resolve(object, "Mix_OpenAudio", m.OpenAudio, e);
    ok &= Resolve(object, "Mix_CloseAudio", m.CloseAudio, e);
    ok &= Resolve(object, "Mix_QuerySpec", m.QuerySpec, e);
    ok &= Resolve(object, "Mix_AllocateChannels", m.AllocateChannels, e);
    ok &= Resolve(object, "Mix_Volume", m.Volume, e);
    ok &= Resolve(object, "Mix_MasterVolume", m.MasterVolume, e);
    ok &= Resolve(object, "Mix_SetPostMix", m.SetPostMix, e);
    ok &= Resolve(object, "Mix_LoadMUS", m.LoadMUS, e);
    ok &= Resolve(object, "Mix_FreeMusic", m.FreeMusic, e);
    ok &= Resolve(object, "Mix_PlayMusic", m.PlayMusic, e);
    ok &= Resolve(object, "Mix_HaltMusic", m.HaltMusic, e);
    ok &= Resolve(object, "Mix_FadeOutMusic", m.FadeOutMusic, e);
    ok &= Resolve(object, "Mix_FadingMusic", m.FadingMusic, e);
    ok &= Resolve(object, "Mix_PlayingMusic", m.PlayingMusic, e);
    ok &= Resolve(object, "Mix_VolumeMusic", m.VolumeMusic, e);
    ok &= Resolve(object, "Mix_LoadWAV_RW", m.LoadWAV_RW, e);
    ok &= Resolve(object, "Mix_FreeChunk", m.FreeChunk, e);
    ok &= Resolve(object, "Mix_VolumeChunk", m.VolumeChunk, e);
    ok &= Resolve(object, "Mix_PlayChannelTimed", m.PlayChannelTimed, e);
    ok &= Resolve(object, "Mix_HaltChannel", m.HaltChannel, e);
    ok &= Resolve(object, "Mix_FadeOutChannel", m.FadeOutChannel, e);
    ok &= Resolve(object, "Mix_Playing", m.Playing, e);
    ok &= Resolve(object, "Mix_GetChunk", m.GetChunk, e);
    ok &= Resolve(object, "Mix_GroupOldest", m.GroupOldest, e);
    loaded.ok = ok;
    return loaded;
}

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
