// display_rules.h — the display rules of a room or close-up: which nodes a stored state shows.
//
// Index
//   Condition    a test a rule makes: a progress flag (a string converts to one), a stored
//                counter compared with a number, any predicate; combined with && || !
//   Counter      a stored integer to compare: Counter("BeetleUseCount") >= 1
//   Change       one node change of a row, as data: show, hide, sprite, place, scale, colour
//   DisplayRule  one row: a condition, the node changes it makes when it holds, and whether
//                the table stops there
//   ApplyRules   runs the rows in order over a node map, up to the first row that stops
//   RuleNodes    every node name a table changes (so a template can be checked against it)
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
//   When(!Flag("GetItemBeetle1")).Stop()                       // nothing more below
//   When("GetItemBeetle1").Hide("Beetle").StopUnless("UseItemHoney")
//   When([this] { return tapCount == 2; }).Hide("Base1").Show("Base2")  // a script's own value
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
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
    // Any predicate, e.g. over the script's own counter: When([this] { return tapCount == 2; }).
    template <class Test>
    requires(std::is_invocable_r_v<bool, Test&> && !std::is_same_v<std::decay_t<Test>, Condition>)
        Condition(Test test)  // NOLINT: a lambda reads as its condition
        : test_(std::function<bool()>(std::move(test))) {}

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

// One node change of a row, kept as data so a table can be read back.
struct Change {
    enum class Kind { Show, Hide, Sprite, Place, Scale, Colour };
    std::string node;
    Kind kind = Kind::Show;
    Vec3 vector{};         // Place, Scale
    Color colour{};        // Colour
    std::string sprite{};  // Sprite: "Set/Name", the set named on the island map

    void ApplyTo(Node& n) const;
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
    // The node's sprite "Set/Name" from the game screen's sets, as templates name sprites.
    DisplayRule& Sprite(std::string node, std::string setAndName);
    // Local position, scale, colour (multiplied into its sprite).
    DisplayRule& Place(std::string node, Vec3 position);
    DisplayRule& Scale(std::string node, Vec3 scale);
    DisplayRule& Colour(std::string node, Color colour);

    // When this row applies, the rows after it do not run ("nothing (stop)").
    DisplayRule& Stop();
    // When this row applies, the rows after it run only if `goOn` holds ("stop unless X").
    DisplayRule& StopUnless(Condition goOn);

    // Makes the changes when the condition holds; true when it did.
    bool Apply(const NodeMap& nodes) const;
    // Makes the changes when the condition holds; true when the table goes on after this row.
    bool ApplyAndContinue(const NodeMap& nodes) const;

    const std::vector<Change>& changes() const { return changes_; }

  private:
    void AddActive(std::string node, bool active);

    Condition when_;
    std::vector<Change> changes_;
    bool stops_ = false;
    std::optional<Condition> goOn_;  // with stops_: the table goes on when it holds
};

using DisplayRules = std::vector<DisplayRule>;

// Applies the rules in order, up to the first that applies and stops.
void ApplyRules(const DisplayRules& rules, const NodeMap& nodes);

// Every node name the rules change, in first-use order, each once.
std::vector<std::string> RuleNodes(const DisplayRules& rules);

}  // namespace star::game
