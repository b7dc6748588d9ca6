/*
 * Holds the hint texts of the 22 stages in two languages and hands out one stage's record at a
 * time. GetHintData picks a table by the device's language, looks the stage up and returns a copy,
 * which the hint screen then shows piece by piece. Each table is built by the first call that
 * needs it and does not change afterwards. The stage number is the only link between the two
 * tables and the rest of the hint code, so both must be kept in step with it.
 */
#include "game/hints/hint_setting.h"

#include <string>

#include "engine/log.h"
#include "game/foundation/initializer.h"

namespace star::game {

// The texts have no line breaks: the hint screen's text fields wrap them. Both tables hold
// stages 1 to 22, and record n of either belongs to the same stage.

// Japanese.
const HintSetting::Table& HintSetting::hintSetting() {
    // Each record runs from vague to exact: first hint, second hint, answer. The screen gives the
    // first away and asks a video for each of the others, so a text should not reveal what a later
    // one holds. In stage 6 the first names the mushroom house, the second says that mushrooms
    // matter, and only the answer gives purple, red, yellow. Long texts are written as
    // neighbouring literals, which the language joins with nothing between them; a cut may
    // therefore fall inside a word, as in stage 7.
    static const Table table{
        {1,
         {"カメが欲しがっているものを用意しましょう。",
          "カメが欲しがる物は2つのアイテムを使います。チュートリアルを思い出しましょう。",
          "海岸から拾った「貝殻」とカメからもらった「紐」をアイテム合成しましょう。"}},
        {2,
         {"サルが欲しがっているものを用意しましょう。",
          "海岸にある箱に「キレイな石」を使用すると謎に挑戦できるようになります。サルの隣にある花"
          "がヒントです。",
          "花の高さにあわせます。黄色が一番高く、緑・赤・青の順に小さくなります。"}},
        {3,
         {"切り株の上にある箱の謎を解きましょう。", "ヒントはクマがいる部屋のカメレオンです。",
          "カメレオンが向いている方を答える謎です。答えは「赤は左、青は左、黄は右、緑は右」です"
          "。"}},
        {4,
         {"てんとう虫の石碑の謎を解きましょう。", "切り株を探しましょう。",
          "てんとう虫の背中の模様の向きが答えです。答えは下記になります。"}},
        {5,
         {"クマが欲しがっているものを用意しましょう。",
          "アイテムの暗号用紙をどこかに使うと隠し場所がわかります。",
          "船のある部屋の立て看板に暗号用紙を使用します。立て看板の下にスコップを使用しましょう"
          "。"}},
        {6,
         {"池にあるキノコの家の謎を解きましょう。",
          "キノコの家なので、謎に関係しているものはキノコです。",
          "キノコの色は左から「紫・赤・黄」です。この色の順に色をあわせましょう。"}},
        {7,
         {"タヌキが欲しがっているものを用意しましょう。",
          "木から「カブトムシ」を入手してタヌキに使用します。もう一匹必要になります。「スコップの破"
          "片」をどこかに使いましょう。",
          "モグラがいる場所の木の根元にある扉に使用します。中から手に入れた「昆虫エキス」をカブトム"
          "シがいた枝に使いましょう。"}},
        {8,
         {"崖にある鳥の像の扉を開けましょう。",
          "鳥の目に赤い玉を２つ使いましょう。1つはキノコの家から手に入れています。もう一つは池の中"
          "にあります。",
          "池の柵を拡大した際に、池に注目しましょう。赤い玉が落ちているので、虫取りアミを使用して入"
          "手しましょう。"}},
        {9,
         {"モグラが欲しがっている物を探しましょう。",
          "トーテムポールの鳥が咥えています。鳥の像がヒントになります。トーテムポールの謎を解きまし"
          "ょう。",
          "答えは下記になります。"}},
        {10,
         {"洞窟を明るくしましょう。",
          "サルがいた部屋にいるホタルに「虫取りアミ」を使用しましょう。",
          "洞窟に入ったら床から「ランタン」を入手し、「ホタル」とアイテム合成し、洞窟の画面に使用し"
          "ましょう。"}},
        {11,
         {"洞窟の牢屋のカエルを助けましょう。",
          "洞窟の奥に進み、床から「鋭利な石」を入手しましょう。",
          "池の柵に鋭利な石を使用すると、木の板が外れ数字がでてきます。答えは「8315」です。"}},
        {12,
         {"洞窟にあるカエルの像の謎を解きましょう。",
          "ヒントはカエルの歌声です。羊の背中を探し、木の板を手に入れましょう。",
          "池にいるカエルの音符の色と、カエルの像の目の色が対応しています。しかし4分音符が選択枠に"
          "ないので、2分音符（左上）にアイテム木の板を使用します。答えは下記になります。"}},
        {13,
         {"崖にいる鳥に「傷薬」を使って遺跡に行きましょう。遺跡の左脇の蔦を探し、謎を解きましょう"
          "。",
          "左手前の草むらに「鋭利な石」を使用します。問題の枠内の「く」に注目です。",
          "海岸のカニの目と口を答える謎です。答えは下記になります。"}},
        {14,
         {"洞窟の奥のクラゲを助けましょう。", "クラゲを入れて運べるような物はありませんか？",
          "タルを使用して、洞窟の奥のクラゲを海にいるクラゲの元へ連れていきましょう。"}},
        {15,
         {"サルがいた部屋のキノコが成長しています。",
          "４つの時計の針の先端の色と形に注目です。アイテムの「ホタルのランタン」をどこかに使いまし"
          "ょう。",
          "洞窟にある石碑のツタに「鋭利な石」を使用すると水晶が現れます。この水晶と、アイテム「青い"
          "水晶」に「ホタルのランタン」を使用しましょう。答えは、左上：8、右上：6、左下：5、右下：2"
          "です。"}},
        {16,
         {"遺跡の扉を開けましょう。",
          "扉を開けるには2つのアイテムが必要です。1つは「歯車」、1つはねずみの要望を叶えると手に入"
          "ります。持っているアイテムで探せる場所が増えているはずです。",
          "海岸の船の傷に「ホタルのランタン」を使用すると入手できます。扉に「歯車」と「ゼンマイ」を"
          "使用しましょう。"}},
        {17,
         {"池の「柵」を「鋭利な石」で切ったので地面に落ちています。入手して池に使用すると橋になりま"
          "す。巨大な花の謎を解きましょう。",
          "花びらの枚数を答える謎です。",
          "サルがいた部屋にある花を見ましょう。答えは「赤：4、青：8、黄：6、緑：5」になります。"}},
        {18,
         {"巨大なカエルから花の実を取り返します。遺跡の中にある謎を解きましょう。",
          "右側の壁にマスの目がたくさんある謎があります。青い水晶を使用しましょう。",
          "青い水晶のデジタル数字の「５」が答えになります。マス目をタップして「５」の形になるように"
          "色をつけましょう。入手したアイテムを巨大なカエルに使用しましょう。"}},
        {19,
         {"巨大な貝の謎を解きましょう。",
          "ヒントは「ホタルのランタン」をどこかに使い、貝を発見しましょう。",
          "洞窟のカエルの檻に使用します。貝に矢印が書かれています。突起物が順番を示します。答えは、"
          "「左・右・左・左」"}},
        {20,
         {"遺跡の扉の左にある柱の暗号を解きましょう。",
          "遺跡の石碑の左壁に隠し扉があります。タップすると開けます。中には汚れた石版があります。こ"
          "のままでは使えません。",
          "池のアライグマに使用すると綺麗にしてくれます。これを遺跡の扉の左にある柱に使用し、暗号を"
          "解きましょう。"}},
        {21,
         {"宝箱の謎を解きましょう。",
          "遺跡の扉の左にある柱の石版の暗号がヒントになります。石版に描かれたものは月です。",
          "石版に描かれた月の形の場所を探し、そこにいる動物の絵柄をあわせます。宝箱に書かれた矢印の"
          "順で読むと答えは「OPEN」"}},
        {22,
         {"海にいるネコの願いを叶えましょう。", "星の実を３つとある場所に集めましょう。",
          "洞窟の奥に使用すると「星のかけら」が手に入ります。"}},
    };
    // A reference to the function's static table, valid until the program ends. Callers share it,
    // and its being const keeps one of them from changing the texts for the others.
    return table;
}

// English, for every language other than Japanese.
const HintSetting::Table& HintSetting::hintSetting_Overseas() {
    // Facts from the puzzles stand in both tables and have to be changed in both: "8315" in stage
    // 11, the clock values 8, 6, 5, 2 in stage 15, the petal counts 4, 8, 6, 5 in stage 17. Unlike
    // in the Japanese texts, each piece of a split sentence needs its own space at the cut, or two
    // words run together. Item names stand in single quotes, which need no escaping inside a
    // literal.
    static const Table table{
        {1,
         {"Get what the turtle wants.", "The turtle wants two items. Let's recall the tutorial.",
          "Let's synthesize 'shell' and 'string'."}},
        {2,
         {"Get what the monkey wants.",
          "Let's use 'beautiful stone' for the boxes on the coast. The mystery of this box is the "
          "flower next to the monkey.",
          "Answer: yellow is the highest, then green, red and blue."}},
        {3,
         {"Solve the mystery of the box above the stump.",
          "The hint is a chameleon in a room with a bear.",
          "Press the button in the direction the chameleon is facing: red on the left, blue on the "
          "left, yellow on the right, and green on the right."}},
        {4,
         {"Solve the mystery of the ladybug stele.", "Look for a stump.",
          "The answer is the pattern on the back of the ladybug. The answer is below."}},
        {5,
         {"Get what the bear wants.",
          "You can find the hiding place by using the item's encryption paper somewhere.",
          "We will use encryption paper for the signboard in the room with the ship. Use a shovel "
          "under the standing sign."}},
        {6,
         {"Solve the mystery of the mushroom house.", "Mushrooms are related to the mystery.",
          "Mushroom colors are 'purple / red / yellow' from the left. Match the colors in this "
          "order."}},
        {7,
         {"Prepare what raccoon dog wants.",
          "Get the 'beetle' from the tree and use it for a raccoon dog. You will need another "
          "beetle. Use 'handle of shovel' somewhere.",
          "Use 'handle of shovel' for the door at the base of the tree where the mole is, and "
          "'insect extract' for the branch where the beetle is."}},
        {8,
         {"Open the door of the bird statue under the cliff.",
          "Use two red balls in the bird's eyes. One is from the mushroom house. The other is in "
          "the pond.",
          "Look into the pond in front of the fence. A red ball lies in the water. Get it using a "
          "butterfly net."}},
        {9,
         {"Let's find what the mole wants.",
          "A bird of the totem pole holds it in its beak. The bird statue is a hint: solve the "
          "totem pole.",
          "The answer is below."}},
        {10,
         {"Brighten the cave.", "Use butterfly nets for firefly in rooms with monkeys.",
          "When you enter the cave, get the 'lantern' from the floor. Let's combine the item with "
          "'Firefly'."}},
        {11,
         {"Help the frog in the cave prison.",
          "Go deep inside the cave and get a 'sharp stone' from the floor.",
          "Use sharp stones for the fence of the pond. The wooden board comes off and the numbers "
          "come out. The answer is '8315'."}},
        {12,
         {"Solve the mystery of the frog statue in the cave.",
          "The hint is the voice of a frog. Look for the sheep's back and get a wooden board.",
          "The color of the frog's notes in the pond corresponds to the color of the frog's "
          "eyes. Use the item 'wooden board' for the half note of the frog statue. The answer is "
          "below."}},
        {13,
         {"Go to the ruins using 'wound medicine' on the bird on the cliff and solve the mystery "
          "of the barrel.",
          "'Sharp stone' is used for the grass in the front left. Note the placement of the "
          "problem frame.",
          "It is a mystery that matches the placement of the crab's eyes and mouth on the coast. "
          "The answer is below."}},
        {14,
         {"Help the jellyfish in the back of the cave.",
          "Is there anything that carries jellyfish?",
          "Take the jellyfish to the sea with a barrel."}},
        {15,
         {"Mushrooms in the room with monkeys are growing.",
          "Note the colors and shapes of the four clock hands. Let's use the item 'Firefly "
          "Lantern' "
          "somewhere.",
          "Use 'sharp stones' for the ivy on the stele in the cave. Let's use 'Firefly Lantern' "
          "for "
          "the crystal that came out and the item 'Blue Crystal'. The answers are: upper left: 8, "
          "upper right: 6, lower left: 5, lower right: 2."}},
        {16,
         {"Open the door of the ruins.",
          "You need two items to open the door. One is 'gear'. The other is obtained by satisfying "
          "the requirements of the mouse.",
          "You can get it by observing a boat on the coast using the 'firefly Lantern'. Use "
          "'gears' and 'springs' for the doors."}},
        {17,
         {"Solve the mystery of the giant flower in the pond.",
          "The mystery of counting the number of petals.",
          "Let's see the flowers in the room where the monkey was. The answer is 'red: 4, blue: 8, "
          "yellow: 6, green: 5'."}},
        {18,
         {"Get back the fruit of a flower from a giant frog. Let's solve the mystery in the ruins.",
          "It is a mystery with many squares on the right wall. Let's use a blue crystal.",
          "The answer is the blue crystal digital number '5'. Tap the squares so that the light "
          "blue ones form a '5'."}},
        {19,
         {"Solve the mystery of the giant shellfish.",
          "Use the 'Firefly Lantern' somewhere as a hint to discover shellfish.",
          "Used for cave frog cages. The arrow is written on the shellfish. The protrusions "
          "indicate the order. The answer is 'left / right / left / left'"}},
        {20,
         {"Unlock the code on the pillar to the left of the archaeological door.",
          "There is a hidden door on the left wall of the stone monument. You can open it by "
          "tapping. There is a dirty lithograph inside.",
          "Have the raccoon in the pond wash it. Use 'lithograph' for the pillar on the left side "
          "of the archaeological door."}},
        {21,
         {"Let's solve the mystery of the treasure chest.",
          "The code on the slab of the pillar on the left of the archaeological door is a hint. "
          "The lithograph shows the moon.",
          "Match the pictures of the animals in the moon-shaped place on the slab. If you read in "
          "the order of the arrow on the treasure box, the answer is 'OPEN'"}},
        {22,
         {"Let's fulfill the wish of the cat in the sea.",
          "Let's collect three star balls in one place.",
          "If you use it in the back of the cave, you can get a 'fragment of star'."}},
    };
    // The answers of stages 4, 9, 12 and 13 end by pointing to something below the text, in both
    // languages. That is the picture HintManager::SetAnswer adds for the stages in its
    // kPictureAnswers, so a stage added to or dropped from that list needs its wording changed
    // here too.
    return table;
}

// Stage numbers are shared well beyond this lookup: HintPlaces finds the room by the same number,
// HintManager its answer pictures, and the saved unlock keys end in it. Inserting a stage in the
// middle would shift all of these, and an unlock stored as "HintSecondOpen_7" would then open the
// second hint of whatever stage is 7 by that time. The first hint also follows a line from
// HintPlaces: stage 10 shows "Go to: the cave" and then "Brighten the cave.", so the two must fit
// together.
HintSettingBase HintSetting::GetHintData(int hintID) const {
    // The language is asked on every call, so a change shows the next time a panel is filled. Both
    // choices are references to the same type, so no table is copied, and only the chosen function
    // runs: the other language's table is not built until it is needed.
    const Table& table = Initializer::IsJapanese() ? hintSetting() : hintSetting_Overseas();
    // A plain search, because the table is const and a missing number must neither add a record
    // nor throw.
    const auto it = table.find(hintID);
    if (it == table.end()) {
        // Reached for a number outside 1 to 22, such as 0 or 23. The screen asks for the record
        // when it draws the menu as well as when it fills a panel, so one bad stage number can log
        // this several times.
        LogWarn("no hint texts for stage " + std::to_string(hintID));
        // The caller gets a default record and carries on. HintPlaces::Lead is empty for such a
        // stage too, so the first panel gets no "Go to" line either.
        return {};
    }
    // Returned by value: the screen keeps its own copy in hintData and may hold it as long as it
    // likes without touching the table.
    return it->second;
}

}  // namespace star::game
