// tween.h — the tween service: property animations of nodes, and sequences of them.
//
// Index
//   LoopType      how a looping tween repeats
//   TweenId       slot + generation; a finished tween's id never names a new one
//   Tween         value handle to one property animation, with fluent setters
//   Sequence      value handle to a timeline of tweens, intervals and callbacks
//   TweenService  owns every tween and sequence; advanced once a frame (frame step 4)
//
// Rules
// - A tween animates one property of one node from the value it has when the tween starts
//   (after its delay) to a target. Rotation goes the shortest way on each axis (350 -> 10 turns
//   +20) and lands exactly on the target. Default ease: OutQuad.
// - Work created during a frame first advances in the next frame; a tween's delay counts from
//   its first advance. Time carries over exactly: one long step runs every start, callback and
//   completion it jumps past, in time order, and leftovers go into the next step.
// - Handles never dangle: once a tween is finished or killed, every call on its handle does
//   nothing and IsActive() is false.
// - A tween or sequence whose target, link, owner or any nested target is removed (or being
//   removed) is killed without callbacks and never touches that node again.
// - Callbacks may create and kill tweens, including the one running.
//
// Sequences
// - Append places a tween at the current end of the timeline; the tween's own delay counts
//   inside the sequence (an appended step starts when the previous one ends plus its delay).
// - Join runs a tween together with the previously appended or inserted tween: it starts when
//   that tween's animation starts (after that tween's delay), plus its own delay if it has one.
// - Insert and InsertCallback place at an absolute time; intervals pad the timeline.
// - A tween added to a sequence belongs to it: it no longer runs on its own, and setting its
//   timing (delay, loops) after that has no effect. Build a sequence in the frame you create it.
// - Sequence loops restart from the beginning: nested tweens snap back to, and replay from, the
//   start values they captured on the first pass. The sequence's own delay (SetDelay) applies
//   once, before the first loop; delays of nested steps repeat with every loop.
// - Start callbacks run once when a tween or sequence starts (after its delay); completion
//   callbacks run once at the very end; endless loops never complete.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/clock.h"
#include "engine/ease.h"
#include "engine/math.h"
#include "engine/node.h"
#include "engine/slot_alloc.h"

namespace star {

class TweenService;

// Restart: every loop plays from the start value to the target. Yoyo: forth, then back.
enum class LoopType { Restart, Yoyo };

// Slot and generation of a tween or sequence. Generation 0 is never used.
struct TweenId {
    uint32_t slot = 0;
    uint32_t gen = 0;
    bool IsNull() const { return gen == 0; }
    friend bool operator==(const TweenId&, const TweenId&) = default;
};

// Handle to one tween. Setters return the handle so calls chain:
//   tweens.Move(node, {0, 70, -24}, 1.0f).SetDelay(0.8f).SetEase(Ease::InQuint);
class Tween {
  public:
    Tween() = default;
    bool IsNull() const { return id_.IsNull(); }
    TweenId id() const { return id_; }

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    // `count` plays in total (3: three times); -1: endless. Ignored inside a sequence.
    Tween SetLoops(int count, LoopType type = LoopType::Restart) const;
    Tween OnStart(std::function<void()> fn) const;
    Tween OnComplete(std::function<void()> fn) const;
    // A second node whose removal kills the tween too.
    Tween SetLink(NodeRef node) const;

    // Stops the tween; `complete` first jumps to the target and runs the completion callback.
    // A tween inside a sequence is killed with its sequence only.
    void Kill(bool complete = false) const;
    // Alive: not yet finished or killed (a tween inside a sequence: while the sequence lives).
    bool IsActive() const;
    // Alive and not paused (waiting out a delay counts as playing).
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;

  private:
    friend class TweenService;
    friend class Sequence;
    Tween(TweenService* service, TweenId id) : service_(service), id_(id) {}
    TweenService* service_ = nullptr;
    TweenId id_;
};

// Handle to a sequence, owned by a node: removing the owner kills the sequence.
class Sequence {
  public:
    Sequence() = default;
    bool IsNull() const { return id_.IsNull(); }
    TweenId id() const { return id_; }

    Sequence Append(Tween tween) const;
    Sequence Join(Tween tween) const;
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    // Shifts everything already placed later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> fn) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> fn) const;

    Sequence OnStart(std::function<void()> fn) const;
    Sequence OnComplete(std::function<void()> fn) const;
    // Waits once before the first loop.
    Sequence SetDelay(float seconds) const;
    // `count` passes in total; -1: endless. Every loop restarts from the beginning.
    Sequence SetLoops(int count) const;
    Sequence SetLink(NodeRef node) const;

