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

class Clicker : public Component {
  public:
    int clicks = 0;
    void Count() { ++clicks; }
};

class TemplateTest : public EngineTest {
  protected:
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
    ASSERT_TRUE(root);
    Node* a = root->Find("A");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->position(), (Vec3{10, 20, 3}));
    EXPECT_EQ(a->rotation().z, 45);
    EXPECT_EQ(a->scale(), (Vec3{2, 3, 1}));
    EXPECT_EQ(a->color(), (Color{0.5f, 0.25f, 1, 0.75f}));
    EXPECT_EQ(a->size()->x, 100);
    EXPECT_EQ(a->hitArea()->size.y, 50);
    EXPECT_FALSE(a->raycastTarget());
    EXPECT_EQ(a->text()->value, "やあ");
    EXPECT_EQ(a->text()->align, TextAlign::Left);
    EXPECT_TRUE(a->text()->bold);
    Node* b = root->Find("B");
    EXPECT_FALSE(b->activeSelf());
    EXPECT_EQ(b->hitArea()->size.x, 30);
}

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
        EXPECT_THAT(ParseError(c.json), HasSubstr(c.expected));
    }
}

TEST_F(TemplateTest, InstantiatedRootIsNamedWithCloneAndABadTemplateBuildsNothing) {
    TempDir dir;
    dir.Write("templates/Prefabs/Good.json",
              R"({ "name": "Good", "children": [ { "name": "Kid" } ] })");
    dir.Write(
        "templates/Prefabs/Bad.json",
        R"({ "name": "Bad", "children": [ { "name": "Ok" }, { "name": "Broken", "pos": 1 } ] })");
    engine.SetAssets(AssetRoots{{dir.path()}});
    Node* good = engine.templates().Instantiate("Prefabs/Good", nullptr);
    ASSERT_TRUE(good);
    EXPECT_EQ(good->name(), "Good(Clone)");
    EXPECT_TRUE(good->Find("Kid"));

    const size_t before = engine.tree().Count();
    LogCapture capture;
    EXPECT_EQ(engine.templates().Instantiate("Prefabs/Bad", nullptr), nullptr);
    EXPECT_EQ(engine.templates().Instantiate("Prefabs/Missing", nullptr), nullptr);
    EXPECT_EQ(engine.tree().Count(), before);
    EXPECT_TRUE(capture.Contains("Bad.json: Bad/Broken: pos"));
    EXPECT_TRUE(capture.Contains("template not found: Prefabs/Missing"));
}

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
    EXPECT_FALSE(engine.screens().Load("Broken"));
    EXPECT_EQ(engine.screens().current(), "Two");
    EXPECT_TRUE(engine.tree().Find("Two"));
}

TEST_F(TemplateTest, FindAcceptsNamesAndSlashPaths) {
    Build(R"({ "name": "Screen", "children": [
        { "name": "Popup", "children": [ { "name": "ButtonClose" } ] },
        { "name": "Other", "children": [ { "name": "ButtonClose", "active": false } ] } ] })");
    EXPECT_EQ(engine.tree().FindAll("ButtonClose").size(), 2u);
    EXPECT_EQ(engine.tree().FindAll("ButtonClose", false).size(), 1u);
    EXPECT_EQ(engine.tree().Find("Other/ButtonClose")->parent()->name(), "Other");
    EXPECT_EQ(engine.tree().Find("Screen/Popup/ButtonClose")->parent()->name(), "Popup");
    EXPECT_EQ(engine.tree().Find("Nope/ButtonClose"), nullptr);
    Node* screen = engine.tree().Find("Screen");
    EXPECT_EQ(screen->Find("Popup/ButtonClose")->name(), "ButtonClose");
    EXPECT_EQ(screen->Find("ButtonClose"), nullptr);  // Find is by direct child path
    EXPECT_EQ(screen->FindDescendant("ButtonClose")->parent()->name(), "Popup");
}

}  // namespace
}  // namespace star::test
