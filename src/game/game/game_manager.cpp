#include "game/game/game_manager.h"

#include <algorithm>
#include <functional>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/user_data.h"
#include "game/island/island_map.h"
#include "game/sound/sound.h"

namespace star::game {
namespace {

constexpr float kPushReloadTime = 0.7f;

std::string RoomFolder(int room) {
    return IslandMap::Folder(room);
}

std::string RoomTemplate(int room) {
    return IslandMap::Template(room);
}

// Removal is deferred to the end of the frame; the layer is free for a new child at once.
void RemoveChildren(const NodeRef& layer) {
    Node* n = layer.get();
    if (!n) return;
    // The loop walks a copy, so it holds even if Destroy changes the layer's own list.
    const std::vector<Node*> children = n->children();
    for (Node* c : children) c->Destroy();
}

// Climbs to the topmost node, so that a search by name covers the whole screen and not just what
// hangs below the script's own node.
Node* ScreenRoot(Node& from) {
    Node* root = &from;
    while (root->parent()) root = root->parent();
    return root;
}

}  // namespace

bool GameManager::HasRoom(int room) {
    if (!IslandMap::Room(room)) {
        LogError("room " + std::to_string(room) +
                 " is not on the island: add its row to island_map.cpp");
        return false;
    }
    const std::string resource = RoomTemplate(room);
    if (Engine::Current()->templates().Exists(resource)) return true;
    LogError("room " + std::to_string(room) + " has no template " + resource +
             ": the way into it is not shown");
    return false;
}

namespace {

// One arrow code and the buttons it shows. The code is a view, so rows must be built from string
// literals, which live as long as the program.
struct ArrowRow {
    std::string_view code;
    bool left, right, down;
};
constexpr ArrowRow kArrows[] = {
    {"L", true, false, false}, {"R", false, true, false},  {"LR", true, true, false},
    {"BL", true, false, true}, {"BR", false, true, true},  {"A", true, true, true},
    {"B", false, false, true}, {"N", false, false, false},
};

// Runs `work` on the game screen script once the screen is black, then fades back. The fade
// layer outlives the screen, so the script is looked up again rather than captured.
// Starts rasterising what `resource` will draw under `layer`, for the fade's time.
void DrawAhead(const std::string& resource, const NodeRef& layer) {
    if (Node* parent = layer.get()) Engine::Current()->DrawAhead(resource, parent);
}

void BehindFade(NodeRef self, std::function<void(GameManager&)> work) {
    BlackOutController::ToBlack([self, work = std::move(work)] {
        // The screen may have gone while the fade ran, and then the work is skipped. FromBlack is
        // called either way, or the display would stay black.
        Node* n = self.get();
        if (GameManager* gm = n && !n->IsDestroying() ? n->Get<GameManager>() : nullptr) work(*gm);
        BlackOutController::FromBlack();
    });
}

}  // namespace

// ------------------------------------------------------------------ the screen

GameManager* GameManager::Find() {
    Node* n = instance_.get();
    // Destruction takes effect only at the end of the frame, so a node already marked for it is
    // treated as gone.
    return n && !n->IsDestroying() ? n->Get<GameManager>() : nullptr;
}

void GameManager::LoadAtlasSprites() {
    // Each opening of the game screen asks again: sets whose pictures are as they were are
    // kept rather than made anew.
    std::map<std::string, AtlasSprite, std::less<>> sets;
    for (std::string_view set : IslandMap::PictureSets()) {
        if (auto it = atlasSprites.find(set); it != atlasSprites.end() && it->second.Unchanged())
            sets.insert(atlasSprites.extract(it));
        else
            sets.emplace(set, AtlasSprite("Images/" + std::string(set)));
    }
    atlasSprites = std::move(sets);
}

AtlasSprite* GameManager::Atlas(std::string_view set) {
    const auto it = atlasSprites.find(set);
    if (it != atlasSprites.end()) return &it->second;
    LogWarn("sprite set \"" + std::string(set) +
            "\" is not loaded: name it as a room's pictures in island_map.cpp");
    return nullptr;
}

bool GameManager::SetPicture(Node& node, std::string_view setAndName) {
    const size_t slash = setAndName.find('/');
    AtlasSprite* set =
        slash == std::string_view::npos ? nullptr : Atlas(setAndName.substr(0, slash));
    if (!set) {
        if (slash == std::string_view::npos)
            LogWarn("sprite \"" + std::string(setAndName) +
                    "\" names no set: write it \"Set/Name\"");
        return false;
    }
    node.SetSprite(set->GetSprite(setAndName.substr(slash + 1)));
    return true;
}

void GameManager::Awake() {
    instance_ = nodeRef();
    Node* root = ScreenRoot(node());
    auto find = [&](const std::string& name) -> NodeRef {
        Node* n = root->FindDescendant(name);
        // A missing node is logged and leaves an empty NodeRef; Build and RemoveChildren test for
        // that.
        if (!n) LogError("game screen: no node \"" + name + "\" in " + root->Path());
        return n ? n->ref() : NodeRef{};
    };
    room = find("RoomLayer");
    detail = find("DetailLayer");
    detail2 = find("Detail2Layer");
    popup = find("PopupLayer");
    for (int s = 1; s <= maxItemCount; ++s) itemButton[s] = find("ItemButton_" + std::to_string(s));
    if (Node* n = find("ItemSetting").get()) itemSetting = n->Get<ItemSetting>();
    if (!itemSetting) LogError("game screen: the node \"ItemSetting\" has no ItemSetting");
}

void GameManager::OnDestroy() {
    // Clears the handle only while it still names this node. If a new game screen woke up before
    // the old one was destroyed, its handle survives.
    if (instance_ == nodeRef()) instance_ = {};
}

Node* GameManager::UI(std::string_view name) const {
    return GO ? (*GO)[name] : nullptr;
}

bool GameManager::Build(const std::string& resource, const NodeRef& layer) {
    Node* parent = layer.get();
    if (!parent) {
        LogError("game screen: no layer to build " + resource + " in");
        return false;
    }
    return Engine::Current()->templates().Instantiate(resource, parent) != nullptr;
}

Task GameManager::OnActiveLayout() {
    UserData::SetFlag("GameStart", true);

    if (Node* canvas = ScreenRoot(node())->FindDescendant("CanvasUI"))
        ObjectController::GetAllNodes(*canvas);
    else
        LogError("game screen: no node \"CanvasUI\"");
    GO = ObjectController::ObjectGO();
    ObjectController::HideDictionary();

    LoadAtlasSprites();
    if (!itemAtlasSprite || !itemAtlasSprite->Unchanged())
        itemAtlasSprite = std::make_unique<AtlasSprite>("Images/Item_Texture");

    for (int s = 1; s <= maxItemCount; ++s)
        if (Node* b = itemButton[s].get()) AddButtonEvent(*b, s);

    if (!UserData::GetFlag("TutorialFinish")) OpenPopupTutorial();

    FirstRoom();
    SetRoom();
    SetItemBagImage();

    // Never over the tutorial: a first-time player meets the game, not an ad. The count stays,
    // so the interstitial comes at the first entry after the tutorial is done.
    if (UserData::GetFlag("TutorialFinish") && UserData::GetInt("showHintCount") > 2) {
        AdController::ShowInterstitial();
        UserData::SetInt("showHintCount", 0);
    }
    AdController::HideRectangleBanner();
    AdController::HideCompanyBanner();
    co_await NextFrame();
}

void GameManager::FirstRoom() {
    bool keep = false;
    if (UserData::GetFlag("IsHint")) {
        UserData::SetFlag("IsHint", false);
        keep = true;
    } else if (UserData::GetFlag("GameOverContinue")) {
        UserData::SetFlag("GameOverContinue", false);
        keep = true;
    }
    // The room lives only in the process: a mark left by a process that was killed on the
    // hint screen finds no room to keep, and the game starts where every start does.
    const int now = UserData::nowRoomNumber;
    if (!keep || !IslandMap::Room(now)) UserData::nowRoomNumber = IslandMap::StartRoom();
}

void GameManager::SetRoom() {
    const int now = UserData::nowRoomNumber;
    Build(RoomTemplate(now), room);
    // The rooms the arrows and passages lead to next, kept ready.
    const IslandRoom* here = IslandMap::Room(now);
    if (!here) return;
    std::vector<int> next = {here->left, here->right, here->down};
    for (const IslandPassage& p : here->passages) next.push_back(p.room);
    for (size_t i = 0; i < next.size(); ++i)
        if (IslandMap::Room(next[i]) && next[i] != now &&
            std::find(next.begin(), next.begin() + i, next[i]) == next.begin() + i)
            DrawAhead(RoomTemplate(next[i]), room);
}

void GameManager::ChangeRoom(int _roomNumber) {
    DrawAhead(RoomTemplate(_roomNumber), room);
    BehindFade(nodeRef(), [_roomNumber](GameManager& gm) {
        RemoveChildren(gm.room);
        // Must be set before SetRoom, which reads it to choose the template.
        UserData::nowRoomNumber = _roomNumber;
        UserData::isAnimation = false;
        gm.SetRoom();
    });
}

void GameManager::ShowDetail(const std::string& _detailName) {
    DrawAhead(RoomFolder(UserData::nowRoomNumber) + "Detail_" + _detailName, detail);
    // The work runs later, when the screen is black, so the name is copied; a captured reference
    // could dangle by then.
    BehindFade(nodeRef(), [name = _detailName](GameManager& gm) {
        RemoveChildren(gm.detail);
        Build(RoomFolder(UserData::nowRoomNumber) + "Detail_" + name, gm.detail);
    });
}

// The close-up in the detail layer stays in place beneath this one until HideDetail2 builds it
// anew.
void GameManager::ShowDetailPop(const std::string& _detailName) {
    DrawAhead(RoomFolder(UserData::nowRoomNumber) + "Detail_" + _detailName, detail2);
    BehindFade(nodeRef(), [name = _detailName](GameManager& gm) {
        Build(RoomFolder(UserData::nowRoomNumber) + "Detail_" + name, gm.detail2);
    });
}

void GameManager::HideDetail() {
    DrawAhead(RoomTemplate(UserData::nowRoomNumber), room);
    BehindFade(nodeRef(), [](GameManager& gm) {
        RemoveChildren(gm.detail);
        RemoveChildren(gm.room);
        gm.SetRoom();  // built anew, so it shows what changed in the close-up
        UserData::isDetail = false;
    });
}

void GameManager::HideDetail2() {
    BehindFade(nodeRef(), [](GameManager& gm) {
        RemoveChildren(gm.detail2);
        // "Detail_Box(Clone)" → "Detail_Box": the template the open close-up came from.
        std::string name;
        if (Node* layer = gm.detail.get()) {
            for (Node* c : layer->children()) {
                // Nodes marked for destruction can still hang on the layer until the frame ends,
                // and their name would bring back the wrong close-up.
                if (c->IsDestroying()) continue;
                // Without a '(' find returns npos, and substr then keeps the whole name.
                name = c->name().substr(0, c->name().find('('));
                break;
            }
        }
        RemoveChildren(gm.detail);
        // The name already starts with "Detail_", so only the room's folder goes in front.
        if (!name.empty()) Build(RoomFolder(UserData::nowRoomNumber) + name, gm.detail);
        UserData::isDetail2 = false;
    });
}

void GameManager::SetArrow(std::string_view _arrow) {
    if (Node* a = UI("ArrowButton")) a->SetActive(true);
    // A close-up is left through its own close button, never by the arrows.
    const std::string_view code = UserData::isDetail ? "N" : _arrow;
    // An arrow into a room whose template is missing would strand the player there.
    const int now = UserData::nowRoomNumber;
    // An arrow that leads nowhere (0) is shown as the code says and does nothing.
    const auto leads = [](bool shown, int to) { return shown && (to == 0 || HasRoom(to)); };
    for (const ArrowRow& row : kArrows) {
        if (row.code != code) continue;
        if (Node* n = UI("LeftButton")) n->SetActive(leads(row.left, IslandMap::Left(now)));
        if (Node* n = UI("RightButton")) n->SetActive(leads(row.right, IslandMap::Right(now)));
        if (Node* n = UI("DownButton")) n->SetActive(leads(row.down, IslandMap::Down(now)));
        return;
    }
}

// ------------------------------------------------------------------ popup layer

void GameManager::OpenPopupTutorial() {
    // Without its template nothing would ever clear the mark, and the arrows would stay dead.
    if (Build("Prefabs/Popup/Popup_Tutorial1", popup)) UserData::showPopup = true;
}

void GameManager::HidePopup() {
    RemoveChildren(popup);
    // AcceptNavigation refuses clicks while this mark is set, so clearing it frees the arrows
    // again.
    UserData::showPopup = false;
}

// ------------------------------------------------------------------ buttons

bool GameManager::AcceptNavigation() {
    if (UserData::showPopup || isPushReload || UserData::isAnimation ||
        BlackOutController::isBlackOuting)
        return false;
    // Update releases this lock, so a quick second tap is ignored. It is taken even when the
    // handler then finds nowhere to go.
    isPushReload = true;
    Sound::PlaySE("tap", 1);
    return true;
}

void GameManager::OnClickLeftButton() {
    if (!AcceptNavigation()) return;
    const int next = IslandMap::Left(UserData::nowRoomNumber);
    if (!next) return;
    UserData::nowRoomNumber = next;
    ChangeRoom(next);
}

void GameManager::OnClickRightButton() {
    if (!AcceptNavigation()) return;
    const int next = IslandMap::Right(UserData::nowRoomNumber);
    if (!next) return;
    UserData::nowRoomNumber = next;
    ChangeRoom(next);
}

void GameManager::OnClickDownButton() {
    if (!AcceptNavigation()) return;
    if (UserData::isDetail && !UserData::isDetail2) {
        HideDetail();
        HidePopup();
    } else if (UserData::isDetail2) {
        HideDetail2();
    } else if (const int next = IslandMap::Down(UserData::nowRoomNumber)) {
        UserData::nowRoomNumber = next;
        ChangeRoom(next);
    }
}

void GameManager::OnClickHintButton() {
    if (!AcceptNavigation()) return;
    ChangeScene("HintScene");
}

// ------------------------------------------------------------------ every frame

void GameManager::Update() {
    if (isPushReload) {
        pastTime -= engine().deltaTime();
        // With 0.25 per frame, 0.7 goes to 0.45, 0.2 and -0.05, so the third frame unlocks and
        // refills the timer for the next click.
        if (pastTime < 0) {
            pastTime = kPushReloadTime;
            isPushReload = false;
        }
    }
    // Back from the background (the ad service sets the mark and counts the returns).
    if (UserData::GetFlag("pause")) {
        if (UserData::GetInt("PausedCount") > 2) {
            AdController::ShowInterstitial();
            UserData::SetInt("PausedCount", 0);
        }
        // Cleared whether or not an ad was shown, so one return is handled once.
        UserData::SetFlag("pause", false);
    }
}

void GameManager::Reset() {
    isPushReload = false;
    atlasSprites.clear();
    itemAtlasSprite.reset();
    instance_ = {};
}

}  // namespace star::game
