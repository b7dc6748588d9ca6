// Templates: fields, strict validation with located errors, "(Clone)", no half-built trees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/button.h"
#include "engine/log.h"
#include "engine/paths.h"
#include "engine/screen.h"
#include "support/engine_fixture.h"
#include "support/temp_dir.h"

namespace star::test {
namespace {

using ::testing::HasSubstr;

// Checks how JSON templates become node trees, and what is reported when they cannot. Short cases
// hand their JSON to Build or ParseError; the others write files under templates/ in a TempDir,
// point the engine there with SetAssets and load them by path through templates() or screens().
// Failed loads are judged by the returned value, the tree's node count or current screen, and in
// most cases the captured log. Clicker is the component that button bindings call: its counter
// shows whether a click arrived.
class Clicker : public Component {
  public:
    int clicks = 0;
    void Count() { ++clicks; }
};

class TemplateTest : public EngineTest {
  protected:
    // Runs before each test body, so JSON may name "Clicker" as a component type and
    // "Clicker.Count" as a button binding. Only methods registered by name can be bound, which is
    // why "Clicker.Cont" is an error further down.
    TemplateTest() {
        engine.registry().Register<Clicker>("Clicker").Method("Count", &Clicker::Count);
    }
};

TEST_F(TemplateTest, EveryFieldLandsOnTheNode) {
    Node* root = Build(R"({ "name": "Root", "children": [
        { "name": "A", "pos": [10, 20, 3], "rot": [0, 0, 45], "scale": [2, 3],
          "color": [0.5, 0.25, 1, 0.75], "size": [100, 50], "hit": true, "raycast": false,
          "text": { "value": "やあ", "size": 40, "align": "left", "wrap": 300,
                    "color": [1, 0, 0], "bold": true } },
        { "name": "B", "active": false, "hit": [30, 40] } ] })");
    // ASSERT ends the test here, since the lines below would dereference a null node.
    ASSERT_TRUE(root);
    Node* a = root->Find("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->position(), (Vec3{10, 20, 3}));
    EXPECT_EQ(a->rotation().z, 45);
    // Two numbers set x and y only; z stays at 1.
    EXPECT_EQ(a->scale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(a->color(), (Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(a->size()->x, 100);
    // A plain "hit": true takes the node's own size, so the area is 50 high like the node.
    EXPECT_EQ(a->hitArea()->size.y, 50);
    EXPECT_FALSE(a->raycastTarget());
    EXPECT_EQ(a->text()->value, "やあ");
    EXPECT_EQ(a->text()->align, TextAlign::Left);
    EXPECT_TRUE(a->text()->bold);
    Node* b = root->Find("B");
    EXPECT_FALSE(b->activeSelf());
    // B has no "size": its hit area comes from the [30, 40] given to "hit" itself.
    EXPECT_EQ(b->hitArea()->size.x, 30);
}

// Messages read file, node path, field, then the fault: "test.json: R/A: colour: unknown field"
// points at child A of root R. A root without a name appears as (root).
TEST_F(TemplateTest, ErrorsNameTheFileTheNodePathAndTheField) {
    struct Case {
        const char* what;
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"invalid JSON", R"({ "name": "R", )", "test.json: invalid JSON"},
        {"missing name", R"({ "children": [] })", "test.json: (root): name"},
        {"unknown field", R"({ "name": "R", "children": [ { "name": "A", "colour": [1,1,1] } ] })",
         "test.json: R/A: colour: unknown field"},
        {"bad position", R"({ "name": "R", "pos": "up" })", "test.json: R: pos: expected [x, y]"},
        {"bad sprite", R"({ "name": "R", "sprite": "../../etc/passwd" })", "test.json: R: sprite"},
        {"unknown component", R"({ "name": "R", "components": [ { "type": "Nope" } ] })",
         "test.json: R: components[0]: unknown component type \"Nope\""},
        {"unknown property",
         R"({ "name": "R", "components": [ { "type": "Recorder", "tagg": "x" } ] })",
         "R: components[0]: component Recorder has no property \"tagg\""},
        {"bad property value",
         R"({ "name": "R", "components": [ { "type": "Recorder", "tag": 3 } ] })",
         "component Recorder property \"tag\": expected a string"},
        {"unknown method", R"({ "name": "R", "button": { "onClick": "Clicker.Cont" } })",
         "R: button.onClick: component Clicker has no bindable method \"Cont\""},
        {"binding without a dot", R"({ "name": "R", "button": { "onClick": "Count" } })",
         "expected \"Component.Method\""},
        {"bad text align", R"({ "name": "R", "text": { "value": "x", "align": "middle" } })",
         "R: text.align"},
        {"bad hit", R"({ "name": "R", "hit": "yes" })", "R: hit: expected true, false or [w, h]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Matching a substring lets a row leave out the file name, or the detail that follows,
        // where it isn't the point of the case.
        EXPECT_THAT(ParseError(c.json), HasSubstr(c.expected));
    }
}

TEST_F(TemplateTest, InstantiatedRootIsNamedWithCloneAndABadTemplateBuildsNothing) {
    TempDir dir;
    dir.Write("templates/Prefabs/Good.json",
              R"({ "name": "Good", "children": [ { "name": "Kid" } ] })");
    // The valid child "Ok" comes before the broken one, so a loader that made nodes while still
    // validating would leave some behind and change the count.
    dir.Write(
        "templates/Prefabs/Bad.json",
        R"({ "name": "Bad", "children": [ { "name": "Ok" }, { "name": "Broken", "pos": 1 } ] })");
    engine.SetAssets(AssetRoots{{dir.path()}});
    Node* good = engine.templates().Instantiate("Prefabs/Good", nullptr);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->name(), "Good(Clone)");
    EXPECT_TRUE(good->Find("Kid"));

    // Counted after Good was built, so only nodes left by the two failing loads can make a
    // difference.
    const size_t before = engine.tree().Count();
    LogCapture capture;
    EXPECT_EQ(engine.templates().Instantiate("Prefabs/Bad", nullptr), nullptr);
    EXPECT_EQ(engine.templates().Instantiate("Prefabs/Missing", nullptr), nullptr);
    EXPECT_EQ(engine.tree().Count(), before);
    EXPECT_TRUE(capture.Contains("Bad.json: Bad/Broken: pos"));
    EXPECT_TRUE(capture.Contains("template not found: Prefabs/Missing"));
}

// A close-up that nests the shared close button and a blinking shine, with overrides.
TEST_F(TemplateTest, NestedTemplatesBuildInPlaceWithOverrides) {
    TempDir dir;
    // Neither shared file is instantiated directly: Detail pulls in both, Close as it stands and
    // Shine with overrides for its name, position, active state, components and children.
    dir.Write("templates/Prefabs/Common/Close.json",
              R"({ "name": "ButtonBatsu", "pos": [292, 432], "size": [40, 40], "hit": true })");
    dir.Write("templates/Prefabs/Common/Shine.json",
              R"({ "name": "Shine", "components": [ { "type": "Recorder", "tag": "blink" } ],
                   "children": [ { "name": "Glow" } ] })");
    dir.Write("templates/Prefabs/Room/Detail.json", R"({ "name": "Detail", "children": [
        { "template": "Prefabs/Common/Close" },
        { "template": "Prefabs/Common/Shine", "name": "BananaShine", "pos": [5, 6],
          "active": false, "components": [ { "type": "Recorder", "logUpdates": true },
                                           { "type": "Clicker" } ],
          "children": [ { "name": "Banana" } ] } ] })");
    engine.SetAssets(AssetRoots{{dir.path()}});
    Node* root = engine.templates().Instantiate("Prefabs/Room/Detail", nullptr);
    ASSERT_TRUE(root);
    // No "name" was given where Close is nested, so the node keeps the name from its own file.
    Node* close = root->Find("ButtonBatsu");
    ASSERT_TRUE(close);
    EXPECT_EQ(close->position(), (Vec3{292, 432, 0}));
    EXPECT_TRUE(close->hitArea());
    Node* shine = root->Find("BananaShine");
    ASSERT_TRUE(shine);
    // The override's name replaces the template's, so nothing answers to "Shine" any more.
    EXPECT_EQ(root->Find("Shine"), nullptr);
    EXPECT_EQ(shine->position(), (Vec3{5, 6, 0}));
    EXPECT_FALSE(shine->activeSelf());
    // The override's properties land on the nested template's own component.
    ASSERT_TRUE(shine->Get<Recorder>());
    // The tag comes from Shine.json and logUpdates from Detail.json. Both sit on one Recorder, so
    // an override of the same type merges its properties and keeps those it doesn't mention.
    EXPECT_EQ(shine->Get<Recorder>()->tag, "blink");
    EXPECT_TRUE(shine->Get<Recorder>()->logUpdates);
    // Shine.json has no Clicker, so this override entry adds a component.
    EXPECT_TRUE(shine->Get<Clicker>());
    // Children are joined, not replaced: Glow is from the nested file, Banana from the override.
    EXPECT_TRUE(shine->Find("Glow"));
    EXPECT_TRUE(shine->Find("Banana"));
}

