// display_rules.h — the display rules of a room or close-up: which nodes a stored state shows.
//
// Index
//   Condition    a test a rule makes: a progress flag (a string converts to one), a stored
//                counter compared with a number, any predicate; combined with && || !
//   Counter      a stored integer to compare: Counter("BeetleUseCount") >= 1
//   DisplayRule  one row: a condition and the node changes it makes when it holds
//   ApplyRules   runs the rows in order over a node map
//
// Scripts write rows with SceneScript::When and SceneScript::Flag (scene_script.h):
//
// A rule only ever changes the nodes it names; nodes it does not name keep the state of the
// freshly built template. Rules never undo each other: when two name one node, the later wins.
//
//   When("UseItemNecklace").Hide("TurtleFukidashi").Show("TurtleShine")
//   When(Counter("BeetleUseCount") == 2).Hide("Steam").Show("RaccoonDogShine")
//   When(Flag("UseItemGear") && "UseItemSpring").Show("Mussel")
//   When("UseItemLantern_ShipHole").Hide("HoleCollider").Colour("Cheese", Color::White())
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math.h"
#include "engine/node.h"

namespace star::game {

class NodeMap;

// A test over the stored state (or anything else) made when the rules run.
class Condition {
  public:
    // The progress flag `flag` is set.
    Condition(const char* flag);  // NOLINT: a flag name reads as its condition
    Condition(std::string flag);  // NOLINT
    explicit Condition(std::function<bool()> test) : test_(std::move(test)) {}

    bool operator()() const { return test_ && test_(); }

    friend Condition operator&&(Condition a, Condition b);
    friend Condition operator||(Condition a, Condition b);
    friend Condition operator!(Condition a);

  private:
    std::function<bool()> test_;
};

// A stored integer, read when the rule runs; 0 when nothing was stored.
struct Counter {
    std::string key;
    explicit Counter(std::string k) : key(std::move(k)) {}
    int value() const;

    friend Condition operator==(Counter c, int v);
    friend Condition operator!=(Counter c, int v);
    friend Condition operator>=(Counter c, int v);
    friend Condition operator>(Counter c, int v);
    friend Condition operator<=(Counter c, int v);
    friend Condition operator<(Counter c, int v);
};

// One row of a display table.
class DisplayRule {
  public:
    explicit DisplayRule(Condition when) : when_(std::move(when)) {}

    template <class... Names>
    DisplayRule& Show(Names&&... names) {
        (AddActive(std::string(std::forward<Names>(names)), true), ...);
        return *this;
    }
    template <class... Names>
    DisplayRule& Hide(Names&&... names) {
        (AddActive(std::string(std::forward<Names>(names)), false), ...);
        return *this;
    }
    // The node's sprite, by name from the game screen's sprite set `atlas` (0..6).
    DisplayRule& Sprite(std::string node, int atlas, std::string spriteName);
    // Local position, scale, colour (multiplied into its sprite).
    DisplayRule& Place(std::string node, Vec3 position);
    DisplayRule& Scale(std::string node, Vec3 scale);
    DisplayRule& Colour(std::string node, Color colour);

    // Makes the changes when the condition holds; true when it did.
    bool Apply(const NodeMap& nodes) const;

  private:
    using Effect = std::function<void(const NodeMap&)>;
    void AddActive(std::string node, bool active);
    void Add(std::string node, std::function<void(Node&)> change);

    Condition when_;
    std::vector<Effect> effects_;
};

using DisplayRules = std::vector<DisplayRule>;

// Applies every rule in order.
void ApplyRules(const DisplayRules& rules, const NodeMap& nodes);

}  // namespace star::game
