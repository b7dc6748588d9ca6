/*
 * Runs scripts of text commands against a live App, to play it and check its state. RunScript
 * reads a file and hands its text to RunScriptText, which feeds one Runner line by line and stops
 * at the first failure. The Runner acts on the engine by queuing pointer input and running frames,
 * and reads results back from the prefs, screens, node tree and audio history. Parsers and
 * commands report trouble by throwing Failure, which RunScriptText turns into the result and a log
 * line. A held press and the mark of sounds already checked carry over from line to line, so the
 * order of commands matters.
 */
#include "engine/driver.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iomanip>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>
#include <vector>

#include "engine/app.h"
#include "engine/audio.h"
#include "engine/engine.h"
#include "engine/files.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "engine/sprite.h"

namespace star {
namespace {

// A command failed: the message says what was expected and what was found.
struct Failure {
    // Goes into ScriptResult as it is; only the printed copy passes through Printable.
    std::string message;
};

// Runs of whitespace count as one gap and there is no quoting, so an argument can't contain a
// space. "expect text" goes back to the raw line for that reason.
std::vector<std::string> SplitWords(std::string_view line) {
    std::vector<std::string> words;
    std::istringstream in{std::string(line)};
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Drops a trailing comment: "#" at the start or after whitespace.
std::string_view StripComment(std::string_view line) {
    // A "#" inside a word is kept: "click a#b" stays whole, while "click a #b" becomes "click a ".
    for (size_t i = 0; i < line.size(); ++i)
        if (line[i] == '#' && (i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t'))
            return line.substr(0, i);
    return line;
}

// Dropping "\r" lets a script with CRLF line ends read like one with LF. The result is a view into
// the caller's text and must not outlive it.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t' || s.front() == '\r'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

// Longest wait a script may ask for: a day of play. Longer ones are mistakes that would run
// for ever (or, past the range of a frame count, not at all).
constexpr double kMaxWaitSeconds = 86400;
// Farther from the centre than any screen, but well inside what a float holds.
constexpr double kMaxTapOffset = 1e6;

// Fixed notation keeps large limits readable: 1e6 prints as 1000000, not 1e+06.
std::string Num(double v) {
    std::ostringstream s;
    s << std::fixed << std::setprecision(0) << v;
    return s.str();
}

// [[noreturn]] tells the compiler that the parsers' final return is reached only with a value in
// range. The limits are doubles so that both parsers can share this; a double holds every 32-bit
// int exactly.
[[noreturn]] void OutOfRange(const std::string& word, const char* what, double lo, double hi) {
    throw Failure{std::string(what) + " out of range (" + Num(lo) + " to " + Num(hi) +
                  "), found \"" + word + "\""};
}

// The digits of a number, without a leading "+".
std::string_view Digits(const std::string& word) {
    // from_chars takes a leading "-" but refuses "+", hence this step. A lone "+" leaves an empty
    // view, which both parsers reject. The view points into `word`.
    return word.starts_with('+') ? std::string_view(word).substr(1) : std::string_view(word);
}

// Reads into a long long, so a number too big for an int is still recognised as a number and gets
// the range message. The whole word must be used up: "12x" stops at the "x" and is refused as not
// an integer.
int ParseInt(const std::string& word, const char* what, int lo = INT32_MIN, int hi = INT32_MAX) {
    const std::string_view digits = Digits(word);
    long long v = 0;
    auto [p, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), v);
    if (digits.empty() || p != digits.data() + digits.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range))
        throw Failure{std::string("expected ") + what + " (an integer), found \"" + word + "\""};
    // The error code has to be tested as well as the limits: for a number beyond long long,
    // from_chars leaves v at 0, which could pass as a value in range.
    if (ec == std::errc::result_out_of_range || v < lo || v > hi) OutOfRange(word, what, lo, hi);
    return static_cast<int>(v);
}

#ifdef __EMSCRIPTEN__
// The browser's C++ library reads no floating-point numbers with from_chars; its strtod reads
// them in the one locale there is ("C").
std::from_chars_result FromChars(const char* first, const char* last, double& v) {
    // strtod needs a terminating zero, which a character range doesn't promise, so it reads a
    // copy.
    const std::string text(first, last);
    char* end = nullptr;
    errno = 0;
    const double read = std::strtod(text.c_str(), &end);
    // Moves the stop position from the copy back into the caller's range, because the caller
    // compares it with its own end pointer.
    const char* stop = first + (end - text.c_str());
    if (stop == first) return {first, std::errc::invalid_argument};
    // v keeps its old value here, as with from_chars, so callers must look at the error code
    // first.
    if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
    v = read;
    return {stop, std::errc()};
}
#else
std::from_chars_result FromChars(const char* first, const char* last, double& v) {
    return std::from_chars(first, last, v);
}
#endif

// Works like ParseInt, with one more case: "nan" parses as a number but is refused as not one,
// while "inf" parses and then fails the range test.
double ParseNumber(const std::string& word, const char* what, double lo, double hi) {
    const std::string_view digits = Digits(word);
    double v = 0;
    auto [p, ec] = FromChars(digits.data(), digits.data() + digits.size(), v);
    if (digits.empty() || p != digits.data() + digits.size() ||
        (ec != std::errc() && ec != std::errc::result_out_of_range) || std::isnan(v))
        throw Failure{std::string("expected ") + what + " (a number), found \"" + word + "\""};
    if (ec == std::errc::result_out_of_range || !(v >= lo && v <= hi))
        OutOfRange(word, what, lo, hi);
    return v;
}

// Only the exact words count; "01" and "true" fail.
bool ParseBit(const std::string& word) {
    if (word == "0") return false;
    if (word == "1") return true;
    throw Failure{"expected 0 or 1, found \"" + word + "\""};
}

// `n` counts the command word too: "wait 2" has n = 2, and "expect flag NAME 1" has n = 4.
void Need(const std::vector<std::string>& w, size_t n, const char* usage) {
    if (w.size() != n) throw Failure{std::string("usage: ") + usage};
}

// The text after the first `skip` words of a line, with "\n" read as a line break.
std::string RestOfLine(std::string_view line, int skip) {
    // Each round steps over blanks and then one word. With skip = 3, "expect text Title Hello
    // there" leaves "Hello  there", both inner spaces kept.
    size_t i = 0;
    for (int k = 0; k < skip; ++k) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    }
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    std::string out;
    // The two characters "\" and "n" are taken together and give one line break, so the four
    // characters A\nB become three. A backslash before anything else is copied as it is.
    for (std::string_view rest = Trim(line.substr(i)); !rest.empty();) {
        if (rest.starts_with("\\n")) {
            out += '\n';
            rest.remove_prefix(2);
        } else {
            out += rest.front();
            rest.remove_prefix(1);
        }
    }
    return out;
}

// " 1 0 0 0 0"
std::string Items(const std::array<int, 5>& items) {
    // Each number brings its own leading space, so callers add the result straight after a word or
    // colon.
    std::ostringstream s;
    for (int v : items) s << ' ' << v;
    return s.str();
}

std::string Quoted(std::string_view s) {
    std::string out;
    // Writes a line break in the spelling RestOfLine reads, so expected and found texts stay on
    // one line and compare easily with the script.
    for (char c : s) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return "\"" + Printable(out) + "\"";
}

// Last component of a resource path: "Sounds/SE/tap" → "tap".
std::string_view ClipName(std::string_view resource) {
    // A name without a slash is returned whole. The result is a view into `resource`.
    const size_t slash = resource.rfind('/');
    return slash == std::string_view::npos ? resource : resource.substr(slash + 1);
}

// An inactive node ends the walk for its whole subtree, since nothing below it can be active in
// hierarchy. Each level indents by two spaces, and a position of (0, 0) is left out.
void DumpNode(const Node& n, int depth, std::ostream& out) {
    if (!n.activeInHierarchy()) return;
    out << std::string(depth * 2, ' ') << n.name();
    if (n.text()) out << "  text=" << Quoted(n.text()->value);
    if (n.sprite()) out << "  sprite=" << n.sprite()->resource;
    const Vec3 p = n.position();
    if (p.x != 0 || p.y != 0) out << "  pos=(" << p.x << ", " << p.y << ")";
    if (n.hitArea()) out << "  hit";
    out << "\n";
    for (const Node* c : n.children()) DumpNode(*c, depth + 1, out);
}

class Runner {
  public:
    // Keeps references only, so the app and the stream must outlive the runner.
    Runner(App& app, std::ostream& out) : app_(app), out_(out) {}

