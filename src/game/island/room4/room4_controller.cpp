#include "game/island/room4/room4_controller.h"

#include "game/foundation/user_data.h"

namespace star::game {

std::string Room4Controller::ArrowCode() const {
    return UserData::GetFlag("UseItemBanana") ? "A" : "B";
}

std::vector<Hotspot> Room4Controller::Hotspots() {
    return {
        Passage("Arrow").Guarded(),
        CloseUp("MushRoomCollider", "MushRoom").Guarded(),
        CloseUp("Flower", "Flower").Guarded(),
        // The monkey's bubble already shows the banana; the firefly's shows the net.
        Use("Monkey1",
            [this] {
                if (!wants_.TellIfEmptyHanded(Go("Monkey1"))) UseItemBanana();
            })
            .Guarded(),
        Use("Firefly",
            [this] {
                if (!wants_.TellIfEmptyHanded(Go("Firefly"), Go("FireflyFukidashi")))
                    UseItemMysid_Firefly();
            })
            .Guarded(),
    };
}

DisplayRules Room4Controller::Rules() {
    return {
        // The monkey is gone; the path up shows at once, whether or not its fade had ended.
        When("UseItemBanana")
            .Hide("Monkey1", "Monkey2", "MonkeyFukidashi")
            .Show("Arrow")
            .Colour("Arrow", Color::White()),
        When("GetItemFirefly").Hide("Firefly", "FireflyFukidashi"),
        When("GetItemCrystal").Hide("MushRoom1").Show("MushRoom2"),
        // The clocks' hatch as its close-up left it: open, the gear in it until taken.
        When("ClockQuestClear").Show("Hatch"),
        When("GetItemGear").Hide("HatchGear"),
    };
}

void Room4Controller::UseItemBanana() {
    // No redraw: the rules would take the monkey away before it could leave.
    if (UseItem(5, "UseItemBanana", "animal", {.refresh = false})) MonkeyDelete();
}

void Room4Controller::UseItemMysid_Firefly() {
    const bool lastCatch = UserData::GetFlag("GetItemRedBall2");
    // Used up first when this is its last catch, which frees the slot the firefly goes into.
    if (!UseItem(14, "UseItemMysid_Firefly", "", {.consume = lastCatch, .refresh = false})) return;
    GetItemFirefly();
}

void Room4Controller::MonkeyDelete() {
    PlayAnimation({.onStart =
                       [this] {
                           HideNode("Monkey1");
                           ShowNode("Monkey2");
                           HideNode("MonkeyFukidashi");
                       },
                   .endFlag = "MonkeyDelete",
                   .arrowCode = "A",
                   .onComplete =
                       [this] {
                           // Not waited for: the ways are open as soon as the monkey is gone.
                           ShowNode("Arrow");
                           Tweens().Fade(Go("Arrow"), 1, 1.0f);
                       }})
        .Append(Tweens().Fade(Go("Monkey2"), 0, 1.0f).SetDelay(1.0f));
}

}  // namespace star::game
