// Game screen: the first room, room changes through the fade, arrows and their lock, close-ups,
// the popup layer and the interstitial counters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/log.h"
#include "game/ads/ad_controller.h"
#include "game/island/island_map.h"
#include "support/game_screen_fixture.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using game::AdController;
using game::BlackOutController;
using game::GameManager;
using game::UserData;

class GameScreen : public GameScreenTest {
  protected:
    // Opens the game screen in `room`, as a return from the hint screen does, and waits out
    // the navigation lock of an earlier click (it outlives the screen).
    void OpenIn(int room) {
        UserData::nowRoomNumber = room;
        UserData::SetFlag("IsHint", true);
        Open();
        while (GameManager::isPushReload) Frames(1);
    }
    struct Arrows {
        bool left, right, down;
        friend bool operator==(const Arrows&, const Arrows&) = default;
    };
    Arrows Shown() { return {Active("LeftButton"), Active("RightButton"), Active("DownButton")}; }
};

// ------------------------------------------------------------------ layout

TEST_F(GameScreen, LayersAndBagSitWhereRoomsAndPopupsExpectThem) {
    Open();
    // Rooms and close-ups are drawn with their origin at the room area's centre.
    for (const char* layer : {"RoomLayer", "DetailLayer", "Detail2Layer", "ArrowButton"})
        EXPECT_EQ(N(layer)->WorldPosition(), (Vec3{0, 60, 0})) << layer;
    for (int s = 1; s <= 5; ++s)
        EXPECT_EQ(N("ItemButton_" + std::to_string(s))->WorldPosition(),
                  (Vec3{-288.f + 144 * (s - 1), -540, 0}));
    EXPECT_EQ(N("HintButton")->WorldPosition().y, 600);
    EXPECT_GT(N("HintButton")->WorldPosition().x, 250);
    // Drawing order: rooms, close-ups, pop-up close-ups, then the arrows above them, the
    // popups above everything.
    const char* order[] = {"RoomLayer",   "DetailLayer", "Detail2Layer",
                           "ArrowButton", "BagStrip",    "PopupLayer"};
    for (size_t i = 1; i < std::size(order); ++i)
        EXPECT_LT(N(order[i - 1])->SiblingIndex(), N(order[i])->SiblingIndex()) << order[i];
}

// ------------------------------------------------------------------ the first room

TEST_F(GameScreen, TheFirstRoomIsTwoUnlessTheScreenIsReturnedTo) {
    struct Case {
        const char* mark;  // flag set before the screen opens ("" none)
        int before;        // UserData.nowRoomNumber before
        int shown;
    };
    const Case cases[] = {
        {"", 7, 2},                  // every start from the title
        {"IsHint", 7, 7},            // back from the hint screen
        {"GameOverContinue", 9, 9},  // continue after the game-over sequence
        {"IsHint", 0, 2},            // a mark left by a killed process finds no room to keep
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " " + std::to_string(c.before));
        UserData::nowRoomNumber = c.before;
        if (*c.mark) UserData::SetFlag(c.mark, true);
        Open();
        EXPECT_EQ(UserData::nowRoomNumber, c.shown);
        EXPECT_EQ(ContentName("RoomLayer"), "Room" + std::to_string(c.shown) + "(Clone)");
        if (*c.mark) {
            EXPECT_FALSE(UserData::GetFlag(c.mark));
        }
        EXPECT_TRUE(UserData::GetFlag("GameStart"));
    }
}

TEST_F(GameScreen, TheHintButtonLeavesAndTheReturnFindsTheRoomThatWasLeft) {
    OpenIn(3);
    ClickOn("LeftButton");
    Frames(kChangeFrames);
    ASSERT_EQ(UserData::nowRoomNumber, 5);
    while (GameManager::isPushReload) Frames(1);
    Played("tap");
    ClickOn("HintButton");
    EXPECT_EQ(Played("tap"), 1);
    Frames(kChangeFrames);
    ASSERT_EQ(engine.screens().current(), "HintScene");
    // What the hint screen does on its way back.
    UserData::SetFlag("IsHint", true);
    Open();
    EXPECT_EQ(ContentName("RoomLayer"), "Room5(Clone)");
    // The hint button's lock runs out with the new screen's countdown.
    Wait(0.7);
    EXPECT_FALSE(GameManager::isPushReload);
}