    void Execute(std::string_view rawLine) {
        const std::string_view line = Trim(StripComment(rawLine));
        const std::vector<std::string> w = SplitWords(line);
        // Guards w[0]: a blank or comment-only line does nothing.
        if (w.empty()) return;
        const std::string& cmd = w[0];
        if (cmd == "wait") {
            Need(w, 2, "wait SECONDS");
            // Caught before parsing to give a plainer message than the range check would; "-0" is
            // refused too.
            if (w[1].starts_with('-')) throw Failure{"wait needs a time of 0 or more seconds"};
            const double s = ParseNumber(w[1], "seconds", 0, kMaxWaitSeconds);
            // Time is turned into whole frames by rounding: at 60 fps, 0.5 s gives 30 frames, and
            // 0.001 s gives 0.06, rounded to none.
            Frames(static_cast<long>(std::llround(s * app_.options().fps)));
        } else if (cmd == "frames") {
            Need(w, 2, "frames N");
            if (w[1].starts_with('-')) throw Failure{"frames needs a count of 0 or more"};
            // The same day of play as the limit of "wait", counted in frames: 86400 × 60 = 5184000
            // at 60 fps.
            Frames(ParseInt(w[1], "a frame count", 0,
                            static_cast<int>(kMaxWaitSeconds * app_.options().fps)));
        } else if (cmd == "click") {
            Need(w, 2, "click NAME (a node name or a slash path)");
            Click(w[1]);
        } else if (cmd == "press") {
            Need(w, 2, "press NAME (held until release)");
            // The point is found once and kept, so the release happens at the same place even if
            // the node has moved or been hidden since.
            held_ = CentreOf(w[1]);
            engine().input().Queue({PointerAction::Type::Down, *held_});
            engine().RunFrame();
        } else if (cmd == "release") {
            Need(w, 1, "release");
            if (!held_) throw Failure{"release needs a press first"};
            // The point is copied into the queued event before held_ is cleared; a second
            // "release" without a new press then fails.
            engine().input().Queue({PointerAction::Type::Up, *held_});
            held_.reset();
            engine().RunFrame();
        } else if (cmd == "tap") {
            Need(w, 3, "tap X Y");
            // The range is checked on the double, before the narrowing to float.
            Tap({static_cast<float>(ParseNumber(w[1], "x", -kMaxTapOffset, kMaxTapOffset)),
                 static_cast<float>(ParseNumber(w[2], "y", -kMaxTapOffset, kMaxTapOffset))});
        } else if (cmd == "select") {
            Need(w, 2, "select ITEM");
            const int item = ParseInt(w[1], "an item number");
            // The game supplies these hooks and may leave them unset, so each is tested before its
            // call and a missing one fails the script with a reason.
            if (!app_.hooks().bagSlotOf)
                throw Failure{"select needs the game's bag, which is not built"};
            // The hook gives the name of the slot's node, or an empty string when no slot holds
            // the item. Selecting is then an ordinary click, so the slot must be active.
            const std::string slot = app_.hooks().bagSlotOf(item);
            if (slot.empty())
                throw Failure{"no bag slot holds item " + std::to_string(item) + Bag()};
            Click(slot);
        } else if (cmd == "expect") {
            Expect(line, w);
        } else if (cmd == "display") {
            // A device of this display size (pixels): the screens fit it as on a phone.
            Need(w, 2, "display WxH");
            int dw = 0, dh = 0;
            if (std::sscanf(w[1].c_str(), "%dx%d", &dw, &dh) != 2 || dw <= 0 || dh <= 0 ||
                dw > 8192 || dh > 8192)
                throw Failure{"display expects WxH, for example 1080x2400"};
            // The safe area is the whole display: offset 0, 0 and the full size. The frame run
            // afterwards comes before the next command looks at anything.
            engine().SetDisplay(DisplayInfo{dw, dh, 0, 0, dw, dh});
            engine().RunFrame();
        } else if (cmd == "screenshot") {
            Screenshot(w);
        } else if (cmd == "background" || cmd == "foreground") {
            Need(w, 1, cmd.c_str());
            // No frame runs while in the background, as on a phone; the next command's
            // frames are the first ones back.
            engine().SetPaused(cmd == "background");
            // Only going to the background checkpoints the prefs; coming back just lifts the
            // pause.
            if (cmd == "background") engine().prefs().Checkpoint();
        } else if (cmd == "restart") {
            Need(w, 1, "restart");
            app_.Restart();
            // Checked sounds are counted from 0 again, so one started during the restart can meet
            // the next "expect played".
            playedSeen_ = 0;
        } else if (cmd == "dump") {
            Need(w, 1, "dump");
            for (const Node* root : engine().tree().Roots()) DumpNode(*root, 0, out_);
        } else if (cmd == "set") {
            Need(w, 3, "set KEY VALUE");
            // Writes to the prefs directly and runs no frame, so game code can react only once a
            // later command runs one.
            engine().prefs().SetInt(w[1], ParseInt(w[2], "a value"));
            engine().prefs().Commit();
        } else if (cmd == "give") {
            Need(w, 2, "give ITEM");
            const int item = ParseInt(w[1], "an item number");
            if (!app_.hooks().giveItem)
                throw Failure{"give needs the game's bag, which is not built"};
            // An empty string from the hook means success; anything else is the failure message.
            if (std::string e = app_.hooks().giveItem(item); !e.empty()) throw Failure{e};
            engine().RunFrame();
        } else if (cmd == "goto") {
            Need(w, 2, "goto ROOM");
            const int room = ParseInt(w[1], "a room number");
            if (!app_.hooks().enterRoom)
                throw Failure{"goto needs the game screen, which is not built"};
            if (std::string e = app_.hooks().enterRoom(room); !e.empty()) throw Failure{e};
            engine().RunFrame();
        } else if (cmd == "play") {
            Need(w, 1, "play");
            if (app_.options().headless)
                throw Failure{"play needs a window (run without --headless)"};
            // Hands control to the front end's loop; the script goes on with its next line when
            // that returns.
            app_.frontEnd().RunLoop(engine());
        } else {
            throw Failure{"unknown command \"" + cmd + "\" (see starisle --help for the commands)"};
        }
    }

