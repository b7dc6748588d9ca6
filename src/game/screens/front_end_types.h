// front_end_types.h — what the title, ending, rating request and game-over scripts give the
// registry and the process reset.
//
// Index
//   RegisterFrontEndTypes  TitleManager, ContinueController, the title's animation receivers,
//                          ClearManager, ReviewController, GameOverAnimationController,
//                          MovieAdBeforeManager and the template animations (AnimationClip,
//                          AnimationTrack), with the fields and methods their templates use
//   ResetFrontEndState     their class-level state
#pragma once

namespace star {
class ComponentRegistry;
}

namespace star::game {

void RegisterFrontEndTypes(ComponentRegistry& registry);
void ResetFrontEndState();

}  // namespace star::game
