// scene_script.h — what every room, close-up and puzzle script of the island shares.
//
// Index
//   TakeOptions  variants of the take-item step (without the item popup, without the redraw)
//   UseOptions   variants of the use-item step (the item stays for a later use, no redraw)
//   Animation    a scripted animation: what its start and end do around its tweens
//   SceneScript  the class-level node map, the game screen, hotspot wiring, display rules,
//                the take-item and use-item steps and scripted animations; the node names
//                and passages it uses, read back for the template test
//
// A passage into a room whose template is missing is hidden (and logged) when wired, and
// stays hidden whatever a rule or ShowNode says, so no player walks into an empty room.
//
// The activations themselves are RoomScript (room_script.h), DetailScript (detail_script.h)
// and PuzzleScript (puzzle_script.h). A script lists its hotspots and display rules; the base
// wires the one and applies the other at every activation and after every take and use:
//
//   std::vector<Hotspot> Hotspots() override {
//       return {Passage("Arrow").Guarded(),  // a room's passage leads where the island map says
//               Take("JellyfishShine", [this] { GetItemCrystal(); })};
//   }
//   DisplayRules Rules() override { return {When("GetItemCrystal").Hide("JellyfishShine")}; }
//   void GetItemCrystal() { TakeItem(27, "GetItemCrystal"); }
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/tween.h"
#include "game/foundation/layout_controller.h"
#include "game/foundation/object_controller.h"
#include "game/game/game_manager.h"
#include "game/island/display_rules.h"
#include "game/island/hotspot.h"

namespace star::game {

struct TakeOptions {
    bool popup = true;    // GetItem(n, true): the item popup opens
    bool refresh = true;  // ChangeImagesByFlag afterwards
};

struct UseOptions {
    bool consume = true;  // false: the item stays in the bag, still selected (a later use)
    bool refresh = true;  // false: the caller follows with an animation or its own redraw
};

struct Animation {
    bool blocking = true;                // UserData.isAnimation is true while it runs
    std::function<void()> onStart{};     // preparations (hide a hotspot, SetArrow("N"))
    std::string endFlag{};               // set on completion ("MoleAnimationEnd")
    bool refresh = false;                // ChangeImagesByFlag on completion
    std::string arrowCode{};             // SetArrow on completion, when not empty
    std::function<void()> onComplete{};  // anything after that (a screen change)
};

class SceneScript : public LayoutController {
  public:
    // The game screen script, found on the node "GameManager" at every activation.
    GameManager* gameManager = nullptr;

    // The display rules, in order. Scripts with rules that a table cannot say override this.
    virtual void ChangeImagesByFlag();

    // The nodes of this class's last activation (class-level, like every room's roomGO).
    NodeMap& roomGO() const;
    // Forgets every class's node map (a fresh process).
    static void ResetClassState();

    // Every node name the script's hotspots and display rules use, each once. Rules a script
    // writes as code (an overridden ChangeImagesByFlag) are not in it.
    std::vector<std::string> NodeNames();
    // Its passages: the node and the room it leads to.
    std::vector<std::pair<std::string, int>> Passages();
    // The kind of the row wired on `node`, if any (the explorer skips selected items on the
    // kinds that never read the selection).
    std::optional<HotspotKind> KindOf(std::string_view node);

  protected:
    // --- what a script declares ---
    virtual std::vector<Hotspot> Hotspots() { return {}; }
    // Every row the activation wires (a close-up adds its close button).
    virtual std::vector<Hotspot> WiredHotspots() { return Hotspots(); }
    virtual DisplayRules Rules() { return {}; }
    // Room-specific additions of the activation: before the hotspots are wired (reading a
    // counter, setting a visit flag) and after the display rules (starting an animation).
    virtual void BeforeHotspots() {}
    virtual void AfterDisplayRules() {}

    // --- hotspot rows ---
    // A room script writes Passage(node) and the island map gives the room (room_script.h).
    static Hotspot Passage(std::string node, int room);
    static Hotspot CloseUp(std::string node, std::string detail);
    // HideDetail, then ShowDetail(`reopen`) when it is not empty.
    static Hotspot Close(std::string node, std::string reopen = {});
    static Hotspot Take(std::string node, std::function<void()> step);
    static Hotspot Use(std::string node, std::function<void()> step);
    static Hotspot TakeOrUse(std::string node, std::function<void()> step);
    static Hotspot Input(std::string node, std::function<void()> tap);
    static Hotspot Other(std::string node, std::function<void()> method);

    // --- display rule rows ---
    static DisplayRule When(Condition condition) { return DisplayRule(std::move(condition)); }
    static Condition Flag(std::string name) { return Condition(std::move(name)); }

    // --- the standard steps ---
    // Take-item step: with "ItemMax" set the bag-full popup and nothing else (false);
    // otherwise item into the bag, `flag` set, "item_get", redraw (true).
    bool TakeItem(int itemNumber, std::string_view flag, TakeOptions options = {});
    // Use-item step: nothing at all unless `requiredItem` is selected (false; another selected
    // item is refused once the tap's rules all failed: GameManager::RefuseSelected); otherwise
    // the item leaves the bag, `flag` is set, `sound` plays (none when empty), redraw (true).
    bool UseItem(int requiredItem, std::string_view flag, std::string_view sound,
                 UseOptions options = {});
    // For a use a script decides itself: whether `item` is the selected one. Another selected
    // item is refused as UseItem refuses it, once the tap's rules all failed.
    bool Holding(int item);
    // A sequence owned by this script's node; append its tweens in the same frame.
    Sequence PlayAnimation(Animation animation);

    // --- helpers for handlers ---
    // A node of this class's map, looked up now; nullptr (and a warning) when missing.
    Node* Go(std::string_view name) const { return roomGO()[name]; }
    void ShowNode(std::string_view name) const { SetNodeActive(name, true); }
    void HideNode(std::string_view name) const { SetNodeActive(name, false); }
    TweenService& Tweens() const;

    // --- activation steps shared by rooms and close-ups ---
    void RegisterNodes();    // every node below this one becomes roomGO; a new registry map
    bool FindGameManager();  // false (and a log line) outside the game screen
    void WireHotspots(const std::vector<Hotspot>& hotspots);
    void WireHotspot(const Hotspot& hotspot);

  private:
    std::function<void()> HandlerOf(const Hotspot& hotspot);
    void SetNodeActive(std::string_view name, bool active) const;

    // What the use-item steps of the tap being handled found: a selected item that did not
    // fit, and one that did.
    struct TapOutcome {
        bool refused = false;
        bool used = false;
    };
    TapOutcome* tap_ = nullptr;  // set only while a hotspot's handler runs

    std::optional<DisplayRules> rules_;        // built once per instance, on first use
    std::vector<std::string> closedPassages_;  // passages into rooms without a template
    static inline std::unordered_map<std::type_index, NodeMapPtr> classNodes_;
};

}  // namespace star::game
