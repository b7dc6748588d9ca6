/*
 * Binds the scripts of the title, ending, review, game over and ad screens, and the clip player
 * they share, to the names templates use. RegisterGameTypes calls the registration as one of its
 * groups, and ResetProcessState calls the reset. The strings are a contract with the templates:
 * members may be renamed freely, but a changed string needs the same change in each template that
 * uses it.
 */
#include "game/screens/front_end_types.h"

#include "game/register_type.h"
#include "game/screens/animation_clip.h"
#include "game/screens/clear_manager.h"
#include "game/screens/continue_controller.h"
#include "game/screens/game_over_animation_controller.h"
#include "game/screens/movie_ad_before_manager.h"
#include "game/screens/privacy_policy_controller.h"
#include "game/screens/review_controller.h"
#include "game/screens/title_animation_receivers.h"
#include "game/screens/title_manager.h"

namespace star::game {

void RegisterFrontEndTypes(ComponentRegistry& r) {
    STAR_REGISTER(r, AnimationClip)
        .Field("clip", &AnimationClip::clip)
        .Field("eventTimes", &AnimationClip::eventTimes)
        .Field("events", &AnimationClip::events)
        .Field("loops", &AnimationClip::loops)
        .Field("delay", &AnimationClip::delay)
        .Field("length", &AnimationClip::length)
        .Field("playOnEnable", &AnimationClip::playOnEnable)
        .Method("Play", &AnimationClip::Play)
        .Method("Stop", &AnimationClip::Stop);
    // Has fields but no methods, because a track is driven by its clip. The values arrive
    // unchecked here and are tested in AnimationTrack::Prepare when the clip first gathers its
    // tracks.
    STAR_REGISTER(r, AnimationTrack)
        .Field("clip", &AnimationTrack::clip)
        .Field("property", &AnimationTrack::property)
        .Field("from", &AnimationTrack::from)
        .Field("to", &AnimationTrack::to)
        .Field("start", &AnimationTrack::start)
        .Field("duration", &AnimationTrack::duration)
        .Field("ease", &AnimationTrack::ease)
        .Field("relative", &AnimationTrack::relative);

    // The first three names differ from their members: a template writes "soundON", and the value
    // lands in soundONPath.
    STAR_REGISTER(r, TitleManager)
        .Field("soundON", &TitleManager::soundONPath)
        .Field("soundOFF", &TitleManager::soundOFFPath)
        .Field("popup", &TitleManager::popupPath)
        .Method("OnClickStart", &TitleManager::OnClickStart)
        .Method("OnClickContinue", &TitleManager::OnClickContinue)
        .Method("OnClickOtherApp", &TitleManager::OnClickOtherApp)
        .Method("OnClickPrivacyPolicy", &TitleManager::OnClickPrivacyPolicy)
        .Method("SoundSwitchChange", &TitleManager::SoundSwitchChange);
    // Hide is not bound, so a template reaches it only through the two button handlers.
    STAR_REGISTER(r, ContinueController)
        .Method("OnClickButtonYes", &ContinueController::OnClickButtonYes)
        .Method("OnClickButtonNo", &ContinueController::OnClickButtonNo);
    STAR_REGISTER(r, PrivacyPolicyController)
        .Method("OnClickButtonClose", &PrivacyPolicyController::OnClickButtonClose);
    // GameOverAnimationController also binds an EndAnimation. The two do not clash, because a
    // binding names the component as well, as in "LogoAnimationController.EndAnimation".
    STAR_REGISTER(r, LogoAnimationController)
        .Method("EndAnimation", &LogoAnimationController::EndAnimation);
    STAR_REGISTER(r, TitleButtonAnimationController)
        .Field("startIM", &TitleButtonAnimationController::startIM)
        .Field("continueIM", &TitleButtonAnimationController::continueIM)
        .Field("otherIM", &TitleButtonAnimationController::otherIM)
        .Method("AddRaycastTarget", &TitleButtonAnimationController::AddRaycastTarget);

    STAR_REGISTER(r, ClearManager)
        .Method("OnClickButtonTop", &ClearManager::OnClickButtonTop)
        .Method("OnClickButtonReview", &ClearManager::OnClickButtonReview)
        .Method("OnClickOtherApp", &ClearManager::OnClickOtherApp)
        .Method("OnClickButtonTwitter", &ClearManager::OnClickButtonTwitter);
    // The cast on Hide selects the version without parameters, since the bare name of an
    // overloaded method does not tell the compiler which one to bind.
    STAR_REGISTER(r, ReviewController)
        .Method("OnClickButtonReview", &ReviewController::OnClickButtonReview)
        .Method("OnClickButtonNotShow", &ReviewController::OnClickButtonNotShow)
        .Method("Hide", static_cast<void (ReviewController::*)()>(&ReviewController::Hide));

    // Clip events can name these methods, as in "GameOverAnimationController.SetSoundStupid". If a
    // name no longer matches, AnimationClip::Play logs the event and skips it while the rest of
    // the clip plays.
    STAR_REGISTER(r, GameOverAnimationController)
        .Method("StartAnimation", &GameOverAnimationController::StartAnimation)
        .Method("SetSoundStupid", &GameOverAnimationController::SetSoundStupid)
        .Method("EndAnimation", &GameOverAnimationController::EndAnimation)
        .Method("ChangeSceneGameOver", &GameOverAnimationController::ChangeSceneGameOver)
        .Method("ShowText", &GameOverAnimationController::ShowText)
        .Method("HideText", &GameOverAnimationController::HideText);
    STAR_REGISTER(r, MovieAdBeforeManager)
        .Method("OnClickRetry", &MovieAdBeforeManager::OnClickRetry);
}

// A front-end class that gains static state needs its reset added here, which is enough for
// ResetProcessState to reach it.
void ResetFrontEndState() {
    ReviewController::Reset();
}

}  // namespace star::game