  private:
    // Asked of the app at each use, so no engine reference is kept across a restart.
    Engine& engine() { return app_.engine(); }

    void Frames(long n) {
        for (long i = 0; i < n; ++i) engine().RunFrame();
    }

    void Tap(Vec2 p) {
        // Just one frame follows the click. Whatever takes longer, such as a running task, needs a
        // "wait" or "frames" before it is checked.
        engine().input().QueueClick(p);
        engine().RunFrame();
    }

    void Click(const std::string& name) { Tap(CentreOf(name)); }

    // The centre of the topmost drawn active match: the last one in drawing order.
    Vec2 CentreOf(const std::string& name) {
        // The flag tells FindAll whether to include inactive nodes. The second search, with true,
        // runs only on failure, to tell a wrong name from a hidden node.
        const auto matches = engine().tree().FindAll(name, false);
        if (matches.empty()) {
            const auto any = engine().tree().FindAll(name, true);
            throw Failure{any.empty() ? "no node named \"" + name + "\""
                                      : "\"" + name + "\" exists but is not active (" +
                                            any.front()->Path() + ")"};
        }
        return *InputSystem::ScreenCenter(*matches.back());
    }

    std::string Bag() {
        // Empty without a hook or a bag, so it can be appended to any message; otherwise it reads
        // like " (bag: 1 0 0 0 0)".
        if (!app_.hooks().bag) return "";
        auto bag = app_.hooks().bag();
        return bag ? " (bag:" + Items(*bag) + ")" : "";
    }

