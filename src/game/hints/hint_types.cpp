#include "game/hints/hint_types.h"

#include "engine/registry.h"
#include "game/hints/hint_manager.h"
#include "game/hints/hint_setting.h"

namespace star::game {

void RegisterHintTypes(ComponentRegistry& r) {
    r.Register<HintSetting>("HintSetting");
    r.Register<HintManager>("HintManager")
        .Field("popup", &HintManager::popupName)
        .Method("ShowHintMenu", &HintManager::ShowHintMenu)
        .Method("ShowHintFirst", &HintManager::ShowHintFirst)
        .Method("ShowHintSecond", &HintManager::ShowHintSecond)
        .Method("ShowAnswer", &HintManager::ShowAnswer)
        .Method("OnClickButtonBack", &HintManager::OnClickButtonBack)
        .Method("OpenPopupTutorial", &HintManager::OpenPopupTutorial);
}

}  // namespace star::game
