#include "game/explore/explorer.h"

#include <algorithm>
#include <chrono>
#include <deque>
#include <exception>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <unordered_map>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/input.h"
#include "engine/log.h"
#include "engine/prefs.h"
#include "engine/screen.h"
#include "game/explore/explore_action.h"
#include "game/explore/explore_prefs.h"
#include "game/explore/forked_jobs.h"
#include "game/explore/packed_state.h"
#include "game/explore/remembered_runs.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/game/item_bag.h"
#include "game/input/click_event.h"
#include "game/island/puzzle_script.h"

namespace star::game {

// ------------------------------------------------------------------ what a state is

bool ProgressKey(std::string_view key) {
    // The bag is kept as a set of items; its slots, count and full mark follow from it.
    static const std::set<std::string, std::less<>> kNotProgress = {
        "Item1", "Item2", "Item3", "Item4", "Item5", "ItemCount", "ItemMax",
        // Ads and hints: counters for interstitials, marks of the way back from the hints.
        "showHintCount", "PausedCount", "pause", "IsHint", "GameOverContinue", "PlayCount",
        "GetNoReviewPopup", "Sound_enable",
        // Marks of the front end: the title offers to continue, the tutorial was read.
        "GameStart", "TutorialFinish"};
    if (kNotProgress.contains(key)) return false;
    for (std::string_view prefix : {"SynthesisFlag", "HintSecondOpen_", "AnswerOpen_"})
        if (key.starts_with(prefix)) return false;
    // Half-entered puzzles: read only by their own close-up, and every combination can be
    // tapped in from every other while the puzzle takes input (checked as each puzzle is
    // first opened; a run starts again with them kept when one fails).
    return !HalfEnteredKey(key);
}

bool HalfEnteredKey(std::string_view key) {
    static const std::regex kHalfEntered(
        "[A-Za-z]+QuestNumber[0-9]+|StatueQuestTapCount[0-9]+|RightWallQuestAnswer[0-9]+");
    return std::regex_match(key.begin(), key.end(), kHalfEntered);
}

namespace {

using explore::Action;
using explore::ByteReader;
using explore::ByteWriter;
using explore::Describe;
using explore::ExplorePrefs;
using explore::ReadAction;
using explore::ReadRun;
using explore::Remembered;
using explore::Values;
using explore::WriteAction;
using explore::WriteRun;

struct Snapshot {
    Values values;
    int room = 0;
    std::string detail;  // the open close-up ("Crab"), or ""
    std::string screen;
    // What can be tapped: a close-up's own counters (the sheep's wool) change it unstored.
    size_t view = 0;
};

std::vector<int> BagOf(const Values& v) {
    std::vector<int> bag;
    for (int s = 1; s <= ItemBag::slotCount; ++s) {
        auto it = v.find("Item" + std::to_string(s));
        if (it != v.end() && it->second != 0) bag.push_back(it->second);
    }
    std::sort(bag.begin(), bag.end());
    return bag;
}

// `keepEntries`: half-entered puzzles' keys are progress too.
std::string KeyOf(const Snapshot& s, bool keepEntries) {
    if (s.screen != "GameScene") return "screen " + s.screen;
    std::ostringstream k;
    k << "room " << s.room;
    if (!s.detail.empty()) k << ", close-up " << s.detail;
    k << ", bag [";
    const std::vector<int> bag = BagOf(s.values);
    for (size_t i = 0; i < bag.size(); ++i) k << (i ? " " : "") << bag[i];
    k << "]";
    if (s.view) k << ", view " << std::hex << (s.view & 0xffffff) << std::dec;
    for (const auto& [key, value] : s.values)
        if (value != 0 && (ProgressKey(key) || (keepEntries && HalfEnteredKey(key))))
            k << ", " << key << (value == 1 ? "" : "=" + std::to_string(value));
    return k.str();
}

// A state as kept: its stored values packed, where the player is, how it was reached.
struct State {
    std::string values;  // explore::PackValues
    std::string screen, detail;
    int room = 0;
    size_t view = 0;
    const std::string* identity = nullptr;  // its key in the explorer's map of states
    int parent = -1;
    Action via;
    int depth = 0;
    std::vector<int> next;
    bool expanded = false;
    bool replay = false;  // opening its close-up again changes progress: rebuilt by replaying
};

constexpr int kQuietFrames = 20;  // past the 0.3 s first-click wait
constexpr int kMaxSettle = 60 * 60;
constexpr int kMaxCycle = 24;  // taps on one input before giving up (ranges are < 10)
constexpr int kMaxTimes = 4;
constexpr int kMaxAnimation = 600;  // longer than any animation that ends (the ice axe: 2 s)   //
                                    // taps in a row on a hotspot that changes nothing shown

class Explorer {
  public:
    Explorer(Engine& e, const ExploreOptions& options, std::ostream* progress)
        : e_(e), options_(options), progress_(progress) {
        names_.keepEntries = options.keepEntries;
        auto prefs = std::make_unique<ExplorePrefs>();
        prefs_ = prefs.get();
        e_.SetPrefs(std::move(prefs));
        previousSink_ = SetLogSink([this](LogLevel level, std::string_view text) {
            if (level == LogLevel::Error) Found(std::string(text));
        });
    }
    ~Explorer() { SetLogSink(previousSink_); }

    ExploreReport Run();

  private:
    // --- running the game ---
    void Frame() {
        try {
            e_.RunFrame();
        } catch (const std::exception& ex) {
            Found(std::string("script failed: ") + ex.what());
        }
        ++frame_;
    }
    void Frames(int n, bool record = true) {
        for (int i = 0; i < n; ++i) Frame();
        if (record) Record("frames " + std::to_string(n));
    }
    // Runs frames until no fade or animation has run for kQuietFrames frames.
    void Settle(int quiet = kQuietFrames) {
        int calm = 0, n = 0;
        while (n < kMaxSettle && calm < quiet) {
            Frame();
            ++n;
            const bool busy = BlackOutController::isBlackOuting || UserData::isAnimation;
            calm = busy ? 0 : calm + 1;
        }
        Record("frames " + std::to_string(n));
    }
    void Record(std::string line) {
        if (!recording_) return;
        // Consecutive frame counts become one line.
        if (line.starts_with("frames ") && !script_.empty() &&
            script_.back().starts_with("frames ")) {
            const int sum = std::stoi(script_.back().substr(7)) + std::stoi(line.substr(7));
            script_.back() = "frames " + std::to_string(sum);
            return;
        }
        script_.push_back(std::move(line));
    }
    void Found(std::string line) {
        if (!inState_) return;
        if (capture_) capture_->push_back(line);
        // Each line once, where it first appeared, with the number of states it appeared in.
        auto [it, added] = seenFindings_.try_emplace(line, static_cast<int>(findings_.size()));
        ExploreFinding* f = added ? &findings_.emplace_back() : &findings_[it->second];
        if (added) {
            if (currentKey_.empty() && currentId_ >= 0)
                currentKey_ = KeyOf(SnapOf(states_[currentId_]), options_.keepEntries);
            *f = {currentKey_, currentAction_, std::move(line), 0, -1};
            findingFirst_.push_back(currentId_);
        }
        if (f->lastState != currentId_) {
            ++f->states;
            f->lastState = currentId_;
        }
    }