    // Returns quietly when the expectation holds and throws when it doesn't. It runs no frame, so
    // it sees the state the last command left. Only "played" changes anything: it moves
    // playedSeen_.
    void Expect(std::string_view line, const std::vector<std::string>& w) {
        if (w.size() < 2)
            throw Failure{"usage: expect flag|int|scene|room|bag|active|text|played ..."};
        const std::string& what = w[1];
        if (what == "flag") {
            Need(w, 4, "expect flag NAME 0|1");
            const bool want = ParseBit(w[3]);
            const int32_t v = engine().prefs().GetInt(w[2], 0);
            // Only a stored 1 counts as set. A stored 2 meets "expect flag NAME 0", and so does a
            // missing key, which reads as 0.
            if ((v == 1) != want)
                throw Failure{"flag " + w[2] + " expected " + w[3] + ", found stored value " +
                              (engine().prefs().Has(w[2]) ? std::to_string(v) : "none")};
        } else if (what == "int") {
            Need(w, 4, "expect int KEY VALUE");
            const int want = ParseInt(w[3], "a value");
            const int32_t v = engine().prefs().GetInt(w[2], 0);
            // A missing key also reads as 0 and so meets "expect int KEY 0"; the message tells the
            // two cases apart.
            if (v != want)
                throw Failure{"int " + w[2] + " expected " + w[3] + ", found " +
                              (engine().prefs().Has(w[2]) ? std::to_string(v) : "none (reads 0)")};
        } else if (what == "scene") {
            Need(w, 3, "expect scene NAME");
            if (engine().screens().current() != w[2])
                throw Failure{
                    "scene expected " + w[2] + ", found " +
                    (engine().screens().current().empty() ? "none" : engine().screens().current())};
        } else if (what == "room") {
            Need(w, 3, "expect room N");
            const int want = ParseInt(w[2], "a room number");
            if (!app_.hooks().currentRoom)
                throw Failure{"expect room needs the game screen, which is not built"};
            const auto room = app_.hooks().currentRoom();
            // Having no current room fails for every number, 0 included.
            if (!room || *room != want)
                throw Failure{"room expected " + w[2] + ", found " +
                              (room ? std::to_string(*room) : "none")};
        } else if (what == "bag") {
            Need(w, 7, "expect bag A B C D E");
            if (!app_.hooks().bag)
                throw Failure{"expect bag needs the game's bag, which is not built"};
            const auto bag = app_.hooks().bag();
            std::array<int, 5> want{};
            for (int i = 0; i < 5; ++i) want[i] = ParseInt(w[2 + i], "an item number");
            // Compared slot by slot, so the order counts: 1 0 0 0 0 does not match 0 1 0 0 0.
            if (!bag || *bag != want) {
                throw Failure{"bag expected" + Items(want) + ", found" +
                              (bag ? Items(*bag) : " no bag")};
            }
        } else if (what == "active") {
            Need(w, 4, "expect active NAME 0|1");
            const bool want = ParseBit(w[3]);
            const auto active = engine().tree().FindAll(w[2], false);
            // Reads as (!active.empty()) != want. One active match is enough for 1; for 0 no match
            // may be active, which a name that doesn't exist also meets.
            if (!active.empty() != want) {
                const auto any = engine().tree().FindAll(w[2], true);
                throw Failure{
                    "active " + w[2] + " expected " + w[3] + ", found " +
                    (active.empty()
                         ? (any.empty() ? "no such node" : "inactive (" + any.front()->Path() + ")")
                         : "active (" + active.front()->Path() + ")")};
            }
        } else if (what == "text") {
            if (w.size() < 3) throw Failure{"usage: expect text NAME TEXT…"};
            // Taken from the raw line so that inner spaces survive. With nothing after NAME the
            // wanted text is empty.
            const std::string want = RestOfLine(line, 3);
            const auto nodes = engine().tree().FindAll(w[2], false);
            if (nodes.empty()) throw Failure{"no active node named \"" + w[2] + "\""};
            std::string found;
            for (const Node* n : nodes) {
                // A node without text compares as an empty string, so it meets an empty
                // expectation; the message still lists it as "no text".
                const std::string value = n->text() ? n->text()->value : std::string();
                // One matching node is enough when several share the name; the others are only
                // collected for the message.
                if (value == want) return;
                if (!found.empty()) found += ", ";
                found += n->text() ? Quoted(value) : "no text";
            }
            throw Failure{"text of " + w[2] + " expected " + Quoted(want) + ", found " + found};
        } else if (what == "played") {
            Need(w, 3, "expect played NAME");
            const auto& history = engine().audio().history();
            bool played = false;
            std::string seen;
            // Looks only at events added since the previous "expect played".
            for (size_t i = playedSeen_; i < history.size(); ++i) {
                const auto& e = history[i];
                if (e.kind != AudioEvent::Kind::PlayEffect && e.kind != AudioEvent::Kind::PlayMusic)
                    continue;
                // Accepts the last path component or the full resource name: "tap" or
                // "Sounds/SE/tap".
                if (ClipName(e.name) == w[2] || e.name == w[2]) played = true;
                if (!seen.empty()) seen += ", ";
                seen += std::string(ClipName(e.name));
            }
            // The mark moves past everything seen, whether it matched or not. If "tap" and "door"
            // both played, checking "tap" uses up "door" as well, and a following check for "door"
            // needs it to play again.
            playedSeen_ = history.size();
            if (!played)
                throw Failure{"expected " + w[2] + " to have played, found " +
                              (seen.empty() ? "nothing played" : seen)};
        } else {
            throw Failure{"unknown expectation \"" + what +
                          "\" (flag, int, scene, room, bag, active, text, played)"};
        }
    }

