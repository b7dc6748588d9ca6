#include "game/island/room3/room3_controller.h"

#include "engine/ease.h"
#include "game/foundation/user_data.h"
#include "game/sound/sound.h"

namespace star::game {

std::vector<Hotspot> Room3Controller::Hotspots() {
    return {
        CloseUp("TotemPoleHead", "TotemPole"),
        CloseUp("Stump", "Stump"),
        CloseUp("TreeCollider", "Beetle"),
        Use("RaccoonDogCollider",
            [this] {
                // Either beetle may come first; the count alone decides the picture. Empty-
                // handed, the one whose turn it is fidgets: the clearing stays quiet here.
                if (UserData::selectedItem == 0)
                    wants_.Stir(Go(beetleUseCount == 0 ? "RaccoonDogRight1" : "RaccoonDogLeft1"));
                else if (Holding(6))
                    UseItemBeetle1();
                else if (Holding(13))
                    UseItemBeetle2();
            }),
        Take("RaccoonDogShine", [this] { GetItemMysid(); }),
        Take("IceAxe",
             [this] {
                 if (UserData::GetFlag("TotemPoleQuestClear"))
                     GetItemIceAx();
                 else
                     // The bird will not let go before the pole is solved; no sound here.
                     wants_.Stir(Go("IceAxe"));
             }),
    };
}

DisplayRules Room3Controller::Rules() {
    return {
        When("GetItemBeetle1").Hide("TreeShine"),
        // The extract on the branch brings the second beetle: it glints there until taken.
        When("UseItemHoney").Show("TreeShine"),
        When("GetItemBeetle2").Hide("TreeShine"),
        When([this] { return beetleUseCount >= 1; })
            .Hide("RaccoonDogRight1")
            .Show("RaccoonDogRight2")
            .Hide("RaccoonDogFukidashi")
            .Show("RaccoonDogFukidashiLeft")  // the other one still wants its beetle
            .Show("Steam"),
        When([this] { return beetleUseCount == kBeetles; })
            .Hide("RaccoonDogLeft1")
            .Show("RaccoonDogLeft2")
            .Hide("RaccoonDogFukidashiLeft")
            .Hide("Steam")
            .Show("RaccoonDogShine")
            .Hide("RaccoonDogCollider"),
        When("GetItemMysid").Hide("RaccoonDogShine"),
        When("TotemPoleQuestClear").Hide("TotemPoleBody1").Show("TotemPoleBody2"),
        When("IceAxAnimationEnd").Place("IceAxe", {0, -410, -18}),
        When("GetItemIceAx").Hide("IceAxe"),
        // The small box on the stump as its close-up left it.
        When("StumpBoxQuestClear").Hide("StumpBoxClose").Show("StumpBoxOpen"),
        When("GetItemPaper").Hide("StumpPaper"),
    };
}

void Room3Controller::BeforeHotspots() {
    beetleUseCount = UserData::GetInt("BeetleUseCount");
    // A damaged save reads as no beetle given, like any stored value out of its range.
    if (beetleUseCount < 0 || beetleUseCount > kBeetles) beetleUseCount = 0;
}

// The fall is started from here while the puzzle is solved but its end flag is unset; once that
// flag is set, the rule above places the pickaxe instead.
void Room3Controller::AfterDisplayRules() {
    if (UserData::GetFlag("TotemPoleQuestClear") && !UserData::GetFlag("IceAxAnimationEnd"))
        IceAxAnimation();
}

// A refused item leaves the count, the store and the picture as they were. The redraw is held back
// in UseItem because the rules read beetleUseCount, which is raised only afterwards;
// ChangeImagesByFlag then draws the new count.
void Room3Controller::GiveBeetle(int item, const char* flag) {
    if (!UseItem(item, flag, "", {.refresh = false})) return;
    ++beetleUseCount;
    UserData::SetInt("BeetleUseCount", beetleUseCount);
    Sound::PlaySE("animal", 1);
    ChangeImagesByFlag();
}

// The fall ends at the same position that the "IceAxAnimationEnd" rule uses, so the refresh at the
// end does not make the pickaxe jump.
void Room3Controller::IceAxAnimation() {
    // Left mid-fall, the room takes the tween with it and the next visit drops it again.
    PlayAnimation({.blocking = false, .endFlag = "IceAxAnimationEnd", .refresh = true})
        .Append(
            Tweens().Move(Go("IceAxe"), {0, -410, -18}, 1.0f).SetDelay(1.0f).SetEase(Ease::InQuad));
}

}  // namespace star::game