    Node* FindPath(const std::string& path) const {
        for (Node* n : e_.tree().FindAll(path, false))
            if (n->Path() == path || n->name() == path) return n;
        return nullptr;
    }
    std::string ScriptName(const Node& n) const {
        return e_.tree().FindAll(n.name(), false).size() == 1 ? n.name() : n.Path();
    }
    bool Tap(Node* n) {
        if (!n) return false;
        const std::string path = n->Path();
        // The same hotspot refuses a second tap within a second (anti-chain): wait it out.
        if (auto it = lastTap_.find(path); it != lastTap_.end() && frame_ - it->second < 62)
            Frames(static_cast<int>(62 - (frame_ - it->second)));
        const auto centre = InputSystem::ScreenCenter(*n);
        if (!centre) return false;
        Record("click " + ScriptName(*n));
        e_.input().QueueClick(*centre);
        Frame();
        lastTap_[path] = frame_;
        Frames(3);
        return true;
    }
    void SelectItem(int item) {
        if (UserData::selectedItem == item) return;
        if (item == 0) {
            // A tap on an empty slot clears the selection.
            for (int s = 1; s <= ItemBag::slotCount; ++s)
                if (ItemBag::Slot(s) == 0) {
                    TapSlot(s);
                    return;
                }
            UserData::selectedItem = 0;  // a full bag: the rebuilt state has nothing selected
            if (GameManager* gm = GameManager::Find()) gm->SetItemBagImage();
            Record("# (nothing selected: rebuild the state)");
            return;
        }
        TapSlot(ItemBag::SlotOf(item));
    }
    void TapSlot(int slot) {
        if (slot <= 0) return;
        Node* n = FindPath("ItemButton_" + std::to_string(slot));
        if (!n) return;
        Record("click ItemButton_" + std::to_string(slot));
        e_.input().QueueClick(*InputSystem::ScreenCenter(*n));
        Frame();
        Frames(3);
    }
    Node* PopupTop() const {
        GameManager* gm = GameManager::Find();
        Node* layer = gm ? gm->popup.get() : nullptr;
        if (!layer) return nullptr;
        Node* top = nullptr;
        for (Node* c : layer->children())
            if (!c->IsDestroying() && c->activeInHierarchy()) top = c;
        return top;
    }
    void ClosePopups() {
        for (int i = 0; i < 4; ++i) {
            Node* top = PopupTop();
            if (!top) return;
            Node* close = top->FindDescendant("ButtonClose");
            if (!close || !close->activeInHierarchy()) {
                Found("a popup without a close button: " + top->name());
                GameManager::Find()->HidePopup();
                Frames(2);
                continue;
            }
            Tap(close);
            Settle();
        }
    }
    std::string OpenDetail() const {
        GameManager* gm = GameManager::Find();
        Node* layer = gm ? gm->detail.get() : nullptr;
        if (!layer) return "";
        for (Node* c : layer->children()) {
            if (c->IsDestroying()) continue;
            std::string name = c->name().substr(0, c->name().find('('));
            return name.starts_with("Detail_") ? name.substr(7) : name;
        }
        return "";
    }
    PuzzleScript* OpenPuzzle() const {
        GameManager* gm = GameManager::Find();
        Node* layer = gm ? gm->detail.get() : nullptr;
        if (!layer) return nullptr;
        for (Node* c : layer->children())
            if (!c->IsDestroying()) return c->Get<PuzzleScript>();
        return nullptr;
    }

    Snapshot Take() const {
        Snapshot s;
        s.values = prefs_->values;
        s.screen = e_.screens().current();
        s.room = UserData::nowRoomNumber;
        if (s.screen == "GameScene") {
            s.detail = OpenDetail();
            std::string view;
            for (const std::string& path : Tappables()) view += path + "\n";
            // Mid-way through an animation of the room or close-up (the coconut still falling)
            // is another place than before it or after it.
            if (ScriptTweens() > 0) view += "animating\n";
            if (options_.keepEntries)
                if (const PuzzleScript* p = OpenPuzzle())
                    for (int v : p->answer) view += std::to_string(v) + ",";
            s.view = std::hash<std::string>{}(view);
        }
        return s;
    }

    // The state as a player finds it back from the hint screen, then its close-up.
    void Restore(const Snapshot& s) {
        prefs_->Replaced();
        prefs_->values = s.values;
        prefs_->SetInt("IsHint", 1);
        prefs_->SetInt("TutorialFinish", 1);
        UserData::ResetRunState();
        UserData::nowRoomNumber = s.room;
        GameManager::isPushReload = false;
        lastTap_.clear();
        e_.screens().Load("GameScene");
        Settle(30);
        if (!s.detail.empty()) {
            if (GameManager* gm = GameManager::Find()) gm->ShowDetail(s.detail);
            Settle(30);
        }
    }

    // A new game from the title: start, then the two pages of the tutorial.
    void NewGame() {
        prefs_->Replaced();
        prefs_->values.clear();
        UserData::ResetRunState();
        GameManager::isPushReload = false;
        lastTap_.clear();
        e_.screens().Load("TitleScene");
        Settle(60);
        Tap(FindPath("ButtonStart"));
        Settle(60);
        for (int i = 0; i < 3; ++i) {
            Node* t = FindPath("TutorialButton");
            if (!t) break;
            Tap(t);
            Settle();
        }
    }

    bool Tappable(Node* n) const {
        if (!n->hitArea()) return false;
        if (n->name().starts_with("ItemButton_") || n->name() == "HintButton") return false;
        const Button* b = n->Get<Button>();
        if (!n->Get<ClickEventBase>() && !(b && b->interactable)) return false;
        const auto centre = InputSystem::ScreenCenter(*n);
        if (!centre) return false;
        for (Node* hit = e_.input().HitTest(*centre); hit; hit = hit->parent())
            if (hit == n) return true;
        return false;
    }
    // Paths of every node a player can tap now, in tree order (popups and the room under an
    // open close-up aside).
    std::vector<std::string> Tappables() const {
        std::vector<std::string> out;
        GameManager* gm = GameManager::Find();
        if (!gm) return out;
        const Node* popupLayer = gm->popup.get();
        const Node* roomLayer = OpenDetail().empty() ? nullptr : gm->room.get();
        std::vector<Node*> stack;
        auto roots = e_.tree().Roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back(*it);
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            if (!n->activeInHierarchy() || n->IsDestroying() || n == popupLayer || n == roomLayer)
                continue;
            if (Tappable(n)) out.push_back(n->Path());
            const auto& kids = n->children();
            for (auto it = kids.rbegin(); it != kids.rend(); ++it) stack.push_back(*it);
        }
        return out;
    }

    // --- the actions ---
    void Execute(const Action& a, int from) {
        switch (a.kind) {
            case Action::Kind::Tap: {
                animationFrames_ = 0;
                for (int t = 0; t < a.times; ++t) {
                    SelectItem(a.item);
                    const size_t before = ScriptTweens();
                    const long tapped = frame_;
                    Tap(FindPath(a.node));
                    if (t + 1 == a.times && a.frames > 0) {
                        // Mid-way through an animation that leaves the taps open.
                        Frames(std::max(1, a.frames - static_cast<int>(frame_ - tapped)));
                        break;
                    }
                    Settle();
                    if (ScriptTweens() > before && !looping_.contains(PlaceKey())) {
                        // An animation that does not hold the taps: to its end as well.
                        int n = 0;
                        while (n < kMaxAnimation && ScriptTweens() > before) {
                            Frame();
                            ++n;
                        }
                        Record("frames " + std::to_string(n));
                        if (n == kMaxAnimation) {
                            looping_.insert(PlaceKey());  // a loop: it never ends
                            continue;
                        }
                        Settle();
                        animationFrames_ = static_cast<int>(frame_ - tapped);
                    }
                }
                break;
            }
            case Action::Kind::Combine:
                SelectItem(a.item);
                TapSlot(ItemBag::SlotOf(a.item));  // its popup
                Settle();
                TapSlot(ItemBag::SlotOf(a.item));  // again: now its picture takes taps
                Settle();
                TapSlot(ItemBag::SlotOf(a.other));
                if (Node* top = PopupTop()) Tap(top->FindDescendant("Item"));
                Settle();
                break;
            case Action::Kind::Solve:
                EnterRightAnswer(from);
                break;
            case Action::Kind::Wrong:
                EnterWrongAnswer();
                break;
        }
        ClosePopups();
    }

