// sdl_audio.h — the device audio backend (SDL2_mixer).
//
// Index
//   MakeDeviceAudio  music on the mixer's music channel, effects on 16 mixing channels, the
//                    global volume; falls back to recording only when there is no device
//
// Clips are found by resource path: "Sounds/SE/tap" → Sounds/SE/tap.wav (or .ogg) under the
// asset roots, loaded on first use and kept. Every call is recorded like the headless backend
// does, so the driver's "expect played" works in a window too.
#pragma once

#include <memory>

#include "engine/audio.h"

namespace star {

struct AssetRoots;

// Opens the audio device (44.1 kHz stereo). Without a device the game runs on silently: one
// log line says why, and the backend records calls only.
// `inBackground`: probing the sound servers takes a tenth of a second or more, so it runs on a
// thread of its own, started by StartDevice (a window calls it once its first picture is on
// screen: the probe's libraries load under the same lock as the graphics driver's, and would
// hold up the first picture); what is asked meanwhile is kept (the music, the master volume,
// effects of the last kLateEffectSeconds) and played once it is open (taken over in Poll or
// the next call).
std::unique_ptr<AudioBackend> MakeDeviceAudio(const AssetRoots& roots, bool inBackground = false);

}  // namespace star
