#include "game/island/display_rules.h"

#include "engine/log.h"
#include "game/foundation/object_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"

namespace star::game {

// ------------------------------------------------------------------ Condition

Condition::Condition(const char* flag) : Condition(std::string(flag)) {}

Condition::Condition(std::string flag)
    : test_([flag = std::move(flag)] { return UserData::GetFlag(flag); }) {}

Condition operator&&(Condition a, Condition b) {
    return Condition([a = std::move(a), b = std::move(b)] { return a() && b(); });
}

Condition operator||(Condition a, Condition b) {
    return Condition([a = std::move(a), b = std::move(b)] { return a() || b(); });
}

Condition operator!(Condition a) {
    return Condition([a = std::move(a)] { return !a(); });
}

// ------------------------------------------------------------------ Counter

int Counter::value() const {
    return UserData::GetInt(key);
}

namespace {
template <class Compare>
Condition Compared(Counter c, int v, Compare compare) {
    return Condition([c = std::move(c), v, compare] { return compare(c.value(), v); });
}
}  // namespace

Condition operator==(Counter c, int v) {
    return Compared(std::move(c), v, std::equal_to<>{});
}
Condition operator!=(Counter c, int v) {
    return Compared(std::move(c), v, std::not_equal_to<>{});
}
Condition operator>=(Counter c, int v) {
    return Compared(std::move(c), v, std::greater_equal<>{});
}
Condition operator>(Counter c, int v) {
    return Compared(std::move(c), v, std::greater<>{});
}
Condition operator<=(Counter c, int v) {
    return Compared(std::move(c), v, std::less_equal<>{});
}
Condition operator<(Counter c, int v) {
    return Compared(std::move(c), v, std::less<>{});
}

// ------------------------------------------------------------------ DisplayRule

void DisplayRule::Add(std::string node, std::function<void(Node&)> change) {
    effects_.push_back([node = std::move(node), change = std::move(change)](const NodeMap& nodes) {
        if (Node* n = nodes[node]) change(*n);
    });
}

void DisplayRule::AddActive(std::string node, bool active) {
    Add(std::move(node), [active](Node& n) { n.SetActive(active); });
}

DisplayRule& DisplayRule::Sprite(std::string node, int atlas, std::string spriteName) {
    Add(std::move(node), [atlas, spriteName = std::move(spriteName)](Node& n) {
        AtlasSprite* set = GameManager::Atlas(atlas);
        if (!set) {
            LogWarn("sprite set " + std::to_string(atlas) + " is not loaded: " + spriteName);
            return;
        }
        n.SetSprite(set->GetSprite(spriteName));
    });
    return *this;
}

DisplayRule& DisplayRule::Place(std::string node, Vec3 position) {
    Add(std::move(node), [position](Node& n) { n.SetPosition(position); });
    return *this;
}

DisplayRule& DisplayRule::Scale(std::string node, Vec3 scale) {
    Add(std::move(node), [scale](Node& n) { n.SetScale(scale); });
    return *this;
}

DisplayRule& DisplayRule::Colour(std::string node, Color colour) {
    Add(std::move(node), [colour](Node& n) { n.SetColor(colour); });
    return *this;
}

bool DisplayRule::Apply(const NodeMap& nodes) const {
    if (!when_()) return false;
    for (const Effect& effect : effects_) effect(nodes);
    return true;
}

void ApplyRules(const DisplayRules& rules, const NodeMap& nodes) {
    for (const DisplayRule& rule : rules) rule.Apply(nodes);
}

}  // namespace star::game
