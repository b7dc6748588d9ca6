// sdl_mixer_library.h — SDL2_mixer, loaded when the audio device opens rather than with the
// game (engine-internal).
//
// Index
//   MixerLibrary  the mixer's functions the game calls; Load opens the library once a process
//
// Debian's SDL2_mixer brings a dozen more libraries (synthesiser, sound servers, codecs):
// loaded on the thread that opens the device, they stay off the way to the first frame.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace star::sdl {

struct MixerLibrary {
    int(SDLCALL* Init)(int flags);
    void(SDLCALL* Quit)();
    int(SDLCALL* OpenAudio)(int frequency, Uint16 format, int channels, int chunksize);
    void(SDLCALL* CloseAudio)();
    int(SDLCALL* QuerySpec)(int* frequency, Uint16* format, int* channels);
    int(SDLCALL* AllocateChannels)(int numchans);
    int(SDLCALL* Volume)(int channel, int volume);
    int(SDLCALL* MasterVolume)(int volume);
    void(SDLCALL* SetPostMix)(void(SDLCALL* mix)(void* udata, Uint8* stream, int len), void* arg);
    Mix_Music*(SDLCALL* LoadMUS)(const char* file);
    void(SDLCALL* FreeMusic)(Mix_Music* music);
    int(SDLCALL* PlayMusic)(Mix_Music* music, int loops);
    int(SDLCALL* HaltMusic)();
    int(SDLCALL* FadeOutMusic)(int ms);
    Mix_Fading(SDLCALL* FadingMusic)();
    int(SDLCALL* PlayingMusic)();
    int(SDLCALL* VolumeMusic)(int volume);
    Mix_Chunk*(SDLCALL* LoadWAV_RW)(SDL_RWops* src, int freesrc);
    void(SDLCALL* FreeChunk)(Mix_Chunk* chunk);
    int(SDLCALL* VolumeChunk)(Mix_Chunk* chunk, int volume);
    int(SDLCALL* PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
    int(SDLCALL* HaltChannel)(int channel);
    int(SDLCALL* FadeOutChannel)(int which, int ms);
    int(SDLCALL* Playing)(int channel);
    Mix_Chunk*(SDLCALL* GetChunk)(int channel);
    int(SDLCALL* GroupOldest)(int tag);

    // The library, loaded on the first call (safe from any thread) and kept for the process;
    // nullptr, with `error` saying why, when it is missing or lacks a function.
    static const MixerLibrary* Load(std::string& error);
};

}  // namespace star::sdl
