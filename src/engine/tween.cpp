/*
 * Plays timed changes of node values, either alone or laid out on a sequence's timeline. Handles
 * carry a slot id and look their record up by it, so a call on a finished tween falls through.
 * Advance steps the records that run on their own: a tween goes through Step and PlayTween, a
 * sequence through PlaySequence, RunSpan and RunAt, which give nested tweens their local time.
 * Killing marks a record, and Collect frees its slot once no PlayScope is open, so references stay
 * valid under running callbacks. Callbacks go through Call, which reports whether the record being
 * played may still be used.
 */
#include "engine/tween.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log.h"

namespace star {
namespace {

// Durations are floats summed in double; moments closer than this count as the same moment,
// so ten appended 0.1 s steps end exactly when 1.0 s has passed.
constexpr double kEps = 1e-6;

// Picks which value Capture reads and Apply writes, and so how many of the four floats in from, to
// and goal count: one for a single axis, fade or float, three for position, rotation and scale,
// four for a tint.
enum Property : int {
    kPosition,
    kPositionX,
    kPositionY,
    kPositionZ,
    kRotation,
    kScale,
    kTint,
    kFade,
    kFloat,
};

// Tells Place where a tween goes: at the timeline's end, at the join point, or at the time passed
// in, which the first two modes ignore.
enum PlaceMode : int { kAppend, kJoin, kInsert };

// A node a tween may still touch: alive and not queued for removal.
bool Usable(const NodeRef& ref) {
    const Node* n = ref.get();
    return n && !n->IsDestroying();
}

// Signed difference in (-180, 180]: the shortest way from one angle to another.
float ShortestTurn(float from, float to) {
    // fmod leaves d in (-360, 360), so one correction is enough. From 350 to 10, -340 becomes 20.
    // From 190 to 10, -180 becomes 180, so a half turn goes the positive way.
    float d = std::fmod(to - from, 360.f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}

// Leaves loops either -1 or at least 1: every negative count means endless, and 0 means a single
// play.
int NormalisedLoops(int count) {
    if (count < 0) return -1;
    return count == 0 ? 1 : count;
}

}  // namespace

// One step of a sequence's timeline: a nested tween or a callback.
struct TweenService::Entry {
    bool callback = false;
    double at = 0;      // seconds from the start of a pass
    // Computed once, when the step is placed; a nested tween's delay and loops must not change
    // after that.
    double length = 0;  // nested tween: its delay + duration × loops
    // Stays a null id for callback steps.
    TweenId child;
    std::function<void()> fn;
    bool fired = false;  // callback already run in this pass
};

// A tween or a sequence. Lives in a stable slot so callbacks may add records freely.
struct TweenService::Record {
    TweenId id;
    // Once set, Lookup no longer finds the record, though its memory stays until Collect frees the
    // slot.
    bool killed = false;
    bool sequence = false;
    NodeRef target;  // tween: the animated node; sequence: its owner
    NodeRef link;
    double delay = 0;
    int loops = 1;  // -1: endless
    LoopType loopType = LoopType::Restart;
    std::function<void()> onStart;
    std::function<void()> onComplete;
    bool paused = false;
    // On a nested tween, Rewind clears started and completed, so its callbacks run again in the
    // next pass.
    bool started = false;
    bool completed = false;
    uint64_t bornFrame = 0;  // frame of creation when created inside a frame, else 0
    double elapsed = 0;      // seconds advanced, delay included (records that run on their own)
    TweenId parent;          // the owning sequence; null when running on its own

    // tween
    int property = kPosition;
    Ease ease = kDefaultEase;
    double duration = 0;
    std::array<float, 4> goal{};  // the target as asked for; written exactly at the end
    std::array<float, 4> from{};
    std::array<float, 4> to{};  // interpolation end (rotation: from + shortest turn)
    bool captured = false;      // start values taken; kept across sequence loops
    // Set for kFloat tweens only, where they replace reading and writing the target node.
    std::function<float()> get;
    std::function<void(float)> set;

    // sequence
    std::vector<Entry> entries;
    bool sorted = true;
    double length = 0;     // one pass
    double joinPoint = 0;  // where Join places the next tween
    double loopBase = 0;   // timeline seconds of the passes already finished
    double local = 0;      // seconds played of the current pass
    int64_t loop = 0;
};

// Holds slot freeing back while anything plays, so records stay put under running callbacks.
class TweenService::PlayScope {
  public:
    // Scopes nest: a Kill from inside a callback opens a second one within Advance's, and only the
    // outermost brings depth_ back to 0 and collects.
    explicit PlayScope(TweenService& s) : s_(s) { ++s_.depth_; }
    ~PlayScope() {
        if (--s_.depth_ == 0) s_.Collect();
    }
    PlayScope(const PlayScope&) = delete;
    PlayScope& operator=(const PlayScope&) = delete;

