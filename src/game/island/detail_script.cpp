#include "game/island/detail_script.h"

#include "game/foundation/user_data.h"

namespace star::game {

Task DetailScript::OnActiveLayout() {
    UserData::isDetail = true;      // C1
    RegisterNodes();                // C2
    if (FindGameManager()) {        // C3
        gameManager->SetArrow("");  // C4: with isDetail set, no arrow shows
        BeforeHotspots();
        WireHotspot(CloseButton());  // C5
        WireHotspots(Hotspots());
        ShowStartingState();
        ChangeImagesByFlag();  // C6 (a close-up without rules changes nothing)
        AfterDisplayRules();
    }
    co_await NextFrame();
}

}  // namespace star::game
