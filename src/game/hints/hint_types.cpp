/*
 * Binds registry names to the hint screen's components and methods, and clears the node maps that
 * both video popups keep in class-level statics.
 */
#include "game/hints/hint_types.h"

#include "game/hints/hint_manager.h"
#include "game/hints/hint_setting.h"
#include "game/hints/no_movie_controller.h"
#include "game/hints/show_movie_controller.h"
#include "game/register_type.h"

namespace star::game {

void RegisterHintTypes(ComponentRegistry& r) {
    STAR_REGISTER(r, HintSetting);
    // The strings are the registry's names and need not match the C++ ones: "popup" stands for the
    // member popupName. Renaming a method in C++ leaves its string as it was.
    STAR_REGISTER(r, HintManager)
        .Field("popup", &HintManager::popupName)
        .Method("ShowHintMenu", &HintManager::ShowHintMenu)
        .Method("ShowHintFirst", &HintManager::ShowHintFirst)
        .Method("ShowHintSecond", &HintManager::ShowHintSecond)
        .Method("ShowAnswer", &HintManager::ShowAnswer)
        .Method("OnClickButtonBack", &HintManager::OnClickButtonBack)
        .Method("OpenPopupTutorial", &HintManager::OpenPopupTutorial);
    // the popups that offer a video for a hint
    STAR_REGISTER(r, ShowMovieController)
        .Method("OnClickShow", &ShowMovieController::OnClickShow)
        .Method("Hide", &ShowMovieController::Hide)
        .Method("View", &ShowMovieController::View);
    STAR_REGISTER(r, NoMovieController)
        .Method("Hide", &NoMovieController::Hide)
        .Method("View", &NoMovieController::View);
}

// Needed because Hide destroys a popup's node but leaves its static popupGO filled.
void ResetHintState() {
    ShowMovieController::Reset();
    NoMovieController::Reset();
}

}  // namespace star::game
