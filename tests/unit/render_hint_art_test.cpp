// The hint screen's pictures as drawn: the menu's description carries its writing in both
// languages, and the answer pictures show the answers the island's clues give.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <string>

#include "engine/sprite.h"
#include "game/island/room10/answers.h"
#include "game/island/room3/answers.h"
#include "game/island/room5/answers.h"
#include "support/game_fixture.h"
#include "support/render_pixels.h"

namespace star::test {
namespace {

constexpr int kW = 720, kH = 1280;

class HintArtTest : public GameTest {
  protected:
    // Draws the sprite alone at the screen's centre, one reference pixel to one pixel; fills
    // `origin` with the screen pixel of the sprite's top left corner.
    Pixels Draw(const std::string& resource, int& originX, int& originY) {
        Node& n = engine.tree().Create("Picture");
        n.SetSprite(engine.sprites().Load(resource));
        EXPECT_TRUE(n.sprite()) << resource;
        if (!n.sprite()) return {};
        originX = (kW - static_cast<int>(n.sprite()->size.x)) / 2;
        originY = (kH - static_cast<int>(n.sprite()->size.y)) / 2;
        return RenderToPixels(engine, kW, kH);
    }
};

// Share of the region's pixels within `tolerance` of `rgb`.
int CountNear(const Pixels& p, SDL_Rect r, uint32_t rgb, int tolerance = 40) {
    return PixelBox::Of(
               p, [&](uint32_t px) { return static_cast<bool>(SameRgb(px, rgb, tolerance)); }, r)
        .count;
}

TEST_F(HintArtTest, TheDescriptionCarriesItsWritingInBothLanguages) {
    Pixels pictures[2];
    const char* sets[2] = {"GameUI_Texture_Oversea/HintText",
                           "Overseas/GameUI_Texture_Oversea/HintText"};
    for (int i = 0; i < 2; ++i) {
        int x = 0, y = 0;
        pictures[i] = Draw(sets[i], x, y);
        ASSERT_FALSE(pictures[i].argb.empty());
        // Right of the badges the card is plain paper: anything dark there is writing.
        const PixelBox ink =
            PixelBox::Of(pictures[i], [](uint32_t px) { return Pixels::Luma(px) < 110; },
                         {x + 120, y + 20, 500, 180});
        EXPECT_GT(ink.count, 1500) << sets[i] << ": no writing drawn";
        EXPECT_GT(ink.maxY - ink.minY, 120) << sets[i] << ": fewer lines than written";
        engine.tree().Clear();
    }
    EXPECT_LT(Compare::Of(pictures[0], pictures[1], 8).matching, 0.99)
        << "both languages read the same";
}

// The ladybug's spots carry the stele's answer, a bar per dial in the dials' places. A spot is
// dark; its bar is light along its direction and absent across it.
TEST_F(HintArtTest, LadybugShowsTheBarOfEachDial) {
    int ox = 0, oy = 0;
    const Pixels p = Draw("GameUI_Texture/HintImage4", ox, oy);
    ASSERT_FALSE(p.argb.empty());
    struct Spot {
        const char* where;
        int x, y;
        float dx = 0, dy = 0;  // the bar's direction, screen y down
    };
    // The stele's dial values 1..4: "|", "/", "—", "\".
    const float d = std::sqrt(0.5f);
    const std::array<std::array<float, 2>, 5> bars{{{0, 0}, {0, 1}, {d, -d}, {1, 0}, {d, d}}};
    std::array<Spot, 5> spots{{{"upper left", 190, 150},
                               {"upper right", 370, 150},
                               {"centre", 280, 226},
                               {"lower left", 190, 296},
                               {"lower right", 370, 296}}};
    for (size_t i = 0; i < spots.size(); ++i) {
        spots[i].dx = bars[game::kStatueQuestAnswer[i]][0];
        spots[i].dy = bars[game::kStatueQuestAnswer[i]][1];
    }
    for (const Spot& s : spots)
        for (float r : {-20.f, 20.f}) {
            const int alongX = ox + s.x + static_cast<int>(std::lround(s.dx * r));
            const int alongY = oy + s.y + static_cast<int>(std::lround(s.dy * r));
            const int acrossX = ox + s.x + static_cast<int>(std::lround(-s.dy * r));
            const int acrossY = oy + s.y + static_cast<int>(std::lround(s.dx * r));
            EXPECT_GT(Pixels::Luma(p.At(alongX, alongY)), 200) << s.where << ": no bar along";
            EXPECT_LT(Pixels::Luma(p.At(acrossX, acrossY)), 90) << s.where << ": bar across";
        }
}

// The barrel's six chevrons, a "<" turned as its answer says: the tip of each (where the two
// strokes meet) lies on the side it points to.
TEST_F(HintArtTest, CrabChevronsPointWhereTheAnswerTurnsThem) {
    int ox = 0, oy = 0;
    const Pixels p = Draw("GameUI_Texture/HintImage13", ox, oy);
    ASSERT_FALSE(p.argb.empty());
    for (int i = 0; i < 6; ++i) {
        const int cx = ox + 140 + (i % 3) * 140, cy = oy + 128 + (i / 3) * 140;
        // "<" points left (-x); a game rotation turns it counter-clockwise on screen.
        // Step 1 is the "<" itself, each next a quarter turn clockwise.
        const double a = -90.0 * (game::kBarrelQuestAnswer[i] - 1) * M_PI / 180;
        const double tipX = -std::cos(a), tipY = std::sin(a);  // screen y down
        const auto at = [&](double r) {
            return Pixels::Luma(p.At(cx + static_cast<int>(std::lround(tipX * r)),
                                     cy + static_cast<int>(std::lround(tipY * r))));
        };
        EXPECT_GT(at(20), 200) << "panel " << i + 1 << ": no tip where it should point";
        EXPECT_LT(at(-18), 200) << "panel " << i + 1 << ": a tip on the far side";
    }
}

// The frog's song in the order of the eyes: red, blue, yellow, green; each card's eye and note
// share their colour.
TEST_F(HintArtTest, NotesFollowTheEyeColours) {
    int ox = 0, oy = 0;
    const Pixels p = Draw("GameUI_Texture/HintImage12", ox, oy);
    ASSERT_FALSE(p.argb.empty());
    const std::array<uint32_t, 4> colours{0xe63946, 0x277da1, 0xf9c74f, 0x43aa8b};
    for (int card = 0; card < 4; ++card) {
        const int left = ox + 10 + card * 140;
        for (const auto& [part, region] : {std::pair{"eye", SDL_Rect{left, oy + 40, 120, 60}},
                                           std::pair{"note", SDL_Rect{left, oy + 170, 120, 170}}}) {
            int best = 0, bestCount = -1;
            for (int c = 0; c < 4; ++c)
                if (const int n = CountNear(p, region, colours[c], 30); n > bestCount)
                    best = c, bestCount = n;
            EXPECT_EQ(best, card) << "card " << card + 1 << " " << part;
            EXPECT_GT(bestCount, 100) << "card " << card + 1 << " " << part;
        }
    }
}

// The totem pole from the top shows its answer's faces, told apart by their fur.
TEST_F(HintArtTest, TotemFacesAreThePolesAnswer) {
    int ox = 0, oy = 0;
    const Pixels p = Draw("GameUI_Texture/HintImage9", ox, oy);
    ASSERT_FALSE(p.argb.empty());
    // Face number (1 bear .. 6 cat) → fur: monkey brown, frog green, bird yellow, cat grey.
    const std::map<int, uint32_t> fur{{2, 0xa0522d}, {4, 0x80b918}, {5, 0xffd166}, {6, 0xb8b8c8}};
    for (int panel = 0; panel < 4; ++panel) {
        const int expected = game::kTotemPoleQuestAnswer[panel];
        ASSERT_TRUE(fur.contains(expected)) << "no fur here to tell face " << expected << " by";
        const SDL_Rect face{ox + 214, oy + 6 + panel * 93, 132, 87};
        int best = 0, bestCount = -1;
        for (const auto& [number, colour] : fur)
            if (const int n = CountNear(p, face, colour, 20); n > bestCount)
                best = number, bestCount = n;
        EXPECT_EQ(best, expected) << "panel " << panel + 1;
    }
}

}  // namespace
}  // namespace star::test
