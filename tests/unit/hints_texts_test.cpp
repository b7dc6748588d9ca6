// The hint texts: a few records of both tables character for character, the choice of table by
// language, the bounds, and that callers get copies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/initializer.h"
#include "game/hints/hint_places.h"
#include "game/hints/hint_setting.h"
#include "game/island/island_map.h"

namespace star::test {
namespace {

using game::HintSetting;
using game::HintSettingBase;
using game::Initializer;

// One expected record: setting the language and asking for the id has to give exactly these texts.
// The order of kRows matters, since another test picks rows 0 and 4 by index as stage 1 in
// Japanese and in English.
struct Row {
    std::string language;
    int id;
    HintSettingBase texts;
};

// Rows copied from the design of the hint screen: the first and last of each table, the
// full-width digits, and answers that point at a picture.
const std::vector<Row> kRows = {
    {"Japanese",
     1,
     {"カメが欲しがっているものを用意しましょう。",
      "カメが欲しがる物は2つのアイテムを使います。チュートリアルを思い出しましょう。",
      "海岸から拾った「貝殻」とカメからもらった「紐」をアイテム合成しましょう。"}},
    {"Japanese",
     8,
     {"崖にある鳥の像の扉を開けましょう。",
      "鳥の目に赤い玉を２つ使いましょう。1つはキノコの家から手に入れています。もう一つは池の中にあ"
      "ります。",
      "池の柵を拡大した際に、池に注目しましょう。赤い玉が落ちているので、虫取りアミを使用して入手し"
      "ましょう。"}},
    {"Japanese",
     12,
     {"洞窟にあるカエルの像の謎を解きましょう。",
      "ヒントはカエルの歌声です。羊の背中を探し、木の板を手に入れましょう。",
      "池にいるカエルの音符の色と、カエルの像の目の色が対応しています。しかし4分音符が選択枠にない"
      "ので、2分音符（左上）にアイテム木の板を使用します。答えは下記になります。"}},
    {"Japanese",
     22,
     {"海にいるネコの願いを叶えましょう。", "星の実を３つとある場所に集めましょう。",
      "洞窟の奥に使用すると「星のかけら」が手に入ります。"}},
    {"English",
     1,
     {"Get what the turtle wants.", "The turtle wants two items. Let's recall the tutorial.",
      "Let's synthesize 'shell' and 'string'."}},
    {"English",
     9,
     {"Let's find what the mole wants.",
      "A bird of the totem pole holds it in its beak. The bird statue is a hint: solve the totem "
      "pole.",
      "The answer is below."}},
    {"English",
     19,
     {"Solve the mystery of the giant shellfish.",
      "Use the 'Firefly Lantern' somewhere as a hint to discover shellfish.",
      "Used for cave frog cages. The arrow is written on the shellfish. The protrusions indicate "
      "the order. The answer is 'left / right / left / left'"}},
    {"English",
     22,
     {"Let's fulfill the wish of the cat in the sea.",
      "Let's collect three star balls in one place.",
      "If you use it in the back of the cave, you can get a 'fragment of star'."}},
};

class HintTextsTest : public ::testing::Test {
  protected:
    // The language is static and outlives the test; without the reset the next test in the process
    // would start with the last one set here.
    ~HintTextsTest() override { Initializer::Reset(); }
    HintSetting catalogue;
};

TEST_F(HintTextsTest, RecordsReadAsWritten) {
    for (const Row& row : kRows) {
        Initializer::language = row.language;
        // Compares all three texts of the record at once. The place that the screen puts before
        // the first hint does not belong to the record.
        EXPECT_EQ(catalogue.GetHintData(row.id), row.texts) << row.language << " " << row.id;
    }
}

TEST_F(HintTextsTest, EveryLanguageButJapaneseReadsEnglish) {
    // Row 4 is the first English one. A Japanese row inserted before it would make this test
    // compare the wrong texts.
    const HintSettingBase english = kRows[4].texts;
    for (const char* language : {"English", "French", "Chinese", ""}) {
        Initializer::language = language;
        EXPECT_EQ(catalogue.GetHintData(1), english) << "language \"" << language << "\"";
    }
    // Read last, after the other languages, to show that the table is chosen anew at each call.
    Initializer::language = "Japanese";
    EXPECT_EQ(catalogue.GetHintData(1), kRows[0].texts);
}

TEST_F(HintTextsTest, BothTablesHoldStagesOneToTwentyTwoWithThreeTextsEach) {
    // Checks both static tables directly, so neither the language nor GetHintData plays a part.
    for (const HintSetting::Table* table :
         {&HintSetting::hintSetting(), &HintSetting::hintSetting_Overseas()}) {
        // The ids are distinct and sorted, so 22 records from 1 to 22 leave no gap.
        ASSERT_EQ(table->size(), 22u);
        EXPECT_EQ(table->begin()->first, 1);
        EXPECT_EQ(table->rbegin()->first, 22);
        for (const auto& [id, r] : *table) {
            EXPECT_FALSE(r.hintFirst.empty() || r.hintSecond.empty() || r.answer.empty()) << id;
            // A line break here would also blur the one that the screen puts between the place and
            // the first hint.
            for (const std::string* text : {&r.hintFirst, &r.hintSecond, &r.answer})
                EXPECT_EQ(text->find('\n'), std::string::npos) << id;  // the screen wraps them
        }
    }
}

TEST_F(HintTextsTest, PictureAnswersSayTheAnswerIsBelow) {
    for (int id = 1; id <= 22; ++id) {
        // The four stages whose answer panel shows a picture. The comparison works both ways:
        // stage 12 must end with the phrase, and stage 8 must not, or the player would look for a
        // picture that is not there.
        const bool picture = id == 4 || id == 9 || id == 12 || id == 13;
        const std::string& ja = HintSetting::hintSetting().at(id).answer;
        const std::string& en = HintSetting::hintSetting_Overseas().at(id).answer;
        EXPECT_EQ(ja.ends_with("答えは下記になります。"), picture) << id;
        EXPECT_EQ(en.ends_with("The answer is below."), picture) << id;
    }
}

TEST_F(HintTextsTest, CallersGetTheirOwnCopies) {
    Initializer::language = "English";
    HintSettingBase first = catalogue.GetHintData(5);
    const HintSettingBase second = catalogue.GetHintData(5);
    EXPECT_EQ(first, second);
    // Changes the caller's record and then reads the same id again. A reference into the table
    // would let one screen alter the text for every later reader.
    first.answer = "changed";
    EXPECT_EQ(catalogue.GetHintData(5), second);
    EXPECT_EQ(HintSetting().GetHintData(5), second);  // the tables belong to the class
}

// The first hint says where to go: every stage names a room of the island, in both languages
// (a room off the story's way needs no name).
TEST_F(HintTextsTest, EveryStageNamesARoomOfTheIsland) {
    using game::HintPlaces;
    // Runs over the bounds published by the class, so a stage added there without a place fails
    // here.
    for (int stage = HintSetting::firstHintId; stage <= HintSetting::lastHintId; ++stage) {
        const int room = HintPlaces::RoomOfStage(stage);
        // Room gives a null pointer for a number that is not on the map.
        EXPECT_NE(game::IslandMap::Room(room), nullptr) << "stage " << stage;
        EXPECT_TRUE(HintPlaces::Lead(stage, true).starts_with("行き先：")) << stage;
        EXPECT_TRUE(HintPlaces::Lead(stage, false).starts_with("Go to: ")) << stage;
    }
    // The ids just outside the range give an empty lead instead of a failure, so the caller needs
    // no check of its own.
    for (int stage : {0, HintSetting::lastHintId + 1})
        EXPECT_EQ(HintPlaces::Lead(stage, false), "") << stage;
}

TEST_F(HintTextsTest, AnIdOutsideTheTablesIsAnEmptyRecord) {
    // Zero and 23 are the neighbours of the valid range and -1 lies below it. They are answered
    // with an empty record, not an exception.
    for (int id : {0, 23, -1}) EXPECT_EQ(catalogue.GetHintData(id), HintSettingBase{}) << id;
}

}  // namespace
}  // namespace star::test