    std::string PlaceKey() const { return std::to_string(UserData::nowRoomNumber) + OpenDetail(); }
    // Live animations of the room's and the close-up's scripts (looping ones included).
    size_t ScriptTweens() const {
        GameManager* gm = GameManager::Find();
        if (!gm) return 0;
        size_t n = 0;
        for (Node* layer : {gm->room.get(), gm->detail.get()})
            if (layer)
                for (Node* c : layer->children())
                    if (!c->IsDestroying()) n += e_.tweens().CountOf(c);
        return n;
    }

    static bool PrefixRight(const PuzzleScript& p, int upTo) {
        for (int i = 0; i <= upTo && i < static_cast<int>(p.answer.size()); ++i)
            if (p.answer[i] != p.correctAnswer[i]) return false;
        return true;
    }
    bool ButtonOKShown() const {
        Node* ok = FindPath("ButtonOK");
        return ok && Tappable(ok);
    }
    // Candidate inputs: the close-up's hotspots other than close and OK, the ones named after
    // entry i first (Panel3, Center3, Button3_1 for entry 3), the one that worked before first.
    std::vector<std::string> InputsFor(int i, const std::string& detail) {
        std::vector<std::string> all, first, rest;
        for (const std::string& path : Tappables()) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (name == "ButtonBatsu" || name == "ButtonOK") continue;
            all.push_back(path);
        }
        const std::string known = inputOf_[detail + "#" + std::to_string(i)];
        const std::regex named(".*[^0-9]" + std::to_string(i) + "([^0-9].*)?");
        for (const std::string& path : all) {
            const std::string name = path.substr(path.rfind('/') + 1);
            if (path == known) continue;
            (std::regex_match(name, named) ? first : rest).push_back(path);
        }
        std::vector<std::string> out;
        if (!known.empty() && std::find(all.begin(), all.end(), known) != all.end())
            out.push_back(known);
        out.insert(out.end(), first.begin(), first.end());
        out.insert(out.end(), rest.begin(), rest.end());
        return out;
    }
    // Taps the inputs until `answer` equals `correctAnswer`, then "ButtonOK". Taps that do not
    // bring entry i to its value are undone by rebuilding the state and tapping again what
    // worked so far.
    void EnterRightAnswer(int from) {
        PuzzleScript* p = OpenPuzzle();
        if (!p || p->Solved() || !ButtonOKShown()) return;
        const std::string detail = states_[from].detail;
        std::vector<std::string> taps;
        bool dirty = false;
        auto rebuild = [&] {
            const bool wasRecording = recording_;
            recording_ = false;  // a script never needs it: the first candidate is the known one
            Rebuild(from);
            for (const std::string& t : taps) Tap(FindPath(t));
            recording_ = wasRecording;
            dirty = false;
            if (wasRecording) Record("# (the script above took a wrong tap: rebuild the state)");
            return OpenPuzzle();
        };
        for (int i = 1; p && i < static_cast<int>(p->answer.size()); ++i) {
            if (p->answer[i] == p->correctAnswer[i]) continue;
            bool found = false;
            for (const std::string& c : InputsFor(i, detail)) {
                if (dirty && !(p = rebuild())) return;
                const std::vector<int> before = p->answer;
                Tap(FindPath(c));
                dirty = true;
                if (!(p = OpenPuzzle()) || p->answer == before || p->answer[i] == before[i] ||
                    !PrefixRight(*p, i - 1)) {
                    if (!p) p = rebuild();
                    if (!p) return;
                    continue;
                }
                std::vector<std::string> mine{c};
                for (int k = 0; k < kMaxCycle && p->answer[i] != p->correctAnswer[i]; ++k) {
                    const std::vector<int> was = p->answer;
                    Tap(FindPath(c));
                    mine.push_back(c);
                    if (!(p = OpenPuzzle())) break;
                    if (p->answer == was) break;
                }
                if (p && p->answer[i] == p->correctAnswer[i] && PrefixRight(*p, i)) {
                    taps.insert(taps.end(), mine.begin(), mine.end());
                    inputOf_[detail + "#" + std::to_string(i)] = c;
                    dirty = false;
                    found = true;
                    break;
                }
                if (!p) p = rebuild();
            }
            if (!found) {
                if (dirty) p = rebuild();
                unsolvable_.insert(detail);
                return;
            }
        }
        if (!p || p->answer != p->correctAnswer) return;
        Tap(FindPath("ButtonOK"));
        Settle();
    }
    // Only offered when the rebuilt inputs hold the right answer: one input changed, then OK.
    void EnterWrongAnswer() {
        PuzzleScript* p = OpenPuzzle();
        if (!p || p->Solved() || !ButtonOKShown()) return;
        for (const std::string& c : InputsFor(1, currentDetail_)) {
            const std::vector<int> before = p->answer;
            Tap(FindPath(c));
            if (!(p = OpenPuzzle())) return;
            if (p->answer != before) break;
        }
        Tap(FindPath("ButtonOK"));
        Settle();
    }

    std::vector<Action> ActionsOf(const Snapshot& st) {
        std::vector<Action> actions;
        const std::vector<std::string> taps = Tappables();
        const std::vector<int> bag = BagOf(st.values);
        std::vector<int> selections{0};
        selections.insert(selections.end(), bag.begin(), bag.end());
        for (int sel : selections)
            for (const std::string& path : taps)
                actions.push_back({.kind = Action::Kind::Tap, .node = path, .item = sel});
        GameManager* gm = GameManager::Find();
        if (gm && gm->itemSetting)
            for (int a : bag)
                if (gm->itemSetting->GetItemData(a).isSynthesis)
                    for (int b : bag)
                        if (b != a)
                            actions.push_back(
                                {.kind = Action::Kind::Combine, .item = a, .other = b});
        if (PuzzleScript* p = OpenPuzzle(); p && !p->Solved() && ButtonOKShown()) {
            actions.push_back({.kind = Action::Kind::Solve});
            if (p->answer == p->correctAnswer) actions.push_back({.kind = Action::Kind::Wrong});
        }
        return actions;
    }

    // Whether every input of the puzzle open in state `id` comes back to where it started,
    // by tapping it on or by a wrong OK: "" when it does, or what does not. Only then may the
    // half-entered entry leave the state.
    std::string CheckPuzzle(int id) {
        const std::string detail = states_[id].detail;
        Rebuild(id);
        std::vector<std::string> inputs;
        for (const std::string& path : InputsFor(1, detail)) inputs.push_back(path);
        for (const std::string& c : inputs) {
            Rebuild(id);
            PuzzleScript* p = OpenPuzzle();
            if (!p || p->Solved()) return "";
            const std::vector<int> start = p->answer;
            Tap(FindPath(c));
            Settle();
            if (!(p = OpenPuzzle()) || p->answer == start) continue;  // not an input
            bool back = false;
            for (int k = 0; k < kMaxCycle && p && !back && !p->Solved(); ++k) {
                Tap(FindPath(c));
                Settle();
                p = OpenPuzzle();
                back = p && p->answer == start;
            }
            if (back || (p && p->Solved())) continue;
            // A sequence: one tap, then a wrong OK must give the entry back.
            Rebuild(id);
            Tap(FindPath(c));
            Settle();
            if ((p = OpenPuzzle()) && p->answer != p->correctAnswer && ButtonOKShown()) {
                Tap(FindPath("ButtonOK"));
                Settle();
                p = OpenPuzzle();
                back = p && !p->Solved() && p->answer == start;
            }
            if (!back)
                return c.substr(c.rfind('/') + 1) +
                       " does not come back to where it started, tapped on or by a wrong OK";
        }
        return "";
    }

    // Whether the game after an action is where it was before it, as far as anything shows.
    bool Unchanged(const Snapshot& from, const Snapshot& after,
                   const std::vector<std::string>& viewBefore) const {
        return after.screen == "GameScene" && after.values == from.values &&
               after.room == from.room && after.detail == from.detail && !PopupTop() &&
               !UserData::isAnimation && Tappables() == viewBefore;
    }