// ------------------------------------------------------------------ arrows

TEST_F(GameScreen, LeftAndRightFollowTheRingOfRoomsThreeToFive) {
    const struct {
        int from;
        const char* arrow;
        int to;
    } cases[] = {{3, "LeftButton", 5},  {5, "RightButton", 3}, {5, "LeftButton", 4},
                 {3, "RightButton", 4}, {2, "LeftButton", 1},  {1, "RightButton", 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " " + c.arrow);
        OpenIn(c.from);
        Played("tap");
        ClickOn(c.arrow);
        EXPECT_EQ(Played("tap"), 1);
        EXPECT_EQ(UserData::nowRoomNumber, c.to);  // set at the click, before the fade
        EXPECT_EQ(ContentName("RoomLayer"), "Room" + std::to_string(c.from) + "(Clone)");
        Frames(kChangeFrames);
        EXPECT_EQ(ContentName("RoomLayer"), "Room" + std::to_string(c.to) + "(Clone)");
    }
}

TEST_F(GameScreen, TheRoomChangesWhileTheScreenIsBlack) {
    OpenIn(3);
    UserData::isAnimation = false;
    ClickOn("RightButton");
    for (int frame = 1; frame <= 13; ++frame) {
        Frames(1);
        ASSERT_EQ(ContentName("RoomLayer"), "Room3(Clone)") << frame;
    }
    UserData::isAnimation = true;  // a room change ends any animation of the old room
    Frames(1);
    EXPECT_EQ(ContentName("RoomLayer"), "Room4(Clone)");
    EXPECT_FLOAT_EQ(BlackOutController::GO()->color().a, 1);
    EXPECT_FALSE(UserData::isAnimation);
}

TEST_F(GameScreen, ASecondArrowClickIsRefusedUntilTheLockAndTheFadeHaveEnded) {
    OpenIn(3);
    ClickOn("LeftButton");
    Played("tap");
    Wait(0.3);  // still fading and locked
    Gm().OnClickRightButton();
    EXPECT_EQ(Played("tap"), 0);
    EXPECT_EQ(UserData::nowRoomNumber, 5);
    // The fade ends before the lock does: the lock alone refuses this one.
    while (BlackOutController::isBlackOuting) Frames(1);
    ASSERT_TRUE(GameManager::isPushReload);
    ClickOn("RightButton");
    EXPECT_EQ(Played("tap"), 0);
    EXPECT_EQ(UserData::nowRoomNumber, 5);
    // 0.7 s after the first click both have ended.
    while (GameManager::isPushReload) Frames(1);
    ClickOn("RightButton");
    EXPECT_EQ(Played("tap"), 1);
    Frames(kChangeFrames);
    EXPECT_EQ(ContentName("RoomLayer"), "Room3(Clone)");
}

TEST_F(GameScreen, EveryButtonIsRefusedSilentlyByEachGuard) {
    OpenIn(4);  // room 4 shows the down arrow
    Gm().SetArrow("A");
    const char* guards[] = {"showPopup", "isPushReload", "isAnimation", "isBlackOuting"};
    const char* buttons[] = {"LeftButton", "RightButton", "DownButton", "HintButton"};
    for (const char* guard : guards) {
        for (const char* button : buttons) {
            SCOPED_TRACE(std::string(guard) + " " + button);
            UserData::showPopup = guard == std::string("showPopup");
            GameManager::isPushReload = guard == std::string("isPushReload");
            UserData::isAnimation = guard == std::string("isAnimation");
            BlackOutController::isBlackOuting = guard == std::string("isBlackOuting");
            Played("tap");
            ClickOn(button);
            EXPECT_EQ(Played("tap"), 0);
            EXPECT_EQ(UserData::nowRoomNumber, 4);
            EXPECT_EQ(engine.screens().current(), "GameScene");
        }
    }
}

