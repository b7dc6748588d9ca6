// hint_manager.h — the hint screen: three hints for the stage the player is in.
//
// Index
//   HintManager  script of "HintScene": the menu (first hint free; second hint and answer each
//                unlocked once per stage by a rewarded video), the three text panels, the
//                answer pictures of stages 4, 9, 12 and 13, the tutorial, the way back
//
// A video's reward reaches the screen only through AdController::watchMovie, which the screen
// polls every frame once it is active; `buttonName` remembers what the player asked for.
#pragma once

#include <string>

#include "engine/node.h"
#include "game/foundation/atlas_sprite.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"
#include "game/hints/hint_setting.h"

namespace star::game {

class HintManager : public LayoutController {
  public:
    // --- the screen's nodes and sprite sets (filled at activation) ---
    NodeMapPtr GO;
    AtlasSprite atlasSprite;         // "Images/GameUI_Texture": menu buttons, answer pictures
    AtlasSprite overseaAtlasSprite;  // the description graphic in the device's language
    HintSettingBase hintData;
    HintSetting* hintSetting = nullptr;
    // What the player last asked a video for: "Hint" (second hint) or "Answer".
    std::string buttonName;
    // Template field "popup": the node popups are placed under.
    std::string popupName = "Popup";
    NodeRef popup;

    // --- the buttons (bound in the screen's template) ---
    void ShowHintMenu();
    void ShowHintFirst();
    void ShowHintSecond();
    void ShowAnswer();
    void OnClickButtonBack();
    void OpenPopupTutorial();

    // --- the rest of the screen's work ---
    // The stage, 1–22, worked out afresh from the progress flags.
    static int showHintNumber();
    void SetHintMenu();
    void SetHintFirst();
    void SetHintSecond();
    void SetAnswer();
    void OpenPopupShowMovie();
    void OpenPopupNoMovie();
    // Applies a granted reward to what `buttonName` asked for, then refreshes the menu.
    void MovieFinishAction();
    void SetImageOverseas();
    // The menu's and panels' labels in English (the layout carries the Japanese ones).
    void SetTextOverseas();

    // Saved keys of a stage's unlocks: "HintSecondOpen_7", "AnswerOpen_12".
    static std::string SecondHintKey(int hintId);
    static std::string AnswerKey(int hintId);

    Task OnActiveLayout() override;
    void Update() override;
    void OnDisable() override;

  private:
    Node* GONode(std::string_view name) const;
    // Shows exactly one of the menu and the three panels.
    void ShowOnly(std::string_view panel);
    void SetLockState(std::string_view button, std::string_view key, bool open);
    void OpenPopup(const std::string& resource, Vec3 layerPosition);
    void FillText(std::string_view textNode, const std::string& text);

    bool activated_ = false;
};

}  // namespace star::game