TEST_F(TemplateTest, BadNestedTemplatesFailTheWholeLoadNamingFileAndNode) {
    struct Case {
        const char* what;
        const char* outer;
        // Up to two further files, each a template path and its JSON. Pairs a row leaves out are
        // null, and the loop that writes the files skips them.
        const char* others[2][2];
        const char* expected;
    };
    // 60 levels of nodes in each file: each file is fine, the two nested are too deep to build.
    const auto deep = [](const std::string& name, const std::string& bottom) {
        // Opens 60 nodes around bottom, then closes them. Outer alone is 61 levels deep, counting
        // the nested node, and so is A with its leaf; with A in place of that node the tree is 60
        // + 61 = 121 levels, past the limit of 100.
        std::string text;
        for (int i = 0; i < 60; ++i) text += R"({ "name": ")" + name + R"(", "children": [ )";
        text += bottom;
        for (int i = 0; i < 60; ++i) text += " ] }";
        return text;
    };
    // These strings must outlive cases, which holds only their c_str() pointers.
    const std::string deepOuter = deep("Outer", R"({ "template": "Prefabs/A" })");
    const std::string deepA = deep("A", R"({ "name": "Leaf" })");
    // A fault is placed by the file it is in and the path through the nesting nodes. A nested node
    // without a name appears as its template path in brackets, as in Outer/[../../x]. A cycle
    // lists the whole chain of templates back to the repeated one.
    const Case cases[] = {
        {"nodes nested past the limit through a nested template",
         deepOuter.c_str(),
         {{"Prefabs/A", deepA.c_str()}},
         "children: nodes nested deeper than 100 levels"},
        {"missing file",
         R"({ "name": "Outer", "children": [ { "name": "Ok" },
              { "template": "Prefabs/Common/Nope", "name": "Close" } ] })",
         {},
         "Outer.json: Outer/Close: template: template not found: Prefabs/Common/Nope"},
        {"unsafe path",
         R"({ "name": "Outer", "children": [ { "template": "../../x" } ] })",
         {},
         "Outer.json: Outer/[../../x]: template: expected \"Prefabs/Set/Name\""},
        {"nested root",
         R"({ "template": "Prefabs/A" })",
         {{"Prefabs/A", R"({ "name": "A" })"}},
         "Outer.json: (root): template: a template's root cannot be nested"},
        {"cycle through two files",
         R"({ "name": "Outer", "children": [ { "template": "Prefabs/A" } ] })",
         {{"Prefabs/A", R"({ "name": "A", "children": [ { "template": "Prefabs/B" } ] })"},
          {"Prefabs/B", R"({ "name": "B", "children": [ { "template": "Prefabs/Outer" } ] })"}},
         "B.json: Outer/A/B/[Prefabs/Outer]: template: cycle: Prefabs/Outer -> Prefabs/A -> "
         "Prefabs/B -> Prefabs/Outer"},
        {"self",
         R"({ "name": "Outer", "children": [ { "template": "Prefabs/Outer" } ] })",
         {},
         "Outer.json: Outer/[Prefabs/Outer]: template: cycle: Prefabs/Outer -> Prefabs/Outer"},
        {"fault inside the nested file",
         R"({ "name": "Outer", "children": [ { "template": "Prefabs/A", "name": "Here" } ] })",
         {{"Prefabs/A", R"({ "name": "A", "children": [ { "name": "Kid", "pos": 1 } ] })"}},
         "Outer.json: Outer/Here: template \"Prefabs/A\": "},
        {"bad override",
         R"({ "name": "Outer", "children": [ { "template": "Prefabs/A", "colour": [1, 1, 1] } ] })",
         {{"Prefabs/A", R"({ "name": "A" })"}},
         "A.json: Outer/A: colour: unknown field"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new directory for each case keeps one row's Prefabs/A from being found by the next.
        TempDir dir;
        dir.Write("templates/Prefabs/Outer.json", c.outer);
        for (const auto& other : c.others)
            if (other[0]) dir.Write(std::string("templates/") + other[0] + ".json", other[1]);
        engine.SetAssets(AssetRoots{{dir.path()}});
        // Every row reuses the path Prefabs/Outer, so a template kept from the row before must not
        // answer for this one.
        engine.templates().ClearCache();
        const size_t before = engine.tree().Count();
        // Made anew for each case and before the load, so the message found belongs to this row.
        LogCapture capture;
        EXPECT_EQ(engine.templates().Instantiate("Prefabs/Outer", nullptr), nullptr);
        EXPECT_EQ(engine.tree().Count(), before);  // nothing half-built
        EXPECT_TRUE(capture.Contains(c.expected))
            << (capture.lines().empty() ? "" : capture.lines().back().text);
    }
}

