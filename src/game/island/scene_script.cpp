/*
 * Turns a script's hotspot rows and display rules into click handlers and visible nodes, and
 * carries out the steps behind them. Nodes must be registered and the game screen found before
 * wiring, because wiring looks names up in the node map and handlers call gameManager. A tap
 * passes through the wrappers built in WireHotspot to the row's action, and TakeItem or UseItem
 * then sets a flag from which the rules redraw. UseItem and Holding report through tap_ whether
 * the selected item fitted, and the wrapper judges that after the action returns.
 */
#include "game/island/scene_script.h"

#include <algorithm>

#include "engine/button.h"
#include "engine/engine.h"
#include "engine/log.h"
#include "game/foundation/user_data.h"
#include "game/input/click_event.h"
#include "game/sound/sound.h"

namespace star::game {

// ------------------------------------------------------------------ class-level node maps

NodeMap& SceneScript::roomGO() const {
    // typeid(*this) names the concrete script class, so instances of one class share an entry.
    // RegisterNodes replaces the pointer in it, so look the map up again after an activation
    // instead of keeping the reference.
    NodeMapPtr& map = classNodes_[std::type_index(typeid(*this))];
    if (!map) map = std::make_shared<NodeMap>();
    return *map;
}

void SceneScript::ResetClassState() {
    classNodes_.clear();
}

std::vector<std::string> SceneScript::NodeNames() {
    std::vector<std::string> names;
    for (const Hotspot& h : WiredHotspots())
        if (std::find(names.begin(), names.end(), h.node) == names.end()) names.push_back(h.node);
    // The search keeps first-seen order: hotspot nodes in row order, then the nodes that only
    // rules name.
    for (std::string& name : RuleNodes(Rules()))
        if (std::find(names.begin(), names.end(), name) == names.end())
            names.push_back(std::move(name));
    return names;
}

std::vector<std::pair<std::string, int>> SceneScript::Passages() {
    std::vector<std::pair<std::string, int>> passages;
    for (const Hotspot& h : WiredHotspots())
        if (h.kind == HotspotKind::Passage) passages.emplace_back(h.node, h.room);
    return passages;
}

std::optional<HotspotKind> SceneScript::KindOf(std::string_view node) {
    // With several rows on one node, the first row answers.
    for (const Hotspot& h : WiredHotspots())
        if (h.node == node) return h.kind;
    return std::nullopt;
}

// ------------------------------------------------------------------ hotspot rows

Hotspot SceneScript::Passage(std::string node, int room) {
    Hotspot h{.node = std::move(node), .kind = HotspotKind::Passage};
    h.room = room;
    return h;
}

Hotspot SceneScript::CloseUp(std::string node, std::string detail) {
    Hotspot h{.node = std::move(node), .kind = HotspotKind::CloseUp};
    h.detail = std::move(detail);
    return h;
}

Hotspot SceneScript::Close(std::string node, std::string reopen) {
    Hotspot h{.node = std::move(node), .kind = HotspotKind::Close};
    h.detail = std::move(reopen);
    return h;
}

// Take and Use differ only in how a table reads: both become TakeOrUse rows and get the same
// refusal handling.
Hotspot SceneScript::Take(std::string node, std::function<void()> step) {
    return TakeOrUse(std::move(node), std::move(step));
}

Hotspot SceneScript::Use(std::string node, std::function<void()> step) {
    return TakeOrUse(std::move(node), std::move(step));
}

Hotspot SceneScript::TakeOrUse(std::string node, std::function<void()> step) {
    return {.node = std::move(node), .kind = HotspotKind::TakeOrUse, .action = std::move(step)};
}

Hotspot SceneScript::Input(std::string node, std::function<void()> tap) {
    return {.node = std::move(node), .kind = HotspotKind::Input, .action = std::move(tap)};
}

Hotspot SceneScript::Other(std::string node, std::function<void()> method) {
    return {.node = std::move(node), .kind = HotspotKind::Other, .action = std::move(method)};
}

// ------------------------------------------------------------------ wiring

std::function<void()> SceneScript::HandlerOf(const Hotspot& h) {
    switch (h.kind) {
        case HotspotKind::Passage:
            // The room is copied into the handler because the row is only borrowed during wiring,
            // and a room's table is a temporary that is gone by the first tap.
            return [this, room = h.room] {
                UserData::nowRoomNumber = room;
                gameManager->ChangeRoom(room);
            };
        case HotspotKind::CloseUp:
            return [this, detail = h.detail] { gameManager->ShowDetail(detail); };
        case HotspotKind::Close:
            return [this, reopen = h.detail] {
                gameManager->HideDetail();
                if (!reopen.empty()) gameManager->ShowDetail(reopen);
            };
        case HotspotKind::TakeOrUse:
        case HotspotKind::Input:
        case HotspotKind::Other:
            break;
    }
    return h.action;
}

void SceneScript::WireHotspot(const Hotspot& h) {
    Node* target = roomGO()[h.node];
    if (!target) return;  // the map has already said which name is missing
    if (h.kind == HotspotKind::Passage && !GameManager::HasRoom(h.room)) {
        // A way into a room that is not there would strand the player; no rule shows it again.
        target->SetActive(false);
        // Remembered so that ChangeImagesByFlag can hide it again after the rules and
        // SetNodeActive can decline to show it.
        closedPassages_.push_back(h.node);
        return;
    }
    std::function<void()> handler = HandlerOf(h);
    if (!handler) {
        LogWarn("hotspot \"" + h.node + "\" of " + node().Path() + " has no action");
        return;
    }
    // Input rows are left out, so tap_ stays null in their handlers and a misfit in UseItem shakes
    // the slot at once. The target is held as a ref and looked up again afterwards, since the
    // action may have removed the node.
    if (h.kind == HotspotKind::TakeOrUse || h.kind == HotspotKind::Other)
        handler = [this, handler = std::move(handler), target = target->ref()] {
            TapOutcome outcome;
            // tap_ points at a local, so it must be null again before this handler returns; steps
            // run later from a tween then take the path outside a tap.
            tap_ = &outcome;
            handler();
            tap_ = nullptr;
            // Only an item that fitted nowhere in this tap is refused.
            if (outcome.refused && !outcome.used && gameManager)
                if (Node* t = target.get()) gameManager->RefuseSelected(*t);
        };
    if (h.guarded || !h.requiredFlag.empty()) {
        // This wrapper goes on last and so runs first: a blocked tap neither runs the action nor
        // refuses the item. Both tests are made at tap time, so a flag set later opens the hotspot
        // without wiring it again.
        handler = [handler = std::move(handler), guarded = h.guarded, flag = h.requiredFlag] {
            if (guarded && UserData::isAnimation) return;
            if (!flag.empty() && !UserData::GetFlag(flag)) return;
            handler();
        };
    }
    ClickEvent::SetOnClickEvent(*target, std::move(handler), h.chainClick, 0);
    // Drawn buttons among the hotspots (OK, close) darken while held, as every button does.
    if (h.node.starts_with("Button") && target->sprite() && !target->Get<PressTint>())
        target->Add<PressTint>();
}

void SceneScript::WireHotspots(const std::vector<Hotspot>& hotspots) {
    for (const Hotspot& h : hotspots) WireHotspot(h);
}

// ------------------------------------------------------------------ activation steps

void SceneScript::RegisterNodes() {
    ObjectController::GetAllNodes(node());
    classNodes_[std::type_index(typeid(*this))] = ObjectController::ObjectGO();
    ObjectController::HideDictionary();
}

bool SceneScript::FindGameManager() {
    gameManager = GameManager::Find();
    if (!gameManager) LogError(node().Path() + ": no game screen (node \"GameManager\")");
    return gameManager != nullptr;
}

// ------------------------------------------------------------------ display rules

void SceneScript::ChangeImagesByFlag() {
    // Rules() runs once per instance, so a value computed while building the table stays fixed;
    // what changes during play belongs in a rule's condition.
    if (!rules_) rules_ = Rules();
    ApplyRules(*rules_, roomGO());
    for (const std::string& name : closedPassages_) HideNode(name);
}

// ------------------------------------------------------------------ steps

bool SceneScript::TakeItem(int itemNumber, std::string_view flag, TakeOptions options) {
    // The flag stays unset when the bag is full, so rules that depend on it do not fire and the
    // item can be taken on a later tap.
    if (UserData::GetFlag("ItemMax")) {
        gameManager->IsItemMax();
        return false;
    }
    gameManager->GetItem(itemNumber, options.popup);
    UserData::SetFlag(flag, true);
    Sound::PlaySE("item_get", 1);
    if (options.refresh) ChangeImagesByFlag();
    return true;
}

bool SceneScript::UseItem(int requiredItem, std::string_view flag, std::string_view sound,
                          UseOptions options) {
    if (UserData::selectedItem != requiredItem) {
        // Inside a tap the refusal waits for the tap's end: another rule may still fit.
        if (UserData::selectedItem != 0 && tap_)
            tap_->refused = true;
        else if (UserData::selectedItem != 0 && gameManager)
            gameManager->ShakeSelectedSlot();
        return false;
    }
    if (tap_) tap_->used = true;
    if (gameManager) gameManager->StopSlotShake();
    if (options.consume) gameManager->UseItem(false);
    // The flag must be set before the redraw, because the rules read it.
    UserData::SetFlag(flag, true);
    if (!sound.empty()) Sound::PlaySE(std::string(sound), 1);
    if (options.refresh) ChangeImagesByFlag();
    return true;
}

bool SceneScript::Holding(int item) {
    const bool holding = UserData::selectedItem == item;
    // The conditional picks which field to mark, and with nothing selected neither changes. On the
    // star stand with item 36 selected, Holding(35) marks refused and Holding(36) marks used, so
    // the item is not refused; with item 20 all three checks mark refused and the tap ends in a
    // refusal.
    if (tap_) (holding ? tap_->used : tap_->refused) |= UserData::selectedItem != 0;
    return holding;
}

TweenService& SceneScript::Tweens() const {
    return engine().tweens();
}

void SceneScript::SetNodeActive(std::string_view name, bool active) const {
    // A passage into a room without a template stays hidden, whatever an animation shows.
    if (active &&
        std::find(closedPassages_.begin(), closedPassages_.end(), name) != closedPassages_.end())
        return;
    if (Node* n = Go(name)) n->SetActive(active);
}

Sequence SceneScript::PlayAnimation(Animation a) {
    Sequence seq = Tweens().NewSequence(nodeRef());
    // blocking is copied and onStart moved out here, before the rest of the animation moves into
    // the completion callback. onStart runs before isAnimation is raised.
    seq.OnStart([blocking = a.blocking, onStart = std::move(a.onStart)] {
        if (onStart) onStart();
        if (blocking) UserData::isAnimation = true;
    });
    // The order matters: the end flag is set before the redraw so the rules see it, and onComplete
    // comes last because it may change the screen.
    seq.OnComplete([this, a = std::move(a)] {
        if (a.blocking) UserData::isAnimation = false;
        if (!a.endFlag.empty()) UserData::SetFlag(a.endFlag, true);
        if (a.refresh) ChangeImagesByFlag();
        if (!a.arrowCode.empty()) gameManager->SetArrow(a.arrowCode);
        if (a.onComplete) a.onComplete();
    });
    return seq;
}

}  // namespace star::game
