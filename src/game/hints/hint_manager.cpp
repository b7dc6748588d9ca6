/*
 * Runs the hint screen, from collecting its nodes to paying out a video's reward. Activation fills
 * GO, the sprites and the hint texts' component, and the button handlers then switch panels and
 * fill them for the stage that showHintNumber() works out at that moment. A locked button only
 * notes its wish in `buttonName` and opens the video popup; Update later sees
 * AdController::watchMovie and MovieFinishAction stores the unlock in UserData under a key with
 * the stage number.
 */
#include "game/hints/hint_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/engine.h"
#include "engine/log.h"
#include "engine/template.h"
#include "game/ads/ad_controller.h"
#include "game/foundation/black_out_controller.h"
#include "game/foundation/initializer.h"
#include "game/foundation/user_data.h"
#include "game/hints/hint_places.h"
#include "game/hints/hint_stage.h"
#include "game/sound/sound.h"
#include "services/services.h"

namespace star::game {
namespace {

// ShowOnly switches exactly these nodes; a name that is not listed here would hide all four.
constexpr std::array<std::string_view, 4> kPanels{"HintMenu", "HintFirst", "HintSecond", "Answer"};

// Stages whose answer is a picture under the text.
constexpr std::array<int, 4> kPictureAnswers{4, 9, 12, 13};

// The layout is drawn with Japanese labels; every other language reads these.
constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kEnglishLabels{{
    {"TitleText", "Hints"},
    {"LabelHintFirst", "Hint 1"},
    {"LabelHintSecond", "Hint 2"},
    {"LabelAnswer", "Answer"},
    {"LabelTutorial", "How to play"},
    {"HeadingFirst", "Hint 1"},
    {"HeadingSecond", "Hint 2"},
    {"HeadingAnswer", "Answer"},
    {"LabelMenuFirst", "Back to menu"},
    {"LabelMenuSecond", "Back to menu"},
    {"LabelMenuAnswer", "Back to menu"},
}};

// The name serves as both event and parameter: the second hint of stage 7 is sent as "HintSecond"
// with "HintSecond" = 7.
void RecordPanelEvent(const char* name, int hintId) {
    Services::Of(*Engine::Current()).analytics().Event(name, {{name, hintId}});
}

}  // namespace

std::string HintManager::SecondHintKey(int hintId) {
    return UserData::Key("HintSecondOpen_", hintId);
}
std::string HintManager::AnswerKey(int hintId) {
    return UserData::Key("AnswerOpen_", hintId);
}

int HintManager::showHintNumber() {
    return HintStage::FromProgress();
}

Task HintManager::OnActiveLayout() {
    // Climbs to the top of the tree, so that "Canvas" is found wherever this node hangs in it.
    Node* root = &node();
    while (root->parent()) root = root->parent();
    if (Node* canvas = root->FindDescendant("Canvas"))
        ObjectController::GetAllNodes(*canvas);
    else
        LogError("hint screen: no node \"Canvas\"");
    // Must be taken before HideDictionary below; every GONode lookup goes through this pointer.
    GO = ObjectController::ObjectGO();
    // Popups opened here start a map of their own and leave the screen's registry alone.
    ObjectController::HideDictionary();

    UserData::SetFlag("IsHint", true);
    atlasSprite = AtlasSprite("Images/GameUI_Texture");
    overseaAtlasSprite = AtlasSprite("Images/GameUI_Texture_Oversea");
    UserData::CountUp("showHintCount");

    if (Node* n = GONode("HintSetting")) hintSetting = n->Get<HintSetting>();
    if (!hintSetting) LogError("hint screen: the node \"HintSetting\" has no HintSetting");
    if (Node* n = GONode(popupName)) popup = n->ref();

    if (!Initializer::IsJapanese()) {
        // Replaces the set loaded above before SetImageOverseas takes its picture from it.
        overseaAtlasSprite = AtlasSprite("Images/Overseas/GameUI_Texture_Oversea");
        SetImageOverseas();
        SetTextOverseas();
    }
    // Comes after the nodes, sprites and hintSetting are in place, because it uses all three.
    SetHintMenu();
    AdController::HideCompanyBanner();

    // A network that cannot show a video says so on this screen.
    AdController::onNoVideo = [self = nodeRef()] {
        // The callback holds a node reference instead of `this`, so a call after the node is gone
        // does nothing.
        if (Node* n = self.get())
            if (auto* manager = n->Get<HintManager>()) manager->OpenPopupNoMovie();
    };
    // Set only now, so Update cannot handle a reward while the nodes are still being collected.
    activated_ = true;
    co_await NextFrame();
}

void HintManager::Update() {
    if (activated_ && AdController::watchMovie) MovieFinishAction();
}

void HintManager::OnDisable() {
    // A screen that never finished activating has not set the callback and leaves it alone.
    if (activated_) AdController::onNoVideo = nullptr;
    activated_ = false;
}

// --- buttons ---------------------------------------------------------------------------------

void HintManager::ShowHintMenu() {
    Sound::PlaySE("tap", 1);
    ShowOnly("HintMenu");
    SetHintMenu();
}

void HintManager::ShowHintFirst() {
    Sound::PlaySE("tap", 1);
    ShowOnly("HintFirst");
    SetHintFirst();
}

void HintManager::ShowHintSecond() {
    if (UserData::GetFlag(SecondHintKey(showHintNumber()))) {
        Sound::PlaySE("tap", 1);
        ShowOnly("HintSecond");
        SetHintSecond();
    } else {
        // Has to be set for MovieFinishAction, which has no other way to tell which unlock the
        // video was for.
        buttonName = "Hint";
        OpenPopupShowMovie();
    }
}

void HintManager::ShowAnswer() {
    const int id = showHintNumber();
    // Three cases: answer open, show it; only the second hint open, offer a video; neither, do
    // nothing.
    if (UserData::GetFlag(AnswerKey(id))) {
        Sound::PlaySE("tap", 1);
        ShowOnly("Answer");
        SetAnswer();
    } else if (UserData::GetFlag(SecondHintKey(id))) {
        buttonName = "Answer";
        OpenPopupShowMovie();
    }
    // The answer stays shut, silently, until the second hint is open.
}

void HintManager::OnClickButtonBack() {
    // A second tap during the fade would load the game screen twice.
    if (BlackOutController::isBlackOuting) {
        LogWarn("ブラックアウト中のタップ防止");
        return;
    }
    Sound::PlaySE("tap", 1);
    ChangeScene("GameScene");
}

void HintManager::OpenPopupTutorial() {
    OpenPopup("Prefabs/Popup/Popup_Tutorial1", {0, 0, 0});
    AdController::HideRectangleBanner();
}

// --- menu and panels -------------------------------------------------------------------------

void HintManager::SetHintMenu() {
    const int id = showHintNumber();
    if (hintSetting) hintData = hintSetting->GetHintData(id);
    // The keys carry the stage number, so an unlock made in stage 7 does not open anything in
    // stage 8.
    SetLockState("ButtonHintSecond", "KeyHint", UserData::GetFlag(SecondHintKey(id)));
    SetLockState("ButtonAnswer", "KeyAnswer", UserData::GetFlag(AnswerKey(id)));
    AdController::ShowRectangleBanner();
}

void HintManager::SetHintFirst() {
    const int id = showHintNumber();
    if (hintSetting) hintData = hintSetting->GetHintData(id);
    // The first hint leads with where to go: the stages follow the story, not the room.
    const std::string lead = HintPlaces::Lead(id, Initializer::IsJapanese());
    // Stage 6 reads "Go to: the pond", then the hint on the next line. The test for an empty lead
    // avoids a blank first line.
    FillText("TextFirst", lead.empty() ? hintData.hintFirst : lead + "\n" + hintData.hintFirst);
    AdController::HideRectangleBanner();
    RecordPanelEvent("HintFirst", id);
}

void HintManager::SetHintSecond() {
    const int id = showHintNumber();
    if (hintSetting) hintData = hintSetting->GetHintData(id);
    FillText("TextSecond", hintData.hintSecond);
    AdController::HideRectangleBanner();
    RecordPanelEvent("HintSecond", id);
}

void HintManager::SetAnswer() {
    const int id = showHintNumber();
    if (hintSetting) hintData = hintSetting->GetHintData(id);
    FillText("TextAnswer", hintData.answer);
    AdController::HideRectangleBanner();
    RecordPanelEvent("Answer", id);
    // The other stages return here and leave the "Image" node as it is; stage 9 goes on to load
    // "HintImage9".
    if (std::find(kPictureAnswers.begin(), kPictureAnswers.end(), id) == kPictureAnswers.end())
        return;
    if (Node* image = GONode("Image")) {
        image->SetSprite(atlasSprite.GetSprite("HintImage" + std::to_string(id)));
        image->SetActive(true);
    }
}

// Fills the unlocked panel's text but does not call ShowOnly, so the panel in view stays. With an
// empty `buttonName` nothing is unlocked and the reward is just cleared.
void HintManager::MovieFinishAction() {
    const int id = showHintNumber();
    if (buttonName == "Hint") {
        UserData::SetFlag(SecondHintKey(id), true);
        SetHintSecond();
    } else if (buttonName == "Answer") {
        UserData::SetFlag(AnswerKey(id), true);
        SetAnswer();
    }
    // Runs after the panel is filled: it redraws the locks from the flag just stored and brings
    // back the rectangle banner that SetHintSecond or SetAnswer hid.
    SetHintMenu();
    // Update tests this every frame; left true, it would repeat the whole action on the next one.
    AdController::watchMovie = false;
}

// --- popups ----------------------------------------------------------------------------------

void HintManager::OpenPopupShowMovie() {
    OpenPopup("Prefabs/Popup/Popup_ShowMovie", {0, 170, 0});
}

void HintManager::OpenPopupNoMovie() {
    OpenPopup("Prefabs/Popup/Popup_NoMovie", {0, 170, 0});
}

void HintManager::OpenPopup(const std::string& resource, Vec3 layerPosition) {
    // Null when activation found no node called `popupName`, or when that node is gone.
    Node* layer = popup.get();
    if (!layer) {
        LogError("hint screen: no popup layer for " + resource);
        return;
    }
    engine().templates().Instantiate(resource, layer);
    // Moves the node "Popup" from the registry, not the new instance. Each opening sets the
    // position again, so the tutorial's 0 undoes the 170 left by a video popup.
    if (Node* moved = GONode("Popup")) moved->SetPosition(layerPosition);
}

// --- language --------------------------------------------------------------------------------

void HintManager::SetImageOverseas() {
    Node* description = GONode("Description");
    if (!description) return;
    SpriteRef sprite = overseaAtlasSprite.GetSprite("HintText");
    // The size is read before the sprite is moved into the node. Without a sprite the node keeps
    // its size.
    if (sprite) description->SetSize(sprite->size);
    description->SetSprite(std::move(sprite));
}

void HintManager::SetTextOverseas() {
    for (const auto& [name, english] : kEnglishLabels)
        if (Node* label = GONode(name)) label->SetTextValue(std::string(english));
}

// --- helpers ---------------------------------------------------------------------------------

Node* HintManager::GONode(std::string_view name) const {
    // Null until activation has set GO; the callers test the result, so an absent node is passed
    // over.
    return GO ? (*GO)[name] : nullptr;
}

void HintManager::ShowOnly(std::string_view panel) {
    for (std::string_view p : kPanels)
        if (Node* n = GONode(p)) n->SetActive(p == panel);
}

void HintManager::SetLockState(std::string_view button, std::string_view key, bool open) {
    Node* b = GONode(button);
    Node* k = GONode(key);
    if (open) {
        if (b) b->SetSprite(atlasSprite.GetSprite("HintMenuBaseAfter"));
        if (k) k->SetActive(false);
    } else {
        // The key keeps whatever the layout shows; only its picture is set.
        if (b) b->SetSprite(atlasSprite.GetSprite("HintMenuBaseBefore"));
        if (k) k->SetSprite(atlasSprite.GetSprite("HintMenuKeyBefore"));
    }
}

void HintManager::FillText(std::string_view textNode, const std::string& text) {
    if (Node* n = GONode(textNode)) n->SetTextValue(text);
}

}  // namespace star::game