TEST_F(GameScreen, TheDownArrowFollowsItsTable) {
    const std::pair<int, int> down[] = {{4, 1}, {6, 4}, {7, 5}, {8, 6}, {9, 8}, {11, 10}, {12, 1}};
    for (auto [from, to] : down) {
        SCOPED_TRACE(from);
        OpenIn(from);
        ClickOn("DownButton");
        Frames(kChangeFrames);
        EXPECT_EQ(UserData::nowRoomNumber, to);
        EXPECT_EQ(ContentName("RoomLayer"), "Room" + std::to_string(to) + "(Clone)");
    }
    // Elsewhere the button only sounds and locks.
    for (int from : {1, 2, 3, 5, 10}) {
        SCOPED_TRACE(from);
        OpenIn(from);
        const NodeId room = Content("RoomLayer")->id();
        Played("tap");
        Gm().OnClickDownButton();
        EXPECT_EQ(Played("tap"), 1);
        EXPECT_TRUE(GameManager::isPushReload);
        Frames(kChangeFrames);
        EXPECT_EQ(UserData::nowRoomNumber, from);
        EXPECT_EQ(Content("RoomLayer")->id(), room);
        GameManager::isPushReload = false;
    }
}

// Sets are kept from one opening to the next, but never past new assets: a set read from the
// old folders would give the old pictures.
TEST_F(GameScreen, PictureSetsFollowTheAssetsTheyWereReadFrom) {
    OpenIn(2);
    ASSERT_NE(GameManager::Atlas("Room_Texture1"), nullptr);
    const auto before = GameManager::Atlas("Room_Texture1")->GetSprite("DetailCrab_Crab");
    ASSERT_NE(before, nullptr);
    GameManager::LoadAtlasSprites();
    EXPECT_EQ(GameManager::Atlas("Room_Texture1")->GetSprite("DetailCrab_Crab"), before);
    TempDir other;
    other.Write("Images/Room_Texture1/DetailCrab_Crab.svg",
                R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    const AssetRoots roots = engine.assets();
    engine.SetAssets(AssetRoots{{other.path()}});
    GameManager::LoadAtlasSprites();
    const auto after = GameManager::Atlas("Room_Texture1")->GetSprite("DetailCrab_Crab");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after, before);
    EXPECT_EQ(after->size, (Vec2{8, 8}));
    engine.SetAssets(roots);
}

TEST_F(GameScreen, PictureSetsAreFoundByTheNamesTheMapGives) {
    OpenIn(2);
    // Every room's set is loaded because its row names it, room 9's own set too.
    for (const game::IslandRoom& row : game::IslandMap::Rooms())
        EXPECT_NE(GameManager::Atlas(row.pictures), nullptr) << "room " << row.number;
    Node& probe = engine.tree().Create("Probe");
    ASSERT_TRUE(GameManager::SetPicture(probe, "Room_Texture9/DetailStandStar_Base"));
    const auto base = probe.sprite();
    EXPECT_EQ(base, GameManager::Atlas("Room_Texture9")->GetSprite("DetailStandStar_Base"));
    EXPECT_NE(base, nullptr);
    // A set no room names, or a name without its set: the node keeps its picture, the log
    // says what to write.
    LogCapture log;
    EXPECT_FALSE(GameManager::SetPicture(probe, "Room_Texture99/DetailStandStar_Base"));
    EXPECT_TRUE(log.Contains("\"Room_Texture99\" is not loaded: name it as a room's pictures"));
    EXPECT_FALSE(GameManager::SetPicture(probe, "DetailStandStar_Base"));
    EXPECT_TRUE(log.Contains("names no set: write it \"Set/Name\""));
    EXPECT_EQ(probe.sprite(), base);
}