    // Length of one pass of the timeline (without the sequence's own delay); 0 when dead.
    float Duration() const;
    // Stops the sequence; `complete` first runs the rest of the timeline (of the current loop
    // when endless) in order, then the completion callback.
    void Kill(bool complete = false) const;
    bool IsActive() const;
    bool IsPlaying() const;
    void Pause() const;
    void Play() const;

  private:
    friend class TweenService;
    Sequence(TweenService* service, TweenId id) : service_(service), id_(id) {}
    TweenService* service_ = nullptr;
    TweenId id_;
};

// Owns every tween and sequence of one engine.
class TweenService {
  public:
    explicit TweenService(const FrameClock& clock);
    ~TweenService();
    TweenService(const TweenService&) = delete;
    TweenService& operator=(const TweenService&) = delete;

    // --- tweens of node properties (a null target logs a warning and gives a null handle) ---
    Tween Move(NodeRef target, Vec3 to, float duration);   // local position
    Tween MoveX(NodeRef target, float x, float duration);  // one axis; the others stay free
    Tween MoveY(NodeRef target, float y, float duration);
    Tween MoveZ(NodeRef target, float z, float duration);
    Tween Rotate(NodeRef target, Vec3 toDegrees, float duration);  // shortest way per axis
    Tween Scale(NodeRef target, Vec3 to, float duration);
    Tween Tint(NodeRef target, Color to, float duration);     // the node's whole colour
    Tween Fade(NodeRef target, float alpha, float duration);  // the node colour's alpha
    // Any float (a volume, say): starts from get() when the tween starts, writes through set().
    // Lives as long as `owner` does.
    Tween Float(NodeRef owner, std::function<float()> get, std::function<void(float)> set, float to,
                float duration);

    // An empty sequence owned by `owner` (a null owner logs a warning, gives a null handle).
    Sequence NewSequence(NodeRef owner);

    // Advances every running tween and sequence by dt seconds (frame step 4).
    void Advance(float dt);
    // Kills every tween and sequence that animates, belongs to or is linked to `node`;
    // returns how many. `complete` runs each one to its end first.
    int Kill(NodeRef node, bool complete = false);
    // Kills everything without callbacks (shutdown, restart).
    void KillAll();
    // Live tweens and sequences that run on their own (a sequence counts once).
    size_t Count() const;
    // Live tweens and sequences that Kill(node) would kill.
    size_t CountOf(NodeRef node) const;

  private:
    friend class Tween;
    friend class Sequence;
    struct Record;
    struct Entry;
    class PlayScope;

    // handles
    Record* Lookup(TweenId id) const;
    Record* LookupTween(TweenId id) const;
    Record* LookupSequence(TweenId id) const;
    Tween MakeTween(NodeRef target, int property, std::array<float, 4> goal, float duration);
    TweenId Allocate(bool sequence, NodeRef target);
    void SetLoopsOf(TweenId id, int count, LoopType type, bool sequence);
    void KillHandle(TweenId id, bool complete, bool sequence);
    void PauseHandle(TweenId id, bool paused);

    // sequences
    void Place(TweenId seq, double at, Tween tween, int mode, const char* what);
    void PlaceCallback(TweenId seq, bool atEnd, double at, std::function<void()> fn,
                       const char* what);
    void PlaceInterval(TweenId seq, double seconds, bool prepend);
    Record* EditableSequence(TweenId seq, const char* what);

    // playback
    bool Stale(const Record& r) const;
    void Step(Record& r, double dt);
    void PlayTween(Record& r, double t, Record& top);
    void PlaySequence(Record& s);
    void RunSpan(Record& s, double from, double to);
    void RunAt(Record& s, double t);
    void Rewind(Record& s);
    void Capture(Record& r);
    void Apply(Record& r, int64_t loop, double frac);
    void Finish(Record& r);
    void KillSilently(Record& r);
    bool Call(const std::function<void()>& fn, Record& top);
    void SortEntries(Record& s);
    bool Touches(const Record& r, NodeId node) const;
    void Collect();

    const FrameClock& clock_;
    SlotAlloc<Record, TweenId> records_;  // stable addresses: callbacks may add records
    std::vector<TweenId> order_;          // records that run on their own, by creation
    std::vector<TweenId> dead_;           // killed records, freed once nothing is playing
    int depth_ = 0;                       // > 0 while playing: freeing slots waits until it is 0
    bool orderDirty_ = false;             // order_ holds killed or nested ids
    bool collecting_ = false;
};

}  // namespace star
