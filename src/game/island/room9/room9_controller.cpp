/*
 * Wires the back of the cave and turns the stand's three saved flags into the star's rise. The
 * stand's close-up places the balls; this room only reads their flags, first in the display rules
 * for the seeds, then after them to decide whether ShowStar runs.
 */
#include "game/island/room9/room9_controller.h"

#include "engine/ease.h"
#include "game/foundation/user_data.h"

namespace star::game {

namespace {

// The tweens in ShowStar and the "ShowStar" rule share these values, so the redraw at the end
// leaves the star where the tweens put it.
constexpr Vec3 kStarEnd{0, 0, -2};
constexpr Vec3 kStarEndScale{120, 120, 1};

bool AllStarBallsPlaced() {
    return UserData::GetFlag("UseItemStarBall1") && UserData::GetFlag("UseItemStarBall2") &&
           UserData::GetFlag("UseItemStarBall3");
}

}  // namespace

std::vector<Hotspot> Room9Controller::Hotspots() {
    return {
        CloseUp("StandStar", "StandStar").Guarded(),
        Take("Stone", [this] { GetItemStone(); }),
        Use("Jellyfish",
            [this] {
                // A tap with nothing selected ends in wants_; only a tap with an item goes on to
                // the barrel.
                if (!wants_.TellIfEmptyHanded(Go("Jellyfish"))) UseItemBarrel();
            }),
        Take("Star", [this] { GetItemStar(); }).Guarded(),
    };
}

DisplayRules Room9Controller::Rules() {
    return {
        When("GetItemStone").Hide("Stone"),
        When("UseItemStarBall1").Show("StandSeed1"),
        When("UseItemStarBall2").Show("StandSeed2"),
        When("UseItemStarBall3").Show("StandSeed3"),
        When("GetItemJellyfish").Hide("Jellyfish", "JellyfishFukidashi"),
        When("ShowStar")
            .Show("Star")
            .Colour("Star", Color::White())
            .Place("Star", kStarEnd)
            .Scale("Star", kStarEndScale),
        When("GetItemStar").Hide("Star"),
    };
}

void Room9Controller::AfterDisplayRules() {
    if (AllStarBallsPlaced() && !UserData::GetFlag("ShowStar")) ShowStar();
}

void Room9Controller::ShowStar() {
    PlayAnimation({.onStart =
                       [this] {
                           ShowNode("Star");
                           UserData::SetFlag("ShowStar", true);
                       },
                   .refresh = true})
        .Append(Tweens().Fade(Go("Star"), 1.0f, 2.0f).SetEase(Ease::InQuad))
        .Join(Tweens().Move(Go("Star"), kStarEnd, 2.0f))
        .Join(Tweens().Scale(Go("Star"), kStarEndScale, 2.0f));
}

}  // namespace star::game
