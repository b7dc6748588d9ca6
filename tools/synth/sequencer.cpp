// sequencer.cpp — note names, swung eighths, bar parsing and the sample grid.
#include "sequencer.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

#include "dsp.h"

namespace star::synth {

namespace {

// The parts are views into the text, which must outlive them. Empty parts are kept, so a trailing
// separator yields one more part, and ParseBars rejects bars that end in '|'.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return parts;
}

// Dropping empty parts lets a bar be padded with extra spaces.
std::vector<std::string_view> Tokens(std::string_view text) {
    std::vector<std::string_view> tokens;
    for (std::string_view t : Split(text, ' ')) {
        if (!t.empty()) tokens.push_back(t);
    }
    return tokens;
}

}  // namespace

int MidiFromName(std::string_view name) {
    static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    auto bad = [&] { return std::invalid_argument("not a note name: " + std::string(name)); };
    if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = kSemitone[name[0] - 'A'];
    size_t i = 1;
    if (name[i] == '#' || name[i] == 'b') {
        semitone += name[i] == '#' ? 1 : -1;
        ++i;
    }
    // Exactly one octave digit may remain. The length test comes first, so "C#" is refused before
    // name[2] is read.
    if (i + 1 != name.size() || name[i] < '0' || name[i] > '8') throw bad();
    // C4 gives 12 * 5 + 0 = 60. The semitone may leave 0..11: Cb4 becomes 59, the same pitch as
    // B3.
    return 12 * (name[i] - '0' + 1) + semitone;
}

double SwungEighth(int index) {
    return index / 2 + (index % 2 ? 2.0 / 3.0 : 0.0);
}

std::vector<Note> ParseBars(std::string_view bars, double firstBeat) {
    std::vector<Note> notes;
    // A note's length is unknown until the next name or rest, so it waits here for close() to fill
    // it in: "C5 - A4" gives C5 one beat.
    std::optional<Note> open;
    auto close = [&](double at) {
        if (open) {
            open->beats = at - open->beat;
            notes.push_back(*open);
            open.reset();
        }
    };
    double barStart = firstBeat;
    for (std::string_view bar : Split(bars, '|')) {
        const std::vector<std::string_view> tokens = Tokens(bar);
        if (tokens.size() != 8) {
            throw std::invalid_argument("a bar needs eight eighths: \"" + std::string(bar) + "\"");
        }
        for (int i = 0; i < 8; ++i) {
            const double at = barStart + SwungEighth(i);
            const std::string_view token = tokens[static_cast<size_t>(i)];
            // A hold leaves the open note sounding, even across a bar line; after a rest it
            // extends the silence.
            if (token == "-") continue;
            close(at);
            if (token != ".") open = Note{at, 0.0, MidiFromName(token)};
        }
        barStart += 4.0;
    }
    // Ends a note still held when the last bar runs out.
    close(barStart);
    return notes;
}

size_t Grid::SampleAt(double beat) const {
    // Rounds because thirds are inexact in binary: beat 1 2/3 at 25200 samples per beat must land
    // on 42000, and truncation could give 41999.
    return static_cast<size_t>(std::llround(beat * static_cast<double>(samplesPerBeat_)));
}

double Grid::SecondsFor(double beats) const {
    return beats * static_cast<double>(samplesPerBeat_) / kSampleRate;
}

}  // namespace star::synth