// The button's node has no Clicker of its own; the binding finds the one on its parent, Root,
// whose counter reaches 2 after two calls.
TEST_F(TemplateTest, ButtonBindingCallsTheNearestComponentOfThatType) {
    Node* root = Build(R"({ "name": "Root", "components": [ { "type": "Clicker" } ],
        "children": [ { "name": "Btn", "size": [10, 10], "button": { "onClick": "Clicker.Count" } } ] })");
    Button* button = root->Find("Btn")->Get<Button>();
    ASSERT_TRUE(button);
    EXPECT_TRUE(root->Find("Btn")->hitArea());  // a button is clickable over its size
    button->Invoke();
    button->Invoke();
    EXPECT_EQ(root->Get<Clicker>()->clicks, 2);
}

TEST_F(TemplateTest, ScreensReplaceEveryRootButThePersistentOnes) {
    TempDir dir;
    dir.Write("templates/Scenes/One.json", R"({ "name": "One" })");
    dir.Write("templates/Scenes/Two.json", R"({ "name": "Two" })");
    dir.Write("templates/Scenes/Broken.json", R"({ "name": "Broken", "oops": 1 })");
    engine.SetAssets(AssetRoots{{dir.path()}});
    // Created before either screen is loaded, so the later check that "Two" is the first root
    // shows that the order doesn't simply follow creation.
    Node& keeper = engine.tree().Create("Sound");
    engine.screens().KeepAcrossScreens(keeper);
    ASSERT_TRUE(engine.screens().Load("One"));
    Frames(1);
    ASSERT_TRUE(engine.screens().Load("Two"));
    Frames(1);
    EXPECT_EQ(engine.screens().current(), "Two");
    EXPECT_EQ(engine.tree().Find("One"), nullptr);
    EXPECT_TRUE(engine.tree().Find("Two"));
    EXPECT_TRUE(engine.tree().Find("Sound"));
    // The screen draws first, persistent nodes above it.
    EXPECT_EQ(engine.tree().Roots().front()->name(), "Two");
    // A broken screen leaves the current one in place.
    LogCapture capture;
    // The unknown field "oops" makes the template invalid, and Load returns false without dropping
    // the screen being shown.
    EXPECT_FALSE(engine.screens().Load("Broken"));
    EXPECT_EQ(engine.screens().current(), "Two");
    EXPECT_TRUE(engine.tree().Find("Two"));
}

