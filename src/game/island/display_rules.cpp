/*
 * Turns stored progress into what a screen shows: a table of rows is walked in order, and each row
 * whose condition holds changes its named nodes. Conditions are closures that read UserData when
 * called, so the same table gives a new result once a flag or counter changes. The chained row
 * calls only append changes as data, and no node is touched until the row is applied.
 */
#include "game/island/display_rules.h"

#include <algorithm>

#include "engine/log.h"
#include "game/foundation/object_controller.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"

namespace star::game {

// ------------------------------------------------------------------ Condition

Condition::Condition(const char* flag) : Condition(std::string(flag)) {}

// The closure keeps its own copy of the name, so the condition can outlive the caller's string.
Condition::Condition(std::string flag)
    : test_([flag = std::move(flag)] { return UserData::GetFlag(flag); }) {}

// Both operands are built before this runs, but `b` is tested only if `a` holds.
Condition operator&&(Condition a, Condition b) {
    return Condition([a = std::move(a), b = std::move(b)] { return a() && b(); });
}

Condition operator||(Condition a, Condition b) {
    return Condition([a = std::move(a), b = std::move(b)] { return a() || b(); });
}

// An empty condition counts as false, so its negation holds.
Condition operator!(Condition a) {
    return Condition([a = std::move(a)] { return !a(); });
}

// ------------------------------------------------------------------ Counter

int Counter::value() const {
    return UserData::GetInt(key);
}

namespace {
// Captures the key, not the number: `Counter("BeetleUseCount") >= 1` built at 0 starts to hold
// once 1 is stored.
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

// ------------------------------------------------------------------ Change

void Change::ApplyTo(Node& n) const {
    // There is no default case, so a new Kind without a case here would change nothing.
    switch (kind) {
        case Kind::Show:
            n.SetActive(true);
            return;
        case Kind::Hide:
            n.SetActive(false);
            return;
        case Kind::Place:
            n.SetPosition(vector);
            return;
        case Kind::Scale:
            n.SetScale(vector);
            return;
        case Kind::Colour:
            n.SetColor(colour);
            return;
        case Kind::Sprite:
            GameManager::SetPicture(n, sprite);
            return;
    }
}

// ------------------------------------------------------------------ DisplayRule

void DisplayRule::AddActive(std::string node, bool active) {
    changes_.push_back(
        {.node = std::move(node), .kind = active ? Change::Kind::Show : Change::Kind::Hide});
}

DisplayRule& DisplayRule::Sprite(std::string node, std::string setAndName) {
    changes_.push_back(
        {.node = std::move(node), .kind = Change::Kind::Sprite, .sprite = std::move(setAndName)});
    return *this;
}

DisplayRule& DisplayRule::Place(std::string node, Vec3 position) {
    changes_.push_back({.node = std::move(node), .kind = Change::Kind::Place, .vector = position});
    return *this;
}

DisplayRule& DisplayRule::Scale(std::string node, Vec3 scale) {
    changes_.push_back({.node = std::move(node), .kind = Change::Kind::Scale, .vector = scale});
    return *this;
}

DisplayRule& DisplayRule::Colour(std::string node, Color colour) {
    changes_.push_back({.node = std::move(node), .kind = Change::Kind::Colour, .colour = colour});
    return *this;
}

DisplayRule& DisplayRule::Stop() {
    stops_ = true;
    // Drops the condition of an earlier StopUnless, which could otherwise still let the table go
    // on.
    goOn_.reset();
    return *this;
}

DisplayRule& DisplayRule::StopUnless(Condition goOn) {
    stops_ = true;
    goOn_ = std::move(goOn);
    return *this;
}

// A name with no node in the map is skipped, yet the row still counts as applied and can stop the
// table.
bool DisplayRule::Apply(const NodeMap& nodes) const {
    if (!when_()) return false;
    for (const Change& change : changes_)
        if (Node* n = nodes[change.node]) change.ApplyTo(*n);
    return true;
}

bool DisplayRule::ApplyAndContinue(const NodeMap& nodes) const {
    if (!Apply(nodes)) return true;
    // With `When("GetItemBeetle1").StopUnless("UseItemHoney")`, the beetle flag alone ends the
    // table, while both flags let it continue. `goOn_` is tested after the row's changes are made.
    return !stops_ || (goOn_ && (*goOn_)());
}

void ApplyRules(const DisplayRules& rules, const NodeMap& nodes) {
    for (const DisplayRule& rule : rules)
        if (!rule.ApplyAndContinue(nodes)) return;
}

// No condition is tested, so rows behind a stop are listed too. The linear search keeps first-use
// order.
std::vector<std::string> RuleNodes(const DisplayRules& rules) {
    std::vector<std::string> names;
    for (const DisplayRule& rule : rules)
        for (const Change& change : rule.changes())
            if (std::find(names.begin(), names.end(), change.node) == names.end())
                names.push_back(change.node);
    return names;
}

}  // namespace star::game