TEST_F(GameScreen, ArrowCodesShowTheirArrows) {
    OpenIn(2);
    const struct {
        const char* code;
        Arrows shown;
    } table[] = {{"L", {true, false, false}}, {"R", {false, true, false}},
                 {"LR", {true, true, false}}, {"BL", {true, false, true}},
                 {"BR", {false, true, true}}, {"A", {true, true, true}},
                 {"B", {false, false, true}}, {"N", {false, false, false}}};
    for (const auto& row : table) {
        N("ArrowButton")->SetActive(false);
        Gm().SetArrow(row.code);
        EXPECT_TRUE(Active("ArrowButton")) << row.code;
        EXPECT_EQ(Shown(), row.shown) << row.code;
    }
    // Unknown codes change no arrow but still show the container.
    for (const char* code : {"", "X", "lr", "ABR"}) {
        Gm().SetArrow("BR");
        N("ArrowButton")->SetActive(false);
        Gm().SetArrow(code);
        EXPECT_TRUE(Active("ArrowButton")) << code;
        EXPECT_EQ(Shown(), (Arrows{false, true, true})) << code;
    }
    // In a close-up every code hides them.
    UserData::isDetail = true;
    Gm().SetArrow("LR");
    EXPECT_EQ(Shown(), (Arrows{false, false, false}));
}

// ------------------------------------------------------------------ close-ups

TEST_F(GameScreen, ClosingACloseUpRebuildsTheRoom) {
    OpenIn(2);
    ASSERT_TRUE(Active("Lid"));
    Gm().ShowDetail("Box");
    Frames(kChangeFrames);
    EXPECT_EQ(ContentName("DetailLayer"), "Detail_Box(Clone)");
    EXPECT_TRUE(UserData::isDetail);
    EXPECT_EQ(Shown(), (Arrows{false, false, false}));  // the close-up's SetArrow("")
    ASSERT_NE(Content("RoomLayer"), nullptr);           // the room stays under the close-up
    const NodeId before = Content("RoomLayer")->id();

    UserData::SetFlag("FixtureLidOpened", true);  // something done in the close-up
    Gm().HideDetail();
    Frames(kChangeFrames);
    EXPECT_EQ(Content("DetailLayer"), nullptr);
    EXPECT_FALSE(UserData::isDetail);
    Node* after = Content("RoomLayer");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->id(), before);
    EXPECT_FALSE(Active("Lid"));
    EXPECT_EQ(Shown(), (Arrows{true, false, false}));  // room 2 passes "L" again
}

TEST_F(GameScreen, TheDownButtonInACloseUpClosesItAndThePopups) {
    OpenIn(2);
    Gm().ShowDetail("Box");
    Frames(kChangeFrames);
    Gm().IsItemMax();  // a popup that leaves the arrows working
    Frames(2);
    Gm().OnClickDownButton();
    EXPECT_EQ(Content("PopupLayer"), nullptr);
    Frames(kChangeFrames);
    EXPECT_EQ(Content("DetailLayer"), nullptr);
    EXPECT_EQ(ContentName("RoomLayer"), "Room2(Clone)");
}

TEST_F(GameScreen, APopUpCloseUpClosesByRebuildingTheCloseUpUnderIt) {
    OpenIn(2);
    Gm().ShowDetail("Box");
    Frames(kChangeFrames);
    Gm().ShowDetailPop("Lid");
    Frames(kChangeFrames);
    EXPECT_EQ(ContentName("Detail2Layer"), "Detail_Lid(Clone)");
    const NodeId box = Content("DetailLayer")->id();
    UserData::isDetail2 = true;  // no game script sets it; the interface allows it
    Gm().OnClickDownButton();
    Frames(kChangeFrames);
    EXPECT_EQ(Content("Detail2Layer"), nullptr);
    ASSERT_EQ(ContentName("DetailLayer"), "Detail_Box(Clone)");
    EXPECT_NE(Content("DetailLayer")->id(), box);
    EXPECT_FALSE(UserData::isDetail2);
}

TEST_F(GameScreen, AMissingRoomOrCloseUpLogsItsPathAndTheScreenStaysUsable) {
    OpenIn(2);
    LogCapture log;
    const int none = game::IslandMap::NoSuchRoom();
    const std::string folder = "Prefabs/Room" + std::to_string(none) + "/";
    Gm().ChangeRoom(none);
    Frames(kChangeFrames);
    EXPECT_TRUE(log.Contains(folder + "Room" + std::to_string(none)));
    EXPECT_EQ(Content("RoomLayer"), nullptr);
    Gm().ShowDetail("Nothing");
    Frames(kChangeFrames);
    EXPECT_TRUE(log.Contains(folder + "Detail_Nothing"));
    EXPECT_FALSE(BlackOutController::isBlackOuting);
    Gm().ChangeRoom(2);
    Frames(kChangeFrames);
    EXPECT_EQ(ContentName("RoomLayer"), "Room2(Clone)");
    ClickOn("LeftButton");
    EXPECT_EQ(UserData::nowRoomNumber, 1);
}