    void Screenshot(const std::vector<std::string>& w) {
        if (w.size() != 2 && !(w.size() == 4 && w[2] == "--size"))
            throw Failure{"usage: screenshot FILE [--size WxH]"};
        // Stays 0 × 0 when no --size is given, and is passed to the front end like that.
        Vec2 size{0, 0};
        if (w.size() == 4) {
            int sw = 0, sh = 0;
            if (std::sscanf(w[3].c_str(), "%dx%d", &sw, &sh) != 2 || sw <= 0 || sh <= 0 ||
                sw > 8192 || sh > 8192)
                throw Failure{"--size expects WxH, for example 720x1280"};
            size = {static_cast<float>(sw), static_cast<float>(sh)};
        }
        std::filesystem::path file = w[1];
        // An absolute path is used as it stands, even when a screenshot directory is set.
        if (file.is_relative() && app_.options().screenshotDir)
            file = *app_.options().screenshotDir / file;
        if (std::string e = app_.frontEnd().Screenshot(engine(), file, size); !e.empty())
            throw Failure{e};
        out_ << "screenshot: " << file.string() << "\n";
    }

    App& app_;
    std::ostream& out_;
    // Index of the first event in the audio history that "expect played" has not looked at yet.
    size_t playedSeen_ = 0;
    std::optional<Vec2> held_;  // where "press" holds the pointer down
};

}  // namespace

ScriptResult RunScriptText(App& app, std::string_view text, std::string_view fileName,
                           std::ostream& out) {
    ScriptResult result;
    Runner runner(app, out);
    int lineNo = 0;
    size_t pos = 0;
    // "<=" gives empty text one round and text ending in a line break one more, empty line; both
    // are skipped as blank. After a last line without a break, pos becomes size + 1 and the loop
    // ends.
    while (pos <= text.size()) {
        const size_t nl = text.find('\n', pos);
        const std::string_view line =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        // Counted before blank lines are skipped, so the number matches the file, while `commands`
        // counts only lines that ran.
        ++lineNo;
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        if (Trim(StripComment(line)).empty()) continue;
        try {
            // Only Failure is caught here; any other exception passes on to the caller.
            runner.Execute(line);
            ++result.commands;
        } catch (const Failure& f) {
            result.failedLine = lineNo;
            result.message = f.message;
            out << "script failed at line " << lineNo << ": " << Printable(f.message) << " ("
                << Printable(fileName) << ":" << lineNo << ": " << Printable(Trim(line)) << ")"
                << std::endl;
            return result;
        }
    }
    // Set only once every line has run; a script with no commands also succeeds, with a count of
    // 0.
    result.ok = true;
    out << "script ok: " << result.commands << " commands" << std::endl;
    return result;
}

ScriptResult RunScript(App& app, const std::filesystem::path& file, std::ostream& out) {
    std::string why;
    const std::optional<std::string> text = ReadRegularFile(file, kMaxTextFileBytes, why);
    if (!text) {
        ScriptResult r;
        // `why` completes the sentence after "it". No line was reached, so the printed line number
        // is 0.
        r.message = "cannot read script " + file.string() + ": it " + why;
        out << "script failed at line 0: " << Printable(r.message) << std::endl;
        return r;
    }
    return RunScriptText(app, *text, file.string(), out);
}

}  // namespace star
