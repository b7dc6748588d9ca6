// sequencer.h — a tiny note sequencer: melodies written as bars of swung eighths, placed on a
// beat grid whose every position is a whole number of samples.
//
// Index
//   Note          a pitch with its start and length in beats
//   MidiFromName  "C4" -> 60, "Bb3" -> 58, "F#5" -> 78
//   SwungEighth   where the n-th eighth of a bar falls in a triplet swing
//   ParseBars     bars of tokens ("C5 - A4 . ...") into notes
//   Grid          beats -> sample positions at a tempo
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace star::synth {

// A note of a part; `beat` counts from the start of the piece.
struct Note {
    double beat = 0;
    double beats = 0;
    int midi = 60;
};

// Note name with octave; throws std::invalid_argument on anything else.
int MidiFromName(std::string_view name);

// Beat offset of eighth `index` (0..7) within a 4/4 bar: on-beats stay put, off-beats fall on
// the last third of their beat — the lilt of island strumming.
double SwungEighth(int index);

// Reads bars separated by '|', each with exactly eight tokens, one per swung eighth: a note
// name starts a note, "-" holds the one before, "." is a rest. Bar 0 starts at `firstBeat`.
// Throws std::invalid_argument on a malformed bar.
std::vector<Note> ParseBars(std::string_view bars, double firstBeat = 0);

// The tempo grid. Choosing the tempo so that a triplet is a whole number of samples keeps
// every note, and the loop point, on exact sample positions.
class Grid {
  public:
    explicit Grid(size_t samplesPerBeat) : samplesPerBeat_(samplesPerBeat) {}
    size_t SampleAt(double beat) const;
    double SecondsFor(double beats) const;

  private:
    size_t samplesPerBeat_;
};

}  // namespace star::synth