    // --- states ---
    // What tells states apart, as bytes: KeyOf without the words.
    std::string IdentityOf(const Snapshot& s) {
        ByteWriter w;
        if (s.screen != "GameScene") {
            w.U(0);
            w.Str(s.screen);
            return std::move(w.bytes);
        }
        w.U(1);
        w.U(static_cast<uint64_t>(s.room));
        w.Str(s.detail);
        w.U(s.view);
        const std::vector<int> bag = BagOf(s.values);
        w.U(bag.size());
        for (int item : bag) w.I(item);
        for (const auto& [key, value] : s.values) {
            if (value == 0) continue;
            const uint32_t id = names_.Id(key);
            if (!names_.Progress(id)) continue;
            w.U(id);
            w.I(value);
        }
        return std::move(w.bytes);
    }
    Snapshot SnapOf(const State& st) const {
        return {explore::UnpackValues(st.values, names_), st.room, st.detail, st.screen, st.view};
    }

    int Add(const Snapshot& s, int parent, const Action& via) {
        State st;
        st.screen = s.screen;
        st.detail = s.detail;
        st.room = s.room;
        st.view = s.view;
        return Add(IdentityOf(s), explore::PackValues(s.values, names_), std::move(st), parent,
                   via);
    }
    // `place`: the new state's screen, close-up, room and view.
    int Add(std::string identity, std::string packed, State place, int parent, const Action& via) {
        auto [it, added] = ids_.try_emplace(std::move(identity), static_cast<int>(states_.size()));
        if (!added) return it->second;
        const int id = it->second;
        State& st = states_.emplace_back(std::move(place));
        st.values = std::move(packed);
        st.identity = &it->first;
        st.parent = parent;
        st.via = via;
        // Caught mid-way through an animation: only playing the way in gets there again.
        st.replay = via.frames > 0;
        st.depth = parent < 0 ? 0 : states_[parent].depth + 1;
        for (ByteReader r(st.values); !r.Done();) {
            const uint64_t key = r.U();
            if (r.I() == 0 || !names_.Progress(static_cast<uint32_t>(key))) continue;
            if (key >= reached_.size()) reached_.resize(key + 1, 0);
            reached_[key] = 1;
        }
        if (options_.verbose && progress_)
            *progress_ << "state " << id << " (" << (parent < 0 ? "new game" : Describe(via))
                       << " from " << parent << "): " << KeyOf(SnapOf(st), options_.keepEntries)
                       << "\n";
        queue_.push_back(id);
        return id;
    }
    bool Is(int id) { return IdentityOf(Take()) == *states_[id].identity; }

    // Rebuilds state `id`. A close-up whose opening changes progress (one that hands over an
    // item as it opens) is not opened again: the state is rebuilt from the nearest state
    // before it that rebuilds faithfully, by playing the actions that led from there.
    void Rebuild(int id) {
        State& st = states_[id];
        if (!st.replay) {
            Restore(SnapOf(st));
            if (Is(id)) return;
            st.replay = true;
            ++replays_;
        }
        std::vector<int> path;
        int from = id;
        for (; from >= 0 && (from == id || states_[from].replay); from = states_[from].parent)
            path.push_back(from);
        if (from < 0) {
            NewGame();
        } else {
            Restore(SnapOf(states_[from]));
        }
        for (auto it = path.rbegin(); it != path.rend(); ++it) {
            const State& step = states_[*it];
            Execute(step.via, step.parent);
        }
        if (!Is(id))
            Found("could not rebuild this state (reached " + KeyOf(Take(), options_.keepEntries) +
                  ")");
    }

    // --- expanding states, here or in forked workers ---
    struct Outcome {
        Action action;
        int known = -1;  // a state the worker found already known, or -1 and the snapshot
        Snapshot snap{};
        std::string identity{}, packed{};  // a worker's new state: its bytes, place in `snap`
    };
    struct Expansion {
        int id = 0;
        bool replay = false;
        std::vector<Outcome> outcomes;
    };

    // --- remembered runs ---
    static std::string PlaceOf(const Snapshot& s, const Action* a) {
        ByteWriter w;
        w.I(s.room);
        w.Str(s.detail);
        w.U(s.view);
        if (a) {
            WriteAction(w, *a);
        } else {
            w.U(99);  // the state's actions
        }
        return std::move(w.bytes);
    }
    std::vector<int64_t> DenseOf(const Values& v) {
        std::vector<int64_t> dense;
        for (const auto& [key, value] : v) {
            const uint32_t id = names_.Id(key);
            if (id >= dense.size()) dense.resize(id + 1, explore::kAbsent);
            dense[id] = value;
        }
        return dense;
    }
    Values WithWrites(const Values& v, const explore::KeyValues& writes) {
        Values out = v;
        for (const auto& [id, value] : writes) out.insert_or_assign(names_.Name(id), value);
        return out;
    }
    static explore::KeyValues Ids(explore::KeyNames& names,
                                  const std::map<std::string, int32_t, std::less<>>& m) {
        explore::KeyValues out;
        for (const auto& [key, value] : m) out.emplace_back(names.Id(key), value);
        return out;
    }
    void Remember(const std::string& place, Remembered run) {
        const Remembered* kept = runs_.Remember(place, std::move(run));
        if (kept && inWorker_) newRuns_.emplace_back(place, *kept);
    }
    // The run so far as Remembered (reads and writes since the rebuild), or nullopt if it cannot be
    // remembered (the store was written whole meanwhile).
    std::optional<Remembered> Tracked(const explore::KeyValues& rebuildWrites) {
        if (prefs_->broken) return std::nullopt;
        Remembered run;
        for (const auto& [key, value] : prefs_->reads)
            run.reads.emplace_back(names_.Id(key), value);
        run.writes = Ids(names_, prefs_->writes);
        run.rebuildWrites = rebuildWrites;
        return run;
    }

