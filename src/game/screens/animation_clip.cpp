/*
 * Turns the tracks and events laid out in a template into one tween sequence. Play collects the
 * tracks that belong to the clip, drops those that fail Prepare, sets the starting look, and then
 * lets each track and event place itself on the timeline. Prepare has to succeed before Kind, Rest
 * or AsVec3 is used, because they read the parsed property without checking it. The sequence
 * handle is the clip's only running state, and disabling the node kills it.
 */
#include "game/screens/animation_clip.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/registry.h"

namespace star::game {

namespace {

// The value counts are inclusive limits. Prepare holds `from` and `to` to them, which is what lets
// ApplyFrom, AddTo and AsVec3 index the lists without checking sizes.
constexpr struct {
    const char* name;
    AnimationTrack::Property property;
    size_t minValues, maxValues;
} kProperties[] = {
    {"position", AnimationTrack::Property::Position, 2, 3},
    {"rotation", AnimationTrack::Property::Rotation, 2, 3},
    {"scale", AnimationTrack::Property::Scale, 2, 3},
    {"alpha", AnimationTrack::Property::Alpha, 1, 1},
    {"color", AnimationTrack::Property::Color, 4, 4},
    {"active", AnimationTrack::Property::Active, 1, 1},
};

// Counts through the enum from 0 to InOutBack, so Ease must stay without gaps and InOutBack must
// stay last. A value added behind it would not be found by name.
std::optional<Ease> EaseByName(std::string_view name) {
    for (int i = 0; i <= static_cast<int>(Ease::InOutBack); ++i)
        if (EaseName(static_cast<Ease>(i)) == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace

// ------------------------------------------------------------------------------ track

bool AnimationTrack::Prepare() {
    // Later calls repeat the first verdict without logging again, so fields changed after the
    // first call are not checked anew.
    if (checked_) return parsed_.has_value();
    checked_ = true;
    auto fail = [this](const std::string& what) {
        LogError("animation track on " + node().Path() + ": " + what);
        parsed_.reset();
        return false;
    };
    const auto* entry = std::find_if(std::begin(kProperties), std::end(kProperties),
                                     [this](const auto& p) { return property == p.name; });
    if (entry == std::end(kProperties))
        return fail("unknown property \"" + property +
                    "\" (position, rotation, scale, alpha, color or active)");
    auto count = [entry](const std::vector<float>& v) {
        return v.size() >= entry->minValues && v.size() <= entry->maxValues;
    };
    // Text for the error lines: "2 or 3" for position, "4" for color.
    const std::string wanted =
        entry->minValues == entry->maxValues
            ? std::to_string(entry->minValues)
            : std::to_string(entry->minValues) + " or " + std::to_string(entry->maxValues);
    if (!count(to)) return fail("\"to\" of " + property + " needs " + wanted + " values");
    // An empty `from` is valid and means the track has no start value, while `to` is always
    // required.
    if (!from.empty() && !count(from))
        return fail("\"from\" of " + property + " needs " + wanted + " values");
    const auto curve = EaseByName(ease);
    if (!curve) return fail("unknown ease \"" + ease + "\"");
    if (start < 0 || duration < 0) return fail("start and duration must not be negative");
    parsedEase_ = *curve;
    // Set only after every check has passed, since a filled parsed_ is what marks the track as
    // playable.
    parsed_ = entry->property;
    // Play prepares all its tracks before it applies any `from`, so these are the values from
    // before the clip first moved the node. Relative tracks add to them on every play, so
    // replaying does not make offsets pile up.
    restPosition_ = node().position();
    restRotation_ = node().rotation();
    restScale_ = node().scale();
    return true;
}

Vec3 AnimationTrack::Rest() const {
    switch (*parsed_) {
        case Property::Position:
            return restPosition_;
        case Property::Rotation:
            return restRotation_;
        // Only scale arrives here, as alpha, color and active never ask for a rest value.
        default:
            return restScale_;
    }
}

Vec3 AnimationTrack::AsVec3(const std::vector<float>& values, Vec3 rest) const {
    // Scale ignores `relative`. With a rest position of (100, 50, 5), the values {0, 420} give
    // (100, 470, 5) when relative, because the missing z counts as an offset of 0, and (0, 420, 5)
    // when not, because z is then taken from the rest position.
    const bool offset = relative && *parsed_ != Property::Scale;
    Vec3 v{values[0], values[1], values.size() > 2 ? values[2] : (offset ? 0 : rest.z)};
    return offset ? rest + v : v;
}

void AnimationTrack::ApplyFrom() {
    if (!parsed_ || from.empty()) return;
    Node& n = node();
    switch (*parsed_) {
        case Property::Position:
            n.SetPosition(AsVec3(from, Rest()));
            break;
        case Property::Rotation:
            n.SetRotation(AsVec3(from, Rest()));
            break;
        case Property::Scale:
            n.SetScale(AsVec3(from, Rest()));
            break;
        case Property::Alpha:
            n.SetAlpha(from[0]);
            break;
        case Property::Color:
            n.SetColor({from[0], from[1], from[2], from[3]});
            break;
        case Property::Active:
            n.SetActive(from[0] != 0);
            break;
    }
}

void AnimationTrack::AddTo(const Sequence& sequence) {
    if (!parsed_) return;
    TweenService& tweens = engine().tweens();
    // The callbacks below may run long after this call, so they hold a NodeRef and look the node
    // up again instead of keeping a Node pointer.
    const NodeRef target = nodeRef();
    Tween tween;
    switch (*parsed_) {
        case Property::Position:
            tween = tweens.Move(target, AsVec3(to, Rest()), duration);
            break;
        case Property::Rotation:
            tween = tweens.Rotate(target, AsVec3(to, Rest()), duration);
            break;
        case Property::Scale:
            tween = tweens.Scale(target, AsVec3(to, Rest()), duration);
            break;
        case Property::Alpha:
            tween = tweens.Fade(target, to[0], duration);
            break;
        case Property::Color:
            tween = tweens.Tint(target, {to[0], to[1], to[2], to[3]}, duration);
            break;
        // A switch has no course to tween, so it becomes a single callback at `start` and its
        // `duration` plays no part, which matches End().
        case Property::Active: {
            const bool on = to[0] != 0;
            sequence.InsertCallback(start, [target, on] {
                if (Node* n = target.get()) n->SetActive(on);
            });
            return;
        }
    }
    // A track that starts later than the clip jumps to its start value when its turn comes.
    if (!from.empty())
        sequence.InsertCallback(start, [target, self = this] {
            // `self` is a component of the target node, so the node is checked before the track is
            // touched.
            if (target.get()) self->ApplyFrom();
        });
    // Goes in after the jump because both sit at `start` and the tween has to leave from the
    // `from` value.
    sequence.Insert(start, tween.SetEase(parsedEase_));
}

// ------------------------------------------------------------------------------- clip

void AnimationClip::OnEnable() {
    if (playOnEnable) Play();
}

void AnimationClip::OnDisable() {
    Stop();
}

// Play calls this first even when nothing has played yet, so Kill must accept an empty sequence.
void AnimationClip::Stop() {
    sequence_.Kill();
    sequence_ = {};
}

// Walks parents before children. A child that carries a clip of the same name is skipped with its
// whole subtree, while a clip of another name does not stop the walk, so tracks below it can still
// belong to this one.
void AnimationClip::Collect(Node& at, std::vector<AnimationTrack*>& out) const {
    for (const auto& c : at.components())
        if (auto* track = dynamic_cast<AnimationTrack*>(c.get()); track && track->clip == clip)
            out.push_back(track);
    for (Node* child : at.children()) {
        const bool owned = std::any_of(child->components().begin(), child->components().end(),
                                       [this](const auto& c) {
                                           auto* other = dynamic_cast<AnimationClip*>(c.get());
                                           return other && other->clip == clip;
                                       });
        if (!owned) Collect(*child, out);
    }
}

std::vector<AnimationTrack*> AnimationClip::Tracks() const {
    std::vector<AnimationTrack*> tracks;
    Collect(node(), tracks);
    // Whatever remains has a parsed property, so callers may use Kind() freely.
    std::erase_if(tracks, [](AnimationTrack* t) { return !t->Prepare(); });
    return tracks;
}

// Leaves out `delay` and `loops`. A track starting at 0.1 for 0.8 seconds ends at 0.9, and with an
// event at 1.2 and no `length` the result is 1.2.
float AnimationClip::Length() {
    float end = length;
    for (AnimationTrack* t : Tracks()) end = std::max(end, t->End());
    for (size_t i = 0; i < events.size() && i < eventTimes.size(); ++i)
        end = std::max(end, eventTimes[i]);
    return end;
}

void AnimationClip::Play() {
    Stop();
    std::vector<AnimationTrack*> tracks = Tracks();
    // What shows before the first frame is each property's first track's start value; later
    // tracks jump to theirs when their turn comes.
    std::stable_sort(
        tracks.begin(), tracks.end(),
        [](const AnimationTrack* a, const AnimationTrack* b) { return a->start < b->start; });
    for (size_t i = 0; i < tracks.size(); ++i) {
        // Relies on the sort above. Of two position tracks on one node starting at 0 and 2, only
        // the one at 0 is applied now, but an alpha track starting at 3 is applied too, being the
        // first of its kind.
        const bool first =
            std::none_of(tracks.begin(), tracks.begin() + i, [&](const AnimationTrack* t) {
                return &t->node() == &tracks[i]->node() && t->Kind() == tracks[i]->Kind();
            });
        if (first) tracks[i]->ApplyFrom();
    }

    sequence_ = engine().tweens().NewSequence(nodeRef());
    for (AnimationTrack* t : tracks) t->AddTo(sequence_);

    // Surplus entries of the longer list are ignored, and the pairs that do match still play.
    if (events.size() != eventTimes.size())
        LogError("animation clip on " + node().Path() + ": " + std::to_string(events.size()) +
                 " events but " + std::to_string(eventTimes.size()) + " event times");
    const ComponentRegistry& registry = engine().registry();
    for (size_t i = 0; i < events.size() && i < eventTimes.size(); ++i) {
        std::string error;
        if (!registry.CheckBinding(events[i], error)) {
            LogError("animation clip on " + node().Path() + ": event \"" + events[i] +
                     "\": " + error);
            continue;
        }
        // Copies the binding and a node reference, so the callback needs nothing from the clip
        // itself. If the node is gone it does nothing, and if no receiver is found it warns.
        sequence_.InsertCallback(eventTimes[i], [binding = events[i], self = nodeRef()] {
            Node* from = self.get();
            if (from && !from->engine().registry().Invoke(binding, *from))
                LogWarn("animation event " + binding + " found no receiver from " + from->Path());
        });
    }
    // The empty callback only stretches the pass. With `length` 5 and the last track ending at
    // 0.9, a loop would otherwise restart at 0.9. It must follow all tracks and events because it
    // compares against their total duration.
    if (length > sequence_.Duration()) sequence_.InsertCallback(length, [] {});
    sequence_.SetLoops(loops);
    if (delay > 0) sequence_.SetDelay(delay);
}

}  // namespace star::game
