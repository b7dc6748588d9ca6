// explorer.h — plays the island breadth first from a new game and proves that every state a
// player can reach can still reach the ending, or prints the shortest way into one that cannot.
//
// Index
//   ExploreOptions  limits of a run
//   ExploreFinding  an error-level log line (or a failing script) in a reachable state
//   ExploreReport   the figures, the proof or the dead end with its driver script, the findings
//   Explore         runs the search on an engine whose boot has run (fade layer, sound service)
//   ExitStatus      the run's verdict as the starisle command's exit status
//   ProgressKey     whether a stored key is part of the progress that identifies a state
//
// What a state is. The stored values minus the keys ProgressKey leaves out, the bag as a set
// of item numbers, the current room, the open close-up and what can be tapped there. Each state
// keeps the first stored snapshot that reached it; the explorer rebuilds a state by writing
// that snapshot into the store and opening the game screen as a return from the hint screen
// does ("IsHint"), then the close-up. When that gives another state (a close-up that hands over
// an item as it opens, or an unstored counter of the close-up), the state is rebuilt by playing
// the actions into it from the nearest state before it that rebuilds faithfully.
//
// What a player can do in a state (every action starts from the rebuilt state, nothing
// selected, and ends when fades and animations are over and every popup is closed):
//   - tap each hotspot, arrow, passage, close-up, close button and button that is shown and
//     takes the tap at its centre (the hint button and the bag slots aside), with nothing
//     selected and with each bag item selected; a tap that changes nothing shown is tapped
//     again in a row, up to four times (a count kept in memory that shows only at its end);
//     a tap that starts an animation leaving the taps open is followed to its end, and also
//     stopped half-way (an action of its own);
//   - combine: select item A, open its popup from the bag (twice, so its picture takes taps),
//     select item B, tap the picture — for every A that combines and every other B;
//   - in an unsolved puzzle close-up whose "ButtonOK" is shown: enter the right answer (taps on
//     its inputs, found by trying them, until `answer` equals `correctAnswer`, then "ButtonOK"),
//     and one wrong answer when the rebuilt inputs already hold the right one (otherwise the
//     plain tap on "ButtonOK" is the wrong answer). As a puzzle is first opened its inputs are
//     checked to come back (tapped on, or one tap and a wrong OK); when one does not, the run
//     starts again with half-entered entries in the state (ExploreOptions::keepEntries).
// A dead end is reported once ExploreOptions::replay has played its script into it.
// Reductions, and why each is sound, are listed in README.md ("The explorer").
#pragma once

#include <csignal>
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace star {
class Engine;
}

namespace star::game {

struct ExploreOptions {
    int maxStates =
        0;         // expand N states of the frontier in this run (0: all); stopped proves nothing
    int jobs = 1;  // states expanded at once, each part in a forked copy of the process
    bool remember = true;  // recall the outcome of a run equal to one made before
    // Set (by a signal handler) to stop taking states; what was explored is reported.
    const volatile std::sig_atomic_t* stop = nullptr;
    bool verbose = false;
    // Plays a dead end's script in a process of its own from a launch; true when the script
    // ran to its end (its checks of the room, bag and progress held). Without it a dead end
    // is reported unconfirmed, which is an explorer error.
    std::function<bool(const std::string& script, std::string& output)> replay{};
    // Half-entered puzzles are part of the state: their stored entry keys, and the entry of
    // the open puzzle. A run starts again with this when a puzzle fails its check.
    bool keepEntries = false;
    // Where the run is kept (graph, frontier, what was learnt): a run kept there goes on from
    // where it stopped, and the run is written back there when it stops. "": nowhere.
    std::string resumeDir{};
};

struct ExploreFinding {
    std::string state;   // the state's description
    std::string action;  // what was being done
    std::string line;    // the log line or the failure
    int states = 0;      // in how many states it appeared
    int lastState = -1;  // the last state counted in `states`
};

struct ExploreReport {
    int states = 0;
    long actions = 0;
    int rebuiltByReplay = 0;  // states rebuilt by playing the actions into them
    double seconds = 0;
    int endings = 0;           // states on the ending screen ("ClearScene")
    bool complete = false;     // every reachable state was explored
    bool interrupted = false;  // stopped by ExploreOptions::stop
    bool proved = false;       // complete, and the ending is reachable from every state
    int deadEnds = 0;          // states from which the ending cannot be reached
    // A run stopped at its limit: explored states from which the ending was not reached within
    // what was explored (they lead only to states left unexplored).
    int unfinished = 0;
    int limit = 0;                     // the state limit of a stopped run
    bool replayed = false;             // the dead end's script reached it in its own process
    std::string replayOutput;          // what that process printed
    std::string deadEnd;               // the nearest dead end's description
    std::string script;                // a driver script from a new game into it
    std::vector<std::string> reached;  // every progress key set in some state
    std::vector<std::string> unsolvedPuzzles;  // close-ups whose answer could not be entered
    // Puzzles whose inputs were found not to come back (by themselves or by a wrong OK), with
    // why: the run was made again with every entry in the state.
    std::vector<std::string> entriesKept;
    std::vector<ExploreFinding> findings;
    // The whole report as text (figures, verdict, script, findings).
    std::string Text() const;
};

ExploreReport Explore(Engine& engine, const ExploreOptions& options, std::ostream* progress);

// 0: proved, no error line (or, with `allowUnfinished`, a stopped run whose explored part holds
// no dead end); 1: a dead end (its script confirmed) or an error line; 3: explorer error, a
// dead end whose script did not reach it when played again in its own process; 4: a stopped
// run with explored states that did not reach the ending within it; 130: interrupted.
int ExitStatus(const ExploreReport& report, bool allowUnfinished);

// Whether stored key `key` is progress (part of a state). The bag's slots and counters are
// not (the bag is kept as a set), nor the counters and marks listed in README.md.
bool ProgressKey(std::string_view key);
// Whether `key` is the stored entry of a half-entered puzzle ("ClockQuestNumber2").
bool HalfEnteredKey(std::string_view key);

}  // namespace star::game