    // Plays every action of state `id`, each from the rebuilt state, or recalls its outcome
    // from an equal run.
    Expansion ExpandOne(int id) {
        const Snapshot from = SnapOf(states_[id]);
        currentId_ = id;
        currentKey_.clear();  // written out only when something is found
        currentDetail_ = from.detail;
        Expansion out{id, false, {}};
        const bool remember = options_.remember;
        const std::vector<int64_t> dense = remember ? DenseOf(from.values) : std::vector<int64_t>{};
        auto recallable = [&] { return remember && !states_[id].replay; };
        bool fresh = false;  // the game is at `from`, nothing done since
        std::vector<std::string> viewBefore;
        explore::KeyValues rebuildWrites;
        auto rebuild = [&] {
            currentAction_ = "rebuilding the state";
            if (remember) prefs_->Track();
            Rebuild(id);
            rebuildWrites = Ids(names_, prefs_->writes);
            viewBefore = Tappables();
            fresh = true;
        };
        std::vector<Action> actions;
        const std::string listPlace = remember ? PlaceOf(from, nullptr) : "";
        if (const Remembered* list =
                recallable() ? runs_.Recall(listPlace, dense, names_) : nullptr) {
            currentAction_ = "rebuilding the state";
            for (const std::string& line : list->findings) Found(line);
            actions = list->actions;
        } else {
            std::vector<std::string> found;
            capture_ = &found;
            rebuild();
            actions = ActionsOf(from);
            capture_ = nullptr;
            if (recallable())
                if (std::optional<Remembered> run = Tracked(rebuildWrites)) {
                    run->actions = actions;
                    run->findings = std::move(found);
                    Remember(listPlace, std::move(*run));
                }
            if (PuzzleScript* p = OpenPuzzle();
                p && !p->Solved() && ButtonOKShown() && !puzzleChecks_.contains(from.detail)) {
                currentAction_ = "checking that the puzzle's inputs come back";
                puzzleChecks_[from.detail] = CheckPuzzle(id);
                fresh = false;
            }
        }
        for (const Action& a : actions) {
            currentAction_ = Describe(a);
            ++actions_;
            const std::string place = remember ? PlaceOf(from, &a) : "";
            if (const Remembered* run =
                    recallable() ? runs_.Recall(place, dense, names_) : nullptr) {
                for (const std::string& line : run->findings) Found(line);
                Action done = a;
                done.times = run->times;
                out.outcomes.push_back({done, -1,
                                        Snapshot{WithWrites(from.values, run->writes), run->room,
                                                 run->detail, run->screen, run->view}});
                continue;
            }
            // Every action from the rebuilt state: a tap that changes nothing shown may still
            // have moved a count the room keeps in memory.
            if (!fresh) rebuild();
            fresh = false;
            currentAction_ = Describe(a);
            std::vector<std::string> found;
            capture_ = &found;
            Action done = a;
            Execute(a, id);
            Snapshot after = Take();
            // Nothing changed: the same tap again, in a row, until something does (a count
            // kept in memory that shows only at its end, like a third tap on a creature).
            while (done.kind == Action::Kind::Tap && done.times < kMaxTimes &&
                   Unchanged(from, after, viewBefore)) {
                ++done.times;
                Execute(a, id);
                after = Take();
            }
            if (Unchanged(from, after, viewBefore)) done.times = 1;
            const int animated = done.kind == Action::Kind::Tap ? animationFrames_ : 0;
            capture_ = nullptr;
            if (recallable() && animated == 0)
                if (std::optional<Remembered> run = Tracked(rebuildWrites)) {
                    run->screen = after.screen;
                    run->detail = after.detail;
                    run->room = after.room;
                    run->view = after.view;
                    run->times = done.times;
                    run->findings = std::move(found);
                    Remember(place, std::move(*run));
                }
            out.outcomes.push_back({done, -1, std::move(after)});
            if (animated > 0) {
                // The same tap, and the next action taken half-way through its animation.
                Action mid = done;
                mid.frames = std::max(1, animated / 2);
                rebuild();
                fresh = false;
                currentAction_ = Describe(mid);
                Execute(mid, id);
                out.outcomes.push_back({mid, -1, Take()});
            }
        }
        if (remember) prefs_->tracking = false;
        out.replay = states_[id].replay;
        return out;
    }

    void Merge(const Expansion& e) {
        State& st = states_[e.id];
        if (e.replay) st.replay = true;
        for (const Outcome& o : e.outcomes) {
            int to = o.known;
            if (to < 0 && o.identity.empty()) to = Add(o.snap, e.id, o.action);
            if (to < 0) {
                State place;
                place.screen = o.snap.screen;
                place.detail = o.snap.detail;
                place.room = o.snap.room;
                place.view = o.snap.view;
                to = Add(o.identity, o.packed, std::move(place), e.id, o.action);
            }
            auto& next = states_[e.id].next;
            if (std::find(next.begin(), next.end(), to) == next.end()) next.push_back(to);
        }
        states_[e.id].expanded = true;
    }

