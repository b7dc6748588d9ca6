// animation_clip.h — animations laid out in templates, with events that call scripts.
//
// Index
//   AnimationTrack  one property change of its node inside a clip: what, from, to, when, ease
//   AnimationClip   plays the tracks below it as one tween sequence and calls its events
//                   ("GameOverAnimationController.SetSoundStupid") at their times
//
// A clip and its tracks are plain template components:
//
//   { "name": "Logo", "components": [
//       { "type": "AnimationClip", "eventTimes": [1.2], "events":
//       ["LogoAnimationController.EndAnimation"] }, { "type": "AnimationTrack", "property":
//       "position", "relative": true,
//         "from": [0, 420, 0], "to": [0, 0, 0], "start": 0.1, "duration": 0.8, "ease": "OutBack" }
//         ] }
//
// - A clip plays every track on its own node and below it whose `clip` name equals its own,
//   except tracks that a nearer clip of the same name below it owns.
// - Properties: "position", "rotation", "scale" (two or three values; a missing z keeps the
//   node's), "alpha" (one value), "color" (four values) and "active" (one value, 0 or 1: the
//   node is shown or hidden at `start`). `relative` adds position and rotation values to the
//   node's place in the template. `from` is optional: a track with one jumps there when it starts
//   (so a looping clip can move a cloud off one side and bring it back from the other); one
//   without starts from wherever the node is then.
// - Events call a bound method by "Component.Method" on the nearest component of that type
//   from the clip's node upward (else the first one in the loaded screens), so a template's
//   animation reaches the script that receives it. An event at the clip's end runs before the
//   clip completes.
// - A clip plays each time its node becomes active (unless `playOnEnable` is false; then
//   `Play` starts it, also bindable as "AnimationClip.Play") and stops when it is deactivated.
//   The first track of each property of a node puts its `from` value on at once when the clip
//   plays, so the first drawn frame already shows the animation's start.
// - Removing a node that a track animates ends its whole clip, events included (the tween
//   service kills a sequence whose targets go).
// - Bad track values (an unknown property or ease, the wrong number of values) and events that
//   name no registered method are logged with the node's path; the bad part does nothing.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/ease.h"
#include "engine/tween.h"

namespace star::game {

class AnimationTrack : public Component {
  public:
    enum class Property { Position, Rotation, Scale, Alpha, Color, Active };

    std::string clip;         // the clip it belongs to ("" = the unnamed clip)
    std::string property;     // see above
    std::vector<float> from;  // optional start value
    std::vector<float> to;    // target value
    float start = 0;          // seconds from the clip's start
    float duration = 0;       // seconds
    std::string ease = "OutQuad";
    bool relative = false;

    // Checks the fields and captures the node's template values, once. False (and one log
    // line naming the node) when the track cannot play.
    bool Prepare();
    // Puts the node at the `from` value, if the track has one.
    void ApplyFrom();
    // Places the track's tween or switch into `sequence`.
    void AddTo(const Sequence& sequence);
    // The parsed property (after a successful Prepare).
    Property Kind() const { return *parsed_; }
    // When the track's change is over, from the clip's start.
    float End() const { return start + (parsed_ && *parsed_ == Property::Active ? 0 : duration); }

  private:
    // The value list as a Vec3 (z taken from `rest` when only two are given).
    Vec3 AsVec3(const std::vector<float>& values, Vec3 rest) const;
    Vec3 Rest() const;

    std::optional<Property> parsed_;
    Ease parsedEase_ = kDefaultEase;
    bool checked_ = false;
    Vec3 restPosition_, restRotation_, restScale_{1, 1, 1};
};

class AnimationClip : public Component {
  public:
    std::string clip;
    std::vector<float> eventTimes;
    std::vector<std::string> events;  // "Component.Method", one per entry of eventTimes
    int loops = 1;                    // passes in total; -1: endless
    float delay = 0;                  // seconds before the first pass
    float length = 0;                 // a pass lasts at least this long (a pause before a loop)
    bool playOnEnable = true;

    void Play();
    void Stop();
    bool IsPlaying() const { return sequence_.IsActive(); }
    // One pass of the timeline in seconds: the last track's end, the last event or `length`.
    float Length();

    void OnEnable() override;
    void OnDisable() override;

  private:
    std::vector<AnimationTrack*> Tracks() const;
    void Collect(Node& at, std::vector<AnimationTrack*>& out) const;

    Sequence sequence_;
};

}  // namespace star::game
