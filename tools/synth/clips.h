// clips.h — every sound the game names, as recipes that render on demand.
//
// Index
//   Clip          a named sound: its folder under Sounds/ and how to make it
//   EffectClips   the sound effects (Sounds/SE), defined in effects.cpp
//   IslandTune    the looping music "game" (Sounds/BGM), defined in tune.cpp
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "wav.h"

namespace star::synth {

// A sound the game plays by name; it is written to Sounds/<folder>/<name>.wav.
struct Clip {
    std::string folder;  // "BGM" or "SE"
    std::string name;
    std::function<PcmClip()> render;
};

std::vector<Clip> EffectClips();
Clip IslandTune();

}  // namespace star::synth