    // A worker's part: its expansions, each outcome as the state the worker knew or the
    // changes from the state expanded; then its counts, findings and what it learnt.
    // Whether every key of packed values was numbered before this worker was forked, so the
    // explorer's numbers are the same.
    bool KnownToExplorer(std::string_view packed) const {
        if (names_.size() == forkNames_) return true;
        for (ByteReader r(packed); !r.Done(); r.I())
            if (r.U() >= forkNames_) return false;
        return true;
    }
    std::string WorkOn(const std::vector<int>& ids) {
        findings_.clear();
        findingFirst_.clear();
        seenFindings_.clear();
        actions_ = 0;
        replays_ = 0;
        inWorker_ = true;
        newRuns_.clear();
        forkNames_ = names_.size();
        ByteWriter w;
        w.U(ids.size());
        for (int id : ids) {
            const Expansion e = ExpandOne(id);
            const Values from = explore::UnpackValues(states_[id].values, names_);
            w.U(static_cast<uint64_t>(id));
            w.U(e.replay);
            w.U(e.outcomes.size());
            for (const Outcome& o : e.outcomes) {
                WriteAction(w, o.action);
                std::string identity = IdentityOf(o.snap);
                if (auto known = ids_.find(identity); known != ids_.end()) {
                    w.U(static_cast<uint64_t>(known->second) + 2);
                    continue;
                }
                // A new state as bytes the explorer keeps as they are, unless it holds a key
                // this worker numbered first: then by name, as changes.
                std::string packed = explore::PackValues(o.snap.values, names_);
                if (KnownToExplorer(packed)) {
                    w.U(1);
                    w.Str(identity);
                    w.Str(packed);
                    w.Str(o.snap.screen);
                    w.I(o.snap.room);
                    w.Str(o.snap.detail);
                    w.U(o.snap.view);
                    continue;
                }
                w.U(0);
                w.Str(o.snap.screen);
                w.I(o.snap.room);
                w.Str(o.snap.detail);
                w.U(o.snap.view);
                ByteWriter changes;
                size_t count = 0;
                for (const auto& [key, value] : o.snap.values)
                    if (auto was = from.find(key); was == from.end() || was->second != value) {
                        changes.Str(key);
                        changes.U(1);
                        changes.I(value);
                        ++count;
                    }
                for (const auto& [key, value] : from)
                    if (!o.snap.values.contains(key)) {
                        changes.Str(key);
                        changes.U(0);
                        ++count;
                    }
                w.U(count);
                w.bytes += changes.bytes;
            }
        }
        w.I(actions_);
        w.I(replays_);
        w.U(findings_.size());
        for (size_t i = 0; i < findings_.size(); ++i) {
            w.Str(findings_[i].line);
            w.Str(findings_[i].state);
            w.Str(findings_[i].action);
            w.I(findings_[i].states);
            w.I(findingFirst_[i]);
        }
        w.U(inputOf_.size());
        for (const auto& [k, v] : inputOf_) {
            w.Str(k);
            w.Str(v);
        }
        w.U(unsolvable_.size());
        for (const std::string& d : unsolvable_) w.Str(d);
        w.U(puzzleChecks_.size());
        for (const auto& [d, why] : puzzleChecks_) {
            w.Str(d);
            w.Str(why);
        }
        // The keys this worker numbered itself (a run reads keys never written), then its runs.
        w.U(forkNames_);
        w.U(names_.size() - forkNames_);
        for (size_t key = forkNames_; key < names_.size(); ++key)
            w.Str(names_.Name(static_cast<uint32_t>(key)));
        w.U(newRuns_.size());
        for (const auto& [place, run] : newRuns_) {
            w.Str(place);
            WriteRun(w, run);
        }
        return std::move(w.bytes);
    }
    // Reads a worker's part whole before anything of it is merged: bytes that do not read
    // leave the explorer as it was, and the part is expanded here instead.
    std::optional<std::vector<Expansion>> ReadPart(const std::string& bytes) {
        try {
            ByteReader r(bytes);
            std::vector<Expansion> part(r.U());
            for (Expansion& e : part) {
                e.id = static_cast<int>(r.U());
                if (e.id < 0 || e.id >= static_cast<int>(states_.size()))
                    throw std::runtime_error("unknown state");
                e.replay = r.U() != 0;
                e.outcomes.resize(r.U());
                const Values from = explore::UnpackValues(states_[e.id].values, names_);
                for (Outcome& o : e.outcomes) {
                    o.action = ReadAction(r);
                    const uint64_t tag = r.U();
                    if (tag >= 2) {
                        if (tag - 2 >= states_.size()) throw std::runtime_error("unknown state");
                        o.known = static_cast<int>(tag - 2);
                        continue;
                    }
                    if (tag == 1) {
                        o.identity = r.Str();
                        o.packed = r.Str();
                        for (ByteReader p(o.packed); !p.Done(); p.I())
                            if (p.U() >= names_.size()) throw std::runtime_error("unknown key");
                        o.snap.screen = r.Str();
                        o.snap.room = static_cast<int>(r.I());
                        o.snap.detail = r.Str();
                        o.snap.view = r.U();
                        continue;
                    }
                    o.snap.screen = r.Str();
                    o.snap.room = static_cast<int>(r.I());
                    o.snap.detail = r.Str();
                    o.snap.view = r.U();
                    o.snap.values = from;
                    for (uint64_t n = r.U(); n > 0; --n) {
                        std::string key = r.Str();
                        if (r.U())
                            o.snap.values.insert_or_assign(std::move(key),
                                                           static_cast<int32_t>(r.I()));
                        else
                            o.snap.values.erase(key);
                    }
                }
            }
            const long actions = r.I();
            const long replays = r.I();
            std::vector<std::pair<ExploreFinding, int>> findings(r.U());
            for (auto& [f, first] : findings) {
                f.line = r.Str();
                f.state = r.Str();
                f.action = r.Str();
                f.states = static_cast<int>(r.I());
                first = static_cast<int>(r.I());
            }
            std::vector<std::pair<std::string, std::string>> inputs(r.U());
            for (auto& [k, v] : inputs) {
                k = r.Str();
                v = r.Str();
            }
            std::vector<std::string> unsolvable(r.U());
            for (std::string& d : unsolvable) d = r.Str();
            std::vector<std::pair<std::string, std::string>> checks(r.U());
            for (auto& [d, why] : checks) {
                d = r.Str();
                why = r.Str();
            }
            const uint64_t base = r.U();
            if (base > names_.size()) throw std::runtime_error("unknown keys");
            std::vector<uint32_t> numbers(base);
            for (uint32_t key = 0; key < base; ++key) numbers[key] = key;
            for (uint64_t n = r.U(); n > 0; --n) numbers.push_back(names_.Id(r.Str()));
            std::vector<std::pair<std::string, Remembered>> runs(r.U());
            for (auto& [place, run] : runs) {
                place = r.Str();
                run = ReadRun(r, numbers);
            }
            if (!r.Done()) throw std::runtime_error("bytes left over");
            for (auto& [place, run] : runs) Remember(std::move(place), std::move(run));
            actions_ += actions;
            replays_ += static_cast<int>(replays);
            for (auto& [f, first] : findings) MergeFinding(std::move(f), first);
            for (auto& [k, v] : inputs) inputOf_.try_emplace(std::move(k), std::move(v));
            unsolvable_.insert(unsolvable.begin(), unsolvable.end());
            for (auto& [d, why] : checks)
                if (auto [it, added] = puzzleChecks_.try_emplace(d, why); !added && !why.empty())
                    it->second = why;
            return part;
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
    void MergeFinding(ExploreFinding f, int first) {
        auto [it, added] = seenFindings_.try_emplace(f.line, static_cast<int>(findings_.size()));
        if (added) {
            findings_.push_back(std::move(f));
            findingFirst_.push_back(first);
            return;
        }
        ExploreFinding& known = findings_[it->second];
        known.states += f.states;
        if (first < findingFirst_[it->second]) {
            known.state = std::move(f.state);
            known.action = std::move(f.action);
            findingFirst_[it->second] = first;
        }
    }

    // The next states to expand, in the order found: up to `n` of them. `stopped` is set when
    // the state limit is reached.
    std::vector<int> TakeChunk(size_t n, bool& stopped) {
        std::vector<int> chunk;
        while (!queue_.empty() && chunk.size() < n) {
            const int id = queue_.front();
            if (states_[id].screen != "GameScene") {
                queue_.pop_front();
                states_[id].expanded = true;  // the ending, or a screen no action leaves
                continue;
            }
            if (options_.maxStates > 0 && id >= firstId_ + options_.maxStates) {
                stopped = true;
                break;
            }
            queue_.pop_front();
            chunk.push_back(id);
        }
        return chunk;
    }
    void MergePart(const std::vector<int>& chunk, const std::optional<std::string>& bytes) {
        std::optional<std::vector<Expansion>> read;
        if (bytes) read = ReadPart(*bytes);
        if (!read) {
            // A worker that died (or wrote nonsense): its states are expanded here, where a
            // fault is seen as it would be without workers.
            if (progress_)
                *progress_ << "a worker's part (" << chunk.size()
                           << " states) failed: expanding it here\n";
            for (int id : chunk) Merge(ExpandOne(id));
            return;
        }
        for (const Expansion& e : *read) Merge(e);
    }
    void Progress(int done) {
        if (!progress_ || done / 100 == reported_ / 100) return;
        reported_ = done;
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        *progress_ << "explored " << done << " of " << states_.size() << " states, " << actions_
                   << " actions, " << replays_ << " rebuilt by replaying, depth "
                   << states_[done - 1].depth << ", "
                   << std::count(reached_.begin(), reached_.end(), 1) << " progress keys, "
                   << static_cast<int>(s) << " s\n"
                   << std::flush;
    }

    // Expands every state found, in the order found; false when stopped at the state limit.
    // With workers, runs of the queue go to forked copies as copies come free and merge back
    // in the order taken, so the states are numbered as one process numbers them.
    bool ExpandAll() {
        bool stopped = false;
        auto interrupted = [&] {
            if (options_.stop && *options_.stop) interrupted_ = stopped = true;
            return stopped;
        };
        if (options_.jobs <= 1) {
            for (std::vector<int> one; !interrupted() && !(one = TakeChunk(1, stopped)).empty();) {
                Merge(ExpandOne(one[0]));
                Progress(one[0] + 1);
            }
            return !stopped;
        }
        // A fork costs as much as copying the explorer's page tables: the larger it grows, the
        // more states a fork takes, short of leaving the other workers without any.
        auto chunkSize = [&] {
            const size_t share = queue_.size() / (2 * static_cast<size_t>(options_.jobs));
            return std::clamp<size_t>(std::min(states_.size() / 150, share), 300, 6000);
        };
        explore::ForkPool pool(options_.jobs);
        std::deque<std::vector<int>> chunks;
        for (;;) {
            while (!pool.Full() && !interrupted()) {
                std::vector<int> chunk = TakeChunk(chunkSize(), stopped);
                if (chunk.empty()) break;
                pool.Start([this, &chunk] { return WorkOn(chunk); });
                chunks.push_back(std::move(chunk));
            }
            if (pool.Empty()) break;
            if (!pool.FrontDone()) pool.Wait();
            while (pool.FrontDone()) {
                MergePart(chunks.front(), pool.TakeFront());
                Progress(chunks.front().back() + 1);
                chunks.pop_front();
            }
        }
        return !stopped;
    }

    // The way from a new game into state `target`, played again with every tap written down.
    std::string ScriptTo(int target) {
        std::vector<int> path;
        for (int s = target; s > 0; s = states_[s].parent) path.push_back(s);
        std::reverse(path.begin(), path.end());
        script_.clear();
        recording_ = true;
        script_.push_back(
            "# From a new game into a state from which the ending cannot be reached:");
        script_.push_back("# " + KeyOf(SnapOf(states_[target]), options_.keepEntries));
        script_.push_back("wait 1");
        NewGame();
        for (int s : path) {
            script_.push_back("# " + Describe(states_[s].via));
            currentDetail_ = states_[states_[s].parent].detail;
            Execute(states_[s].via, states_[s].parent);
            if (!Is(s))
                script_.push_back("# (the replay reached another state: " +
                                  KeyOf(Take(), options_.keepEntries) + ")");
        }
        // The script checks that it got there: the room, the bag slot by slot, the progress.
        script_.push_back("expect room " + std::to_string(states_[target].room));
        std::string bag = "expect bag";
        for (int slot = 1; slot <= ItemBag::slotCount; ++slot)
            bag += " " + std::to_string(ItemBag::Slot(slot));
        script_.push_back(bag);
        for (const auto& [key, value] : SnapOf(states_[target]).values)
            if (value != 0 && names_.Progress(names_.Id(key)))
                script_.push_back("expect int " + key + " " + std::to_string(value));
        recording_ = false;
        std::string text;
        for (const std::string& line : script_) text += line + "\n";
        return text;
    }

    Engine& e_;
    ExploreOptions options_;
    std::ostream* progress_;
    ExplorePrefs* prefs_ = nullptr;
    LogSink previousSink_;
    long frame_ = 0;
    int animationFrames_ = 0;
    std::set<std::string>
        looping_;  // rooms and close-ups whose scripts run an endless loop  // the last tap's
                   // frames until its open animation ended (0: none)
    std::unordered_map<std::string, long> lastTap_;
    bool recording_ = false;
    std::vector<std::string> script_;
    bool inState_ = false;
    std::vector<std::string>* capture_ = nullptr;  // lines found during a run being remembered
    int currentId_ = -1;  // the state being expanded (-1: starting a new game)
    std::string currentKey_, currentAction_, currentDetail_;
    std::vector<ExploreFinding> findings_;
    std::vector<int> findingFirst_;  // the state each finding first appeared in
    std::unordered_map<std::string, int> seenFindings_;
    std::unordered_map<std::string, std::string> inputOf_;  // "<close-up>#<entry>" → input
    std::set<std::string> unsolvable_;
    std::map<std::string, std::string> puzzleChecks_;  // close-up → "" or what failed its check

    explore::KeyNames names_;
    explore::RememberedRuns runs_;                             // place → runs remembered there
    std::vector<std::pair<std::string, Remembered>> newRuns_;  // a worker's, to hand back
    bool inWorker_ = false;
    size_t forkNames_ = 0;  // keys numbered when this worker was forked
    std::vector<State> states_;
    std::unordered_map<std::string, int> ids_;  // IdentityOf → state
    std::deque<int> queue_;
    std::vector<char> reached_;  // by key: a progress key set in some state
    long actions_ = 0;
    int replays_ = 0;   // states rebuilt by replaying
    int reported_ = 0;  // states explored when progress was last written
    bool interrupted_ = false;
    int firstId_ = 0;  // the first state this run expands (a resumed run goes on from there)
    std::chrono::steady_clock::time_point start_;

    // --- a run kept on disk (--explore-resume): the graph, the frontier, what was learnt ---
  public:
    static constexpr const char* kSaveName = "explore.bin";
    static constexpr const char* kMagic = "starisle explore 1";
    // Whether the run kept in `dir` kept half-entered entries in its states.
    static bool SavedKeepsEntries(const std::string& dir) {
        std::ifstream in(std::filesystem::path(dir) / kSaveName, std::ios::binary);
        std::string head(64, '\0');
        in.read(head.data(), static_cast<std::streamsize>(head.size()));
        head.resize(static_cast<size_t>(in.gcount()));
        try {
            ByteReader r(head);
            return r.Str() == kMagic && r.U() != 0;
        } catch (const std::exception&) {
            return false;
        }
    }

  private:
    void Save(const std::string& dir) {
        ByteWriter w;
        w.Str(kMagic);
        w.U(options_.keepEntries);
        w.U(names_.size());
        for (uint32_t k = 0; k < names_.size(); ++k) w.Str(names_.Name(k));
        w.U(states_.size());
        for (const State& st : states_) {
            w.Str(*st.identity);
            w.Str(st.values);
            w.Str(st.screen);
            w.Str(st.detail);
            w.I(st.room);
            w.U(st.view);
            w.I(st.parent);
            WriteAction(w, st.via);
            w.U(static_cast<uint64_t>(st.depth));
            w.U(st.next.size());
            for (int t : st.next) w.U(static_cast<uint64_t>(t));
            w.U(st.expanded);
            w.U(st.replay);
        }
        w.U(queue_.size());
        for (int id : queue_) w.U(static_cast<uint64_t>(id));
        w.I(actions_);
        w.I(replays_);
        w.U(findings_.size());
        for (size_t i = 0; i < findings_.size(); ++i) {
            const ExploreFinding& f = findings_[i];
            w.Str(f.line);
            w.Str(f.state);
            w.Str(f.action);
            w.I(f.states);
            w.I(f.lastState);
            w.I(findingFirst_[i]);
        }
        auto pairs = [&w](const auto& m) {
            w.U(m.size());
            for (const auto& [k, v] : m) {
                w.Str(k);
                w.Str(v);
            }
        };
        pairs(inputOf_);
        pairs(puzzleChecks_);
        w.U(unsolvable_.size());
        for (const std::string& d : unsolvable_) w.Str(d);
        // Written whole beside the last one, then put in its place: a run stopped while
        // writing leaves the last one as it was.
        namespace fs = std::filesystem;
        std::error_code ec;
        fs::create_directories(dir, ec);
        const fs::path file = fs::path(dir) / kSaveName, part = file.string() + ".part";
        {
            std::ofstream out(part, std::ios::binary | std::ios::trunc);
            out.write(w.bytes.data(), static_cast<std::streamsize>(w.bytes.size()));
            if (!out) throw std::runtime_error("cannot write " + part.string());
        }
        fs::rename(part, file);
    }
    // The run kept in `dir`; false (and nothing changed) when there is none or it does not read.
    bool Load(const std::string& dir) {
        std::ifstream in(std::filesystem::path(dir) / kSaveName, std::ios::binary);
        if (!in) return false;
        const std::string bytes((std::istreambuf_iterator<char>(in)), {});
        ByteReader r(bytes);
        if (r.Str() != kMagic)
            throw std::runtime_error(dir + ": not a kept exploration (start afresh elsewhere)");
        if ((r.U() != 0) != options_.keepEntries) return false;
        for (uint64_t n = r.U(), k = 0; k < n; ++k) names_.Id(r.Str());
        const uint64_t count = r.U();
        for (uint64_t id = 0; id < count; ++id) {
            State st;
            auto [it, added] = ids_.try_emplace(r.Str(), static_cast<int>(id));
            if (!added) throw std::runtime_error(dir + ": a state kept twice");
            st.identity = &it->first;
            st.values = r.Str();
            st.screen = r.Str();
            st.detail = r.Str();
            st.room = static_cast<int>(r.I());
            st.view = r.U();
            st.parent = static_cast<int>(r.I());
            st.via = ReadAction(r);
            st.depth = static_cast<int>(r.U());
            st.next.resize(r.U());
            for (int& t : st.next) t = static_cast<int>(r.U());
            st.expanded = r.U() != 0;
            st.replay = r.U() != 0;
            for (ByteReader v(st.values); !v.Done();) {
                const uint64_t key = v.U();
                if (v.I() == 0 || !names_.Progress(static_cast<uint32_t>(key))) continue;
                if (key >= reached_.size()) reached_.resize(key + 1, 0);
                reached_[key] = 1;
            }
            states_.push_back(std::move(st));
        }
        for (uint64_t n = r.U(); n > 0; --n) queue_.push_back(static_cast<int>(r.U()));
        actions_ = r.I();
        replays_ = static_cast<int>(r.I());
        for (uint64_t n = r.U(); n > 0; --n) {
            ExploreFinding f;
            f.line = r.Str();
            f.state = r.Str();
            f.action = r.Str();
            f.states = static_cast<int>(r.I());
            f.lastState = static_cast<int>(r.I());
            seenFindings_.emplace(f.line, static_cast<int>(findings_.size()));
            findings_.push_back(std::move(f));
            findingFirst_.push_back(static_cast<int>(r.I()));
        }
        for (uint64_t n = r.U(); n > 0; --n) {
            std::string k = r.Str();
            inputOf_[k] = r.Str();
        }
        for (uint64_t n = r.U(); n > 0; --n) {
            std::string k = r.Str();
            puzzleChecks_[k] = r.Str();
        }
        for (uint64_t n = r.U(); n > 0; --n) unsolvable_.insert(r.Str());
        if (!r.Done()) throw std::runtime_error(dir + ": bytes left over in the kept exploration");
        return true;
    }
};

ExploreReport Explorer::Run() {
    start_ = std::chrono::steady_clock::now();
    ExploreReport report;
    inState_ = true;
    currentKey_ = "a new game";
    currentAction_ = "starting a new game";
    const std::string& dir = options_.resumeDir;
    if (!dir.empty() && Load(dir)) {
        firstId_ = queue_.empty() ? static_cast<int>(states_.size()) : queue_.front();
        if (progress_)
            *progress_ << "resuming from " << dir << ": " << firstId_ << " states explored, "
                       << states_.size() << " found\n";
        reported_ = firstId_;
    } else {
        NewGame();
        Add(Take(), -1, {});
    }
    const bool stopped = !ExpandAll();
    inState_ = false;
    std::string keptError;
    if (!dir.empty()) try {
            Save(dir);
        } catch (const std::exception& ex) {
            keptError = std::string("the run could not be kept: ") + ex.what();
        }

    // Backward from the ending alone, then also from states not explored (which may still
    // lead there): a state reached by neither is a dead end; one reached only by the second
    // did not reach the ending within what a stopped run explored.
    std::vector<std::vector<int>> back(states_.size());
    for (size_t s = 0; s < states_.size(); ++s)
        for (int t : states_[s].next) back[t].push_back(static_cast<int>(s));
    auto backward = [&](bool fromUnexplored) {
        std::vector<char> reaches(states_.size(), 0);
        std::deque<int> work;
        for (size_t s = 0; s < states_.size(); ++s)
            if (states_[s].screen == "ClearScene" || (fromUnexplored && !states_[s].expanded)) {
                reaches[s] = 1;
                work.push_back(static_cast<int>(s));
            }
        while (!work.empty()) {
            const int t = work.front();
            work.pop_front();
            for (int s : back[t])
                if (!reaches[s]) {
                    reaches[s] = 1;
                    work.push_back(s);
                }
        }
        return reaches;
    };
    const std::vector<char> canFinish = backward(true);
    const std::vector<char> finishes = backward(false);
    int nearest = -1;
    for (size_t s = 0; s < states_.size(); ++s) {
        report.endings += states_[s].screen == "ClearScene";
        if (!canFinish[s]) {
            ++report.deadEnds;
            if (nearest < 0 || states_[s].depth < states_[nearest].depth)
                nearest = static_cast<int>(s);
        } else if (!finishes[s] && states_[s].expanded) {
            ++report.unfinished;
        }
    }
    report.states = static_cast<int>(states_.size());
    report.actions = actions_;
    report.rebuiltByReplay = replays_;
    report.complete = !stopped;
    report.limit = stopped && !interrupted_ ? options_.maxStates : 0;
    report.interrupted = interrupted_;
    report.proved = report.complete && report.deadEnds == 0 && report.endings > 0;
    if (nearest >= 0) {
        report.deadEnd = KeyOf(SnapOf(states_[nearest]), options_.keepEntries);
        report.script = ScriptTo(nearest);
        // Reported only once a launch of its own has played the script into it.
        if (options_.replay)
            report.replayed = options_.replay(report.script, report.replayOutput);
        else
            report.replayOutput = "no way to play the script in a process of its own was given";
    }
    for (uint32_t key = 0; key < reached_.size(); ++key)
        if (reached_[key]) report.reached.push_back(names_.Name(key));
    std::sort(report.reached.begin(), report.reached.end());
    report.findings = findings_;
    if (!keptError.empty()) report.findings.push_back({"", "", keptError, 1, -1});
    // Not faults: a puzzle whose inputs are not all there yet (the frog's key 1 before the
    // board) cannot take its answer in that state.
    report.unsolvedPuzzles.assign(unsolvable_.begin(), unsolvable_.end());
    for (const auto& [detail, why] : puzzleChecks_)
        if (!why.empty()) report.entriesKept.push_back(detail + ": " + why);
    report.seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    return report;
}

}  // namespace

std::string ExploreReport::Text() const {
    std::ostringstream out;
    out << "explored " << states << " states, " << actions << " actions tried, " << endings
        << " on the ending screen, in " << static_cast<int>(seconds * 10 + 0.5) / 10.0 << " s ("
        << rebuiltByReplay << " states rebuilt by replaying)\n";
    if (proved)
        out << "proved: from every reachable state the ending (ClearScene) can be reached\n";
    else if (interrupted)
        out << "not proved: the search was stopped; it proves nothing beyond the states it "
               "explored\n";
    else if (!complete)
        out << "not proved: the search stopped at its limit of " << limit
            << " states and proves nothing beyond them\n";
    else if (endings == 0 && deadEnds == 0)
        out << "not proved: the ending was not reached\n";
    if (!complete && unfinished > 0)
        out << "unfinished: " << unfinished
            << " explored states did not reach the ending within the explored part (they lead "
               "only to states left unexplored)\n";
    if (deadEnds > 0) {
        out << "dead ends: " << deadEnds << " states from which the ending cannot be reached\n"
            << "nearest dead end: " << deadEnd << "\n"
            << "driver script into it:\n"
            << script
            << (replayed ? "the script, played in a launch of its own, reached the dead end\n"
                         : "explorer error: the script, played in a launch of its own, did not "
                           "reach the dead end:\n" +
                               replayOutput + "\n");
    }
    out << "progress reached (" << reached.size() << " keys):";
    for (const std::string& key : reached) out << " " << key;
    out << "\n";
    if (!unsolvedPuzzles.empty()) {
        out << "puzzles whose answer could not be tapped in some state (an input not shown yet):";
        for (const std::string& d : unsolvedPuzzles) out << " " << d;
        out << "\n";
    }
    if (!entriesKept.empty()) {
        out << "half-entered puzzles kept in the state (an input that does not come back):\n";
        for (const std::string& why : entriesKept) out << "  " << why << "\n";
    }
    out << "findings: " << findings.size() << "\n";
    for (const ExploreFinding& f : findings)
        out << "  " << f.line << "\n    first in " << f.state << ", while " << f.action
            << (f.states > 1 ? "; in " + std::to_string(f.states) + " states" : "") << "\n";
    return out.str();
}

int ExitStatus(const ExploreReport& r, bool allowUnfinished) {
    if (r.interrupted) return 130;
    if (r.deadEnds > 0 && !r.replayed) return 3;
    if (r.deadEnds > 0 || !r.findings.empty()) return 1;
    if (r.proved) return 0;
    if (!r.complete) return r.unfinished > 0 && !allowUnfinished ? 4 : 0;
    return 1;  // complete, but the ending was never reached
}

ExploreReport Explore(Engine& engine, const ExploreOptions& options, std::ostream* progress) {
    ExploreOptions o = options;
    if (o.jobs <= 0) o.jobs = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    if (!o.resumeDir.empty() && Explorer::SavedKeepsEntries(o.resumeDir)) o.keepEntries = true;
    ExploreReport report = Explorer(engine, o, progress).Run();
    if (o.keepEntries || report.entriesKept.empty() || report.interrupted) return report;
    // A puzzle's entry cannot leave the state: all over again, with every entry kept.
    if (progress) {
        *progress << "exploring again with half-entered puzzles in the state:";
        for (const std::string& why : report.entriesKept) *progress << "\n  " << why;
        *progress << "\n";
    }
    o.keepEntries = true;
    const std::vector<std::string> kept = report.entriesKept;
    report = Explorer(engine, o, progress).Run();
    report.entriesKept = kept;
    return report;
}

}  // namespace star::game