TEST_F(TemplateTest, FindAcceptsNamesAndSlashPaths) {
    Build(R"({ "name": "Screen", "children": [
        { "name": "Popup", "children": [ { "name": "ButtonClose" } ] },
        { "name": "Other", "children": [ { "name": "ButtonClose", "active": false } ] } ] })");
    // Inactive nodes count unless the second argument is false: Other's button is inactive, so the
    // results are 2 and 1.
    EXPECT_EQ(engine.tree().FindAll("ButtonClose").size(), 2u);
    EXPECT_EQ(engine.tree().FindAll("ButtonClose", false).size(), 1u);
    // A path may start below a root, as "Other" does here, and it may end at an inactive node.
    EXPECT_EQ(engine.tree().Find("Other/ButtonClose")->parent()->name(), "Other");
    EXPECT_EQ(engine.tree().Find("Screen/Popup/ButtonClose")->parent()->name(), "Popup");
    EXPECT_EQ(engine.tree().Find("Nope/ButtonClose"), nullptr);
    Node* screen = engine.tree().Find("Screen");
    EXPECT_EQ(screen->Find("Popup/ButtonClose")->name(), "ButtonClose");
    EXPECT_EQ(screen->Find("ButtonClose"), nullptr);  // Find is by direct child path
    // Searches all levels below the node. Both Popup and Other hold a ButtonClose, and the one
    // under Popup, the earlier child, is returned.
    EXPECT_EQ(screen->FindDescendant("ButtonClose")->parent()->name(), "Popup");
}

}  // namespace
}  // namespace star::test