  private:
    TweenService& s_;
};

// The clock is kept by reference, so it must outlive the service.
TweenService::TweenService(const FrameClock& clock) : clock_(clock) {}
// Defaulted here rather than in the header, because destroying the records needs Record to be a
// complete type.
TweenService::~TweenService() = default;

// ---------------------------------------------------------------- records

TweenService::Record* TweenService::Lookup(TweenId id) const {
    Record* r = records_.Get(id);
    return r && !r->killed ? r : nullptr;
}

TweenService::Record* TweenService::LookupTween(TweenId id) const {
    Record* r = Lookup(id);
    return r && !r->sequence ? r : nullptr;
}

TweenService::Record* TweenService::LookupSequence(TweenId id) const {
    Record* r = Lookup(id);
    return r && r->sequence ? r : nullptr;
}

TweenId TweenService::Allocate(bool sequence, NodeRef target) {
    const TweenId id = records_.Emplace([](TweenId fresh) {
        auto r = std::make_unique<Record>();
        r->id = fresh;
        return r;
    });
    Record& r = *records_.Get(id);
    r.sequence = sequence;
    r.target = target;
    r.bornFrame = clock_.InFrame() ? clock_.frame() : 0;
    // A tween that is later nested starts out in this list too; Place marks the list dirty and
    // Collect drops the id.
    order_.push_back(id);
    return id;
}

// Kills a record and, for a sequence, its nested tweens, without callbacks; a second kill does
// nothing. With no PlayScope open the slot is freed before this returns, so r must not be used
// afterwards. A sequence with nested tweens needs an open scope: otherwise a child's own Collect
// would free the parent while its entries are being walked.
void TweenService::KillSilently(Record& r) {
    if (r.killed) return;
    r.killed = true;
    dead_.push_back(r.id);
    orderDirty_ = true;
    if (r.sequence)
        for (const Entry& e : r.entries)
            if (Record* c = Lookup(e.child)) KillSilently(*c);
    if (depth_ == 0) Collect();
}

// Frees the queued records, then drops dead and nested ids from order_, keeping the rest in
// creation order. Destroying a callback's captures can run user code that kills more tweens:
// collecting_ turns the inner Collect into a no-op, and the while loop picks up what landed in
// dead_ meanwhile.
void TweenService::Collect() {
    if (collecting_) return;
    collecting_ = true;
    while (!dead_.empty()) {
        std::vector<TweenId> dead;
        dead.swap(dead_);
        // The old callbacks' captures die here, after their slot is free.
        for (TweenId id : dead) records_.Free(id);
    }
    if (orderDirty_) {
        std::erase_if(order_, [this](TweenId id) {
            const Record* r = Lookup(id);
            return !r || !r->parent.IsNull();
        });
        orderDirty_ = false;
    }
    collecting_ = false;
}

// ---------------------------------------------------------------- creating

Tween TweenService::MakeTween(NodeRef target, int property, std::array<float, 4> goal,
                              float duration) {
    if (!target) {
        LogWarn("tween: the target node is gone; create tweens on a live node");
        return {};
    }
    if (target->IsDestroying()) return {};  // the node leaves this frame: nothing to animate
    // The start value isn't read here. PlayTween captures it when the tween begins, so a later
    // step of a sequence starts from where the earlier one left the node.
    const TweenId id = Allocate(false, target);
    Record& r = *records_.Get(id);
    r.property = property;
    r.goal = goal;
    r.duration = std::max(0.f, duration);
    return Tween(this, id);
}

Tween TweenService::Move(NodeRef target, Vec3 to, float duration) {
    return MakeTween(target, kPosition, {to.x, to.y, to.z, 0}, duration);
}
Tween TweenService::MoveX(NodeRef target, float x, float duration) {
    // Single-value tweens use the first float; Apply ignores the other three.
    return MakeTween(target, kPositionX, {x, 0, 0, 0}, duration);
}
Tween TweenService::MoveY(NodeRef target, float y, float duration) {
    return MakeTween(target, kPositionY, {y, 0, 0, 0}, duration);
}
Tween TweenService::MoveZ(NodeRef target, float z, float duration) {
    return MakeTween(target, kPositionZ, {z, 0, 0, 0}, duration);
}
Tween TweenService::Rotate(NodeRef target, Vec3 toDegrees, float duration) {
    return MakeTween(target, kRotation, {toDegrees.x, toDegrees.y, toDegrees.z, 0}, duration);
}
Tween TweenService::Scale(NodeRef target, Vec3 to, float duration) {
    return MakeTween(target, kScale, {to.x, to.y, to.z, 0}, duration);
}
Tween TweenService::Tint(NodeRef target, Color to, float duration) {
    return MakeTween(target, kTint, {to.r, to.g, to.b, to.a}, duration);
}
Tween TweenService::Fade(NodeRef target, float alpha, float duration) {
    return MakeTween(target, kFade, {alpha, 0, 0, 0}, duration);
}

Tween TweenService::Float(NodeRef owner, std::function<float()> get, std::function<void(float)> set,
                          float to, float duration) {
    if (!get || !set) {
        LogWarn("tween: Float needs both a getter and a setter");
        return {};
    }
    // If the owner is gone or leaving, the handle is null and the lookup below finds no record to
    // fill.
    Tween t = MakeTween(owner, kFloat, {to, 0, 0, 0}, duration);
    if (Record* r = LookupTween(t.id())) {
        r->get = std::move(get);
        r->set = std::move(set);
    }
    return t;
}

Sequence TweenService::NewSequence(NodeRef owner) {
    if (!owner) {
        LogWarn("tween: NewSequence needs a live owner node (the node whose removal ends it)");
        return {};
    }
    const TweenId id = Allocate(true, owner);
    // The returned handle still carries an id, so both IsNull() and IsActive() are false on it.
    if (owner->IsDestroying()) KillSilently(*records_.Get(id));  // a dead handle, like a tween's
    return Sequence(this, id);
}

// ---------------------------------------------------------------- building sequences

TweenService::Record* TweenService::EditableSequence(TweenId seq, const char* what) {
    Record* s = LookupSequence(seq);
    if (!s) return nullptr;
    // The elapsed test also shuts out a sequence that is waiting out its delay. Since entries
    // can't be added once playback has begun, RunSpan and RunAt may hold references into the
    // vector.
    if (s->started || s->elapsed > 0) {
        LogWarn(std::string("Sequence::") + what +
                ": the sequence is already playing; build a sequence in the frame you create it");
        return nullptr;
    }
    return s;
}

// Puts a tween on the timeline and hands it over to the sequence. On an empty sequence, appending
// a 1 s tween with a 0.5 s delay gives pos 0, joinPoint 0.5 and length 1.5. Joining a 2 s tween
// then gives pos 0.5 and length 2.5, so the next Append begins at 2.5.
void TweenService::Place(TweenId seq, double at, Tween tween, int mode, const char* what) {
    Record* s = EditableSequence(seq, what);
    if (!s) return;
    // An id from another service could name an unrelated record here.
    Record* c = tween.service_ == this ? LookupTween(tween.id_) : nullptr;
    if (!c) return;  // a null or finished tween adds nothing (creating it already said why)
    if (!c->parent.IsNull() || c->started || c->elapsed > 0) {
        LogWarn(std::string("Sequence::") + what +
                ": the tween already plays on its own or in a sequence; add a new tween");
        return;
    }
    // An endless tween has no end to put on the timeline, and a count of -1 would enter the length
    // below as a negative factor.
    if (c->loops < 0) {
        LogWarn(std::string("Sequence::") + what +
                ": endless loops cannot be nested; the tween plays once");
        c->loops = 1;
    }
    double pos = 0;
    switch (mode) {
        case kAppend:
            pos = s->length;
            s->joinPoint = pos + c->delay;
            break;
        case kJoin:
            // joinPoint stays put, so several Joins in a row line up with the same tween.
            pos = s->joinPoint;
            break;
        default:
            pos = std::max(0.0, at);
            s->joinPoint = pos + c->delay;
            break;
    }
    Entry e;
    e.at = pos;
    e.length = c->delay + c->duration * c->loops;
    e.child = tween.id_;
    s->entries.push_back(std::move(e));
    s->sorted = false;
    s->length = std::max(s->length, pos + s->entries.back().length);
    // From here on Advance and Count skip the tween as a record of its own, even before Collect
    // takes its id out of order_.
    c->parent = seq;
    orderDirty_ = true;
}

void TweenService::PlaceCallback(TweenId seq, bool atEnd, double at, std::function<void()> fn,
                                 const char* what) {
    Record* s = EditableSequence(seq, what);
    if (!s) return;
    Entry e;
    e.callback = true;
    // A callback inserted past the end lengthens the pass, and the next Append starts there.
    // joinPoint is left alone, so a Join after a callback still uses the earlier join point.
    e.at = atEnd ? s->length : std::max(0.0, at);
    e.fn = std::move(fn);
    s->length = std::max(s->length, e.at);
    s->entries.push_back(std::move(e));
    s->sorted = false;
}

void TweenService::PlaceInterval(TweenId seq, double seconds, bool prepend) {
    Record* s = EditableSequence(seq, prepend ? "PrependInterval" : "AppendInterval");
    if (!s) return;
    const double d = std::max(0.0, seconds);
    if (prepend) {
        // All steps shift by the same amount, so their order, and with it the sorted flag, stays
        // valid.
        for (Entry& e : s->entries) e.at += d;
        s->joinPoint += d;
    } else {
        // Taken before the length grows: with 2 s on the timeline, AppendInterval(1) sets
        // joinPoint to 2 and length to 3, so a Join starts with the pause and an Append after it.
        s->joinPoint = s->length;
    }
    s->length += d;
}

// RunAt stops at the first step that lies ahead and Rewind walks backwards; both rely on this
// order. It is settled at the start of playback, as no steps can be added later.
void TweenService::SortEntries(Record& s) {
    if (s.sorted) return;
    // Stable: steps at the same moment keep the order they were added in.
    std::stable_sort(s.entries.begin(), s.entries.end(),
                     [](const Entry& a, const Entry& b) { return a.at < b.at; });
    s.sorted = true;
}

// ---------------------------------------------------------------- playback

bool TweenService::Stale(const Record& r) const {
    // One stale nested tween makes the whole sequence stale, so losing a single animated node ends
    // the timeline. The link is tested only when its id is set, since having no link is normal.
    if (!Usable(r.target)) return true;
    if (!r.link.id().IsNull() && !Usable(r.link)) return true;
    if (r.sequence)
        for (const Entry& e : r.entries)
            if (const Record* c = Lookup(e.child); c && Stale(*c)) return true;
    return false;
}

// Runs a callback and says whether the caller may go on with top. With an empty fn it does just
// the check, as needed after a Float setter has run. On false, top is dead and the caller must
// return; its memory is still readable because a PlayScope is open.
bool TweenService::Call(const std::function<void()>& fn, Record& top) {
    if (fn) {
        const std::function<void()> copy = fn;  // the callback may replace or kill its own
        copy();
    }
    if (top.killed) return false;
    if (Stale(top)) {
        KillSilently(top);
        return false;
    }
    return true;
}

// Reads the start value and works out the end to interpolate towards; the target must be live, as
// n isn't checked. For a rotation from 350 to 10, to becomes 370, so the path crosses 360 instead
// of sweeping back, and Apply writes the goal of 10 at the end.
void TweenService::Capture(Record& r) {
    const Node* n = r.target.get();
    switch (r.property) {
        case kPosition: {
            const Vec3 p = n->position();
            r.from = {p.x, p.y, p.z, 0};
            break;
        }
        case kPositionX:
            r.from[0] = n->position().x;
            break;
        case kPositionY:
            r.from[0] = n->position().y;
            break;
        case kPositionZ:
            r.from[0] = n->position().z;
            break;
        case kRotation: {
            const Vec3 a = n->rotation();
            r.from = {a.x, a.y, a.z, 0};
            break;
        }
        case kScale: {
            const Vec3 s = n->scale();
            r.from = {s.x, s.y, s.z, 0};
            break;
        }
        case kTint: {
            const Color c = n->color();
            r.from = {c.r, c.g, c.b, c.a};
            break;
        }
        case kFade:
            r.from[0] = n->color().a;
            break;
        case kFloat:
            r.from[0] = r.get();
            break;
    }
    r.to = r.goal;
    if (r.property == kRotation)
        for (int i = 0; i < 3; ++i) r.to[i] = r.from[i] + ShortestTurn(r.from[i], r.goal[i]);
    r.captured = true;
}

void TweenService::Apply(Record& r, int64_t loop, double frac) {
    Node* n = r.target.get();
    if (!n || n->IsDestroying()) return;
    const bool back = r.loopType == LoopType::Yoyo && loop % 2 == 1;
    const double f = back ? 1 - frac : frac;
    std::array<float, 4> v;
    if (f >= 1) {
        v = r.goal;  // land exactly on the target (rotation: the angle asked for)
    } else if (f <= 0) {
        v = r.from;
    } else {
        // The ease gets the mirrored fraction, so a Yoyo's way back retraces the values of the way
        // out in reverse.
        const float e = Evaluate(r.ease, static_cast<float>(f));
        for (int i = 0; i < 4; ++i) v[i] = r.from[i] + (r.to[i] - r.from[i]) * e;
    }
    switch (r.property) {
        case kPosition:
            n->SetPosition({v[0], v[1], v[2]});
            break;
        case kPositionX: {
            // The position is read afresh and one axis changed, so tweens on the other axes can
            // move the node at the same time.
            Vec3 p = n->position();
            p.x = v[0];
            n->SetPosition(p);
            break;
        }
        case kPositionY: {
            Vec3 p = n->position();
            p.y = v[0];
            n->SetPosition(p);
            break;
        }
        case kPositionZ: {
            Vec3 p = n->position();
            p.z = v[0];
            n->SetPosition(p);
            break;
        }
        case kRotation:
            n->SetRotation({v[0], v[1], v[2]});
            break;
        case kScale:
            n->SetScale({v[0], v[1], v[2]});
            break;
        case kTint:
            n->SetColor({v[0], v[1], v[2], v[3]});
            break;
        case kFade:
            n->SetAlpha(v[0]);
            break;
        case kFloat:
            r.set(v[0]);
            break;
    }
}

// Plays a tween at `t` seconds from its placement (delay included). `top` is the record that
// runs on its own (the tween itself, or its sequence); callbacks are checked against it.
void TweenService::PlayTween(Record& r, double t, Record& top) {
    // The tolerance lets a tween start when t falls a rounding error short of its delay. The
    // completed test keeps a nested tween that has ended from writing its node again.
    if (r.killed || r.completed || t + kEps < r.delay) return;
    if (!r.started) {
        if (!r.captured) {
            if (!Usable(r.target)) return;
            Capture(r);
        }
        // Set before the callback, so an onStart that finishes its own tween isn't run a second
        // time.
        r.started = true;
        if (r.onStart && !Call(r.onStart, top)) return;
    }
    const double u = std::max(0.0, t - r.delay);
    const bool endless = r.loops < 0;
    // These defaults describe the end of the last loop and hold for a finite tween that is past
    // its end or has no length. An endless tween with no length keeps frac 1 on loop 0: it rests
    // on its goal and never completes.
    int64_t loop = endless ? 0 : r.loops - 1;
    double frac = 1;
    bool done = !endless;
    // The duration test also guards the division. With a duration of 0.5 and 3 loops, u = 1.2
    // gives q = 2.4, so loop 2 at 0.4; at u = 1.5 the test fails and the defaults stand.
    if (r.duration > kEps && (endless || u + kEps < r.duration * r.loops)) {
        const double q = u / r.duration;
        loop = static_cast<int64_t>(std::floor(q));
        frac = q - static_cast<double>(loop);
        done = false;
    }
    Apply(r, loop, frac);
    if (r.property == kFloat && !Call(nullptr, top)) return;  // the setter is user code
    if (done) {
        // Set before the callback, so an onComplete that kills its own tween with complete set
        // doesn't complete it twice.
        r.completed = true;
        if (r.onComplete) Call(r.onComplete, top);
    }
}

// The stale check comes before the pause test, so a removed node ends even a paused record. No
// time adds up while paused.
void TweenService::Step(Record& r, double dt) {
    if (Stale(r)) {
        KillSilently(r);
        return;
    }
    if (r.paused) return;
    r.elapsed += dt;
    if (r.sequence) {
        PlaySequence(r);
        return;
    }
    PlayTween(r, r.elapsed, r);
    // The kill follows the completion callback, so the handle still counts as active while that
    // callback runs.
    if (r.completed) KillSilently(r);
}

// Plays all the time gained since the last step, pass by pass. For an endless 2 s timeline with no
// delay and a first step of 5 s, it plays 0 to 2, rewinds with loopBase 2, plays 0 to 2 again,
// then 0 to 1 with loopBase 4; the next step goes on from there.
void TweenService::PlaySequence(Record& s) {
    if (!s.started) {
        if (s.elapsed + kEps < s.delay) return;
        s.started = true;
        if (s.onStart && !Call(s.onStart, s)) return;
    }
    SortEntries(s);
    const double total = std::max(0.0, s.elapsed - s.delay);
    for (;;) {
        const double target = total - s.loopBase;
        const bool endOfPass = target + kEps >= s.length;
        // A pass may end up to kEps early, which leaves the next target slightly below 0; the max
        // keeps time from running backwards.
        const double to = endOfPass ? s.length : std::max(target, s.local);
        RunSpan(s, s.local, to);
        if (s.killed) return;
        s.local = to;
        if (!endOfPass) return;
        if (s.loops >= 0 && s.loop + 1 >= s.loops) {
            s.completed = true;
            if (s.onComplete) Call(s.onComplete, s);
            KillSilently(s);
            return;
        }
        ++s.loop;
        s.loopBase += s.length;
        s.local = 0;
        Rewind(s);
        if (s.killed) return;
        if (s.loops < 0 && s.length <= kEps) return;  // an empty endless timeline: once a frame
    }
}

// Plays the timeline from `from` to `to`, stopping at every start, end and callback in
// between, so what happens at each moment sees the nodes as they are at that moment.
void TweenService::RunSpan(Record& s, double from, double to) {
    // Take a 2 s tween with a callback inserted at 0.5, all crossed in one 2 s step: the stop at
    // 0.5 lets the callback find the tween a quarter of the way along instead of finished.
    std::vector<double> stops;
    auto stop = [&](double m) {
        if (m > from + kEps && m < to - kEps) stops.push_back(m);
    };
    for (const Entry& e : s.entries) {
        if (e.callback) {
            if (!e.fired) stop(e.at);
        } else if (const Record* c = Lookup(e.child); c && !c->completed) {
            stop(e.at + c->delay);
            stop(e.at + e.length);
        }
    }
    std::sort(stops.begin(), stops.end());
    double last = from;
    for (double m : stops) {
        // One step's end and the next one's start are often the same moment; it is played once.
        if (m - last <= kEps) continue;
        RunAt(s, m);
        if (s.killed) return;
        last = m;
    }
    // Runs even when from equals to, which is how steps placed at 0 start right after a rewind.
    RunAt(s, to);
}

// Brings each step due at t to its state at that moment, in timeline order. Where one tween ends
// as another begins, the earlier-placed one is written first, so the second captures its final
// value.
void TweenService::RunAt(Record& s, double t) {
    for (size_t i = 0; i < s.entries.size(); ++i) {
        Entry& e = s.entries[i];
        if (e.at > t + kEps) break;  // sorted: the rest lies ahead
        if (e.callback) {
            if (e.fired) continue;
            // Set before the call, so a callback that finishes its own sequence isn't reached
            // again in this pass.
            e.fired = true;
            if (!Call(e.fn, s)) return;
        } else if (Record* c = Lookup(e.child); c && !c->completed) {
            PlayTween(*c, t - e.at, s);
            if (s.killed) return;
        }
    }
}

// Puts nodes back to their captured start values and readies the steps for another pass. Say x
// went from 0 to 10, then from 10 to 20: undoing the second step writes 10, undoing the first
// writes 0, and 0 remains.
void TweenService::Rewind(Record& s) {
    // Latest first, so the earliest step's start value is what remains.
    for (size_t i = s.entries.size(); i-- > 0;) {
        Entry& e = s.entries[i];
        e.fired = false;
        Record* c = Lookup(e.child);
        if (!c) continue;
        if (c->started && c->captured) {
            Apply(*c, 0, 0);
            if (c->property == kFloat && !Call(nullptr, s)) return;
        }
        c->started = false;
        c->completed = false;
    }
}

// Runs a record to its end and kills it, paused or not. A finite one has its elapsed time raised
// to the full length, so the start callback and remaining loops still ahead play through the usual
// path.
void TweenService::Finish(Record& r) {
    if (Stale(r)) {
        KillSilently(r);
        return;
    }
    if (!r.sequence) {
        if (r.loops >= 0) {
            r.elapsed = std::max(r.elapsed, r.delay + r.duration * r.loops);
            PlayTween(r, r.elapsed, r);
        } else {
            PlayTween(r, std::max(r.elapsed, r.delay), r);  // make sure it has started
            if (!r.killed) {
                // Loop 0 at frac 1 is the goal, whichever way a Yoyo was moving.
                Apply(r, 0, 1);
                if (r.property != kFloat || Call(nullptr, r)) Call(r.onComplete, r);
            }
        }
        KillSilently(r);
        return;
    }
    if (r.loops >= 0) {
        r.elapsed = std::max(r.elapsed, r.delay + r.length * r.loops);
        PlaySequence(r);  // completes and kills
    } else {
        // Catches up first, starting the sequence if it was still in its delay; then only the
        // current pass is played out.
        r.elapsed = std::max(r.elapsed, r.delay);
        PlaySequence(r);
        if (r.killed) return;
        RunSpan(r, r.local, r.length);
        if (r.killed) return;
        r.completed = true;
        Call(r.onComplete, r);
    }
    KillSilently(r);
}

// ---------------------------------------------------------------- service

void TweenService::Advance(float dt) {
    PlayScope scope(*this);
    // A negative or NaN dt counts as 0, so time never runs back.
    const double step = dt > 0 ? dt : 0;
    const bool inFrame = clock_.InFrame();
    const uint64_t frame = clock_.frame();
    // Records added by callbacks land past `n`: they first advance in the next call.
    const size_t n = order_.size();
    // Indexed because a callback that creates a tween makes order_ grow and may move its storage.
    // Nothing is erased from it while the scope is open.
    for (size_t i = 0; i < n; ++i) {
        Record* r = Lookup(order_[i]);
        if (!r || !r->parent.IsNull()) continue;
        if (inFrame && r->bornFrame == frame) continue;  // created this frame: starts next frame
        Step(*r, step);
    }
}

// Looks through nested tweens too, so a sequence touches the nodes its steps animate and not just
// its owner.
bool TweenService::Touches(const Record& r, NodeId node) const {
    if (r.target.id() == node || r.link.id() == node) return true;
    if (r.sequence)
        for (const Entry& e : r.entries)
            if (const Record* c = Lookup(e.child); c && Touches(*c, node)) return true;
    return false;
}

int TweenService::Kill(NodeRef node, bool complete) {
    const NodeId id = node.id();
    // Records without a link hold a null link id, so a null node must not reach Touches.
    if (id.IsNull()) return 0;
    PlayScope scope(*this);
    // Gathered up front because completion callbacks may change order_. Tweens they create on this
    // node survive the call.
    std::vector<TweenId> victims;
    for (TweenId t : order_)
        if (const Record* r = Lookup(t); r && r->parent.IsNull() && Touches(*r, id))
            victims.push_back(t);
    int killed = 0;
    for (TweenId t : victims) {
        Record* r = Lookup(t);
        if (!r) continue;  // an earlier completion callback killed it
        ++killed;
        if (complete)
            Finish(*r);
        else
            KillSilently(*r);
    }
    return killed;
}

// Walks the slots rather than order_, so nested tweens are met as well; those already killed with
// their sequence are skipped.
void TweenService::KillAll() {
    PlayScope scope(*this);
    for (uint32_t slot = 0; slot < records_.SlotCount(); ++slot)
        if (Record* r = records_.AtSlot(slot); r && !r->killed) KillSilently(*r);
}

// order_ can list nested or killed ids until the next Collect, so both are filtered out here.
size_t TweenService::Count() const {
    size_t n = 0;
    for (TweenId t : order_)
        if (const Record* r = Lookup(t); r && r->parent.IsNull()) ++n;
    return n;
}

size_t TweenService::CountOf(NodeRef node) const {
    const NodeId id = node.id();
    if (id.IsNull()) return 0;
    size_t n = 0;
    for (TweenId t : order_)
        if (const Record* r = Lookup(t); r && r->parent.IsNull() && Touches(*r, id)) ++n;
    return n;
}

// Placing a tween fixed its length on the timeline, so a later change of loops would no longer
// match its entry.
void TweenService::SetLoopsOf(TweenId id, int count, LoopType type, bool sequence) {
    Record* r = sequence ? LookupSequence(id) : LookupTween(id);
    if (!r) return;
    if (!r->parent.IsNull()) {
        LogWarn("Tween::SetLoops: set loops before adding the tween to a sequence");
        return;
    }
    r->loops = NormalisedLoops(count);
    r->loopType = type;
}

void TweenService::KillHandle(TweenId id, bool complete, bool sequence) {
    Record* r = sequence ? LookupSequence(id) : LookupTween(id);
    if (!r) return;
    if (!r->parent.IsNull()) {
        LogWarn("Tween::Kill: the tween belongs to a sequence; kill the sequence instead");
        return;
    }
    // Opened before either branch, so r stays valid while Finish runs callbacks or KillSilently
    // walks nested tweens.
    PlayScope scope(*this);
    if (complete)
        Finish(*r);
    else
        KillSilently(*r);
}

// Step reads paused only on records that run on their own, so the flag would change nothing on a
// nested tween.
void TweenService::PauseHandle(TweenId id, bool paused) {
    Record* r = Lookup(id);
    if (!r) return;
    if (!r->parent.IsNull()) {
        LogWarn("Tween::Pause: the tween belongs to a sequence; pause the sequence instead");
        return;
    }
    r->paused = paused;
}

// ---------------------------------------------------------------- Tween handle

Tween Tween::SetEase(Ease ease) const {
    // Ease has no bearing on the timeline's length, so it may still change on a nested tween and
    // takes effect at the next write.
    if (auto* r = service_ ? service_->LookupTween(id_) : nullptr) r->ease = ease;
    return *this;
}

Tween Tween::SetDelay(float seconds) const {
    auto* r = service_ ? service_->LookupTween(id_) : nullptr;
    // A dead or null handle is returned as it is, so a chain of setters can go on.
    if (!r) return *this;
    if (!r->parent.IsNull())
        LogWarn("Tween::SetDelay: set the delay before adding the tween to a sequence");
    else
        r->delay = std::max(0.f, seconds);
    return *this;
}

Tween Tween::SetLoops(int count, LoopType type) const {
    if (service_) service_->SetLoopsOf(id_, count, type, false);
    return *this;
}

Tween Tween::OnStart(std::function<void()> fn) const {
    if (auto* r = service_ ? service_->LookupTween(id_) : nullptr) r->onStart = std::move(fn);
    return *this;
}

Tween Tween::OnComplete(std::function<void()> fn) const {
    if (auto* r = service_ ? service_->LookupTween(id_) : nullptr) r->onComplete = std::move(fn);
    return *this;
}

Tween Tween::SetLink(NodeRef node) const {
    // There is one link per tween; a second call replaces the first. On a nested tween, losing the
    // linked node ends the whole sequence.
    if (auto* r = service_ ? service_->LookupTween(id_) : nullptr) r->link = node;
    return *this;
}

void Tween::Kill(bool complete) const {
    if (service_) service_->KillHandle(id_, complete, false);
}

bool Tween::IsActive() const {
    return service_ && service_->LookupTween(id_);
}

bool Tween::IsPlaying() const {
    const auto* r = service_ ? service_->LookupTween(id_) : nullptr;
    // A nested tween follows its sequence, so the sequence's pause flag gives the answer.
    if (r && !r->parent.IsNull()) r = service_->Lookup(r->parent);
    return r && !r->paused;
}

void Tween::Pause() const {
    if (service_) service_->PauseHandle(id_, true);
}

void Tween::Play() const {
    if (service_) service_->PauseHandle(id_, false);
}

// ---------------------------------------------------------------- Sequence handle

Sequence Sequence::Append(Tween tween) const {
    if (service_) service_->Place(id_, 0, tween, kAppend, "Append");
    return *this;
}

Sequence Sequence::Join(Tween tween) const {
    if (service_) service_->Place(id_, 0, tween, kJoin, "Join");
    return *this;
}

Sequence Sequence::Insert(float atSeconds, Tween tween) const {
    // Place raises a negative time to 0.
    if (service_) service_->Place(id_, atSeconds, tween, kInsert, "Insert");
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (service_) service_->PlaceInterval(id_, seconds, false);
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (service_) service_->PlaceInterval(id_, seconds, true);
    return *this;
}

Sequence Sequence::AppendCallback(std::function<void()> fn) const {
    if (service_) service_->PlaceCallback(id_, true, 0, std::move(fn), "AppendCallback");
    return *this;
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> fn) const {
    if (service_) service_->PlaceCallback(id_, false, atSeconds, std::move(fn), "InsertCallback");
    return *this;
}

Sequence Sequence::OnStart(std::function<void()> fn) const {
    if (auto* r = service_ ? service_->LookupSequence(id_) : nullptr) r->onStart = std::move(fn);
    return *this;
}

Sequence Sequence::OnComplete(std::function<void()> fn) const {
    if (auto* r = service_ ? service_->LookupSequence(id_) : nullptr) r->onComplete = std::move(fn);
    return *this;
}

Sequence Sequence::SetDelay(float seconds) const {
    // Kept apart from the length, so it delays the first pass without changing Duration().
    // Sequences can't be nested, so there is no parent to check.
    if (auto* r = service_ ? service_->LookupSequence(id_) : nullptr)
        r->delay = std::max(0.f, seconds);
    return *this;
}

Sequence Sequence::SetLoops(int count) const {
    // PlaySequence doesn't read the loop type; each new pass begins with Rewind.
    if (service_) service_->SetLoopsOf(id_, count, LoopType::Restart, true);
    return *this;
}

Sequence Sequence::SetLink(NodeRef node) const {
    if (auto* r = service_ ? service_->LookupSequence(id_) : nullptr) r->link = node;
    return *this;
}

float Sequence::Duration() const {
    const auto* r = service_ ? service_->LookupSequence(id_) : nullptr;
    // Includes nested delays, loops and intervals, but not the sequence's own loops.
    return r ? static_cast<float>(r->length) : 0.f;
}

void Sequence::Kill(bool complete) const {
    if (service_) service_->KillHandle(id_, complete, true);
}

bool Sequence::IsActive() const {
    return service_ && service_->LookupSequence(id_);
}

bool Sequence::IsPlaying() const {
    const auto* r = service_ ? service_->LookupSequence(id_) : nullptr;
    return r && !r->paused;
}

void Sequence::Pause() const {
    if (service_) service_->PauseHandle(id_, true);
}

void Sequence::Play() const {
    if (service_) service_->PauseHandle(id_, false);
}

}  // namespace star