// ------------------------------------------------------------------ popup layer

TEST_F(GameScreen, ANewGameOpensTheTutorialWhichBlocksTheArrows) {
    UserData::SetFlag("TutorialFinish", false);
    Open();
    EXPECT_EQ(ContentName("PopupLayer"), "Popup_Tutorial1(Clone)");
    EXPECT_TRUE(UserData::showPopup);
    Played("tap");
    Gm().OnClickLeftButton();
    EXPECT_EQ(UserData::nowRoomNumber, 2);
    Gm().HidePopup();
    EXPECT_FALSE(UserData::showPopup);
    Frames(1);
    EXPECT_EQ(Content("PopupLayer"), nullptr);
}

TEST(GameScreenAssets, WithoutTheTutorialTemplateTheGameStaysPlayable) {
    // Only the screen itself and the fixture rooms: no tutorial popup exists.
    TempDir dir;
    const auto real = FindAssetRoots(STARISLE_BINARY);
    std::filesystem::path scene = *real.Resolve("templates/Scenes/GameScene.json");
    std::filesystem::create_directories(dir / "templates/Scenes");
    std::filesystem::copy_file(scene, dir / "templates/Scenes/GameScene.json");
    game::ResetProcessState();
    Engine engine;
    game::RegisterGameTypes(engine.registry());
    FixtureScene::Register(engine.registry());
    engine.SetAssets(AssetRoots{{dir.path(), std::string(STARISLE_TEST_DIR) + "/fixtures/game"}});
    game::Sound::Initialize();
    LogCapture log;
    ASSERT_TRUE(engine.screens().Load("GameScene"));
    for (int i = 0; i < 3; ++i) engine.RunFrame();
    EXPECT_TRUE(log.Contains("Prefabs/Popup/Popup_Tutorial1"));
    EXPECT_FALSE(UserData::showPopup);
    GameManager::Find()->OnClickLeftButton();  // no fade layer here: the change is immediate
    EXPECT_EQ(UserData::nowRoomNumber, 1);
    game::ResetProcessState();
}

// ------------------------------------------------------------------ interstitials

TEST_F(GameScreen, ThirdHintVisitAsksForOneInterstitial) {
    const struct {
        int hintVisits;
        int shown;
        int after;
    } cases[] = {{2, 0, 2}, {3, 1, 0}, {7, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hintVisits);
        AdController::interstitialsShown = 0;
        UserData::SetInt("showHintCount", c.hintVisits);
        UserData::SetInt("PausedCount", 2);
        Open();
        EXPECT_EQ(AdController::interstitialsShown, c.shown);
        EXPECT_EQ(UserData::GetInt("showHintCount"), c.after);
        EXPECT_EQ(UserData::GetInt("PausedCount"), c.shown ? 0 : 2);  // the interstitial resets it
    }
}

TEST_F(GameScreen, AReturnFromTheBackgroundIsCheckedEveryFrame) {
    Open();
    const struct {
        int pausedCount;
        int shown;
        int after;
    } cases[] = {{2, 0, 2}, {3, 1, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pausedCount);
        AdController::interstitialsShown = 0;
        UserData::SetFlag("pause", true);
        UserData::SetInt("PausedCount", c.pausedCount);
        Frames(1);
        EXPECT_EQ(AdController::interstitialsShown, c.shown);
        EXPECT_EQ(UserData::GetInt("PausedCount"), c.after);
        EXPECT_FALSE(UserData::GetFlag("pause"));
        Frames(5);
        EXPECT_EQ(AdController::interstitialsShown, c.shown);  // once per return
    }
}

}  // namespace
}  // namespace star::test
