// Every room's templates as their scripts read them, one test for all rooms: each template of
// assets/templates/Prefabs/Room*/ is built with its scripts, every node a script names (its
// hotspots and display rules) is there, the starting visibility of the room folder's
// initial_states.txt holds, everything is drawn inside the room area, and no way of the game
// leads into a room that has no template.
//
// initial_states.txt (src/game/island/room<N>/, for Prefabs/Room<N>/): every template of the
// folder has a line (a template may take several); a line is the template's name, a colon and
// its nodes, a node a slash path below the template's root; `#` starts a comment:
//
//     Room1: Arrow Turtle -TurtleShine ~JellyfishShine
//     Detail_Ship: HoleCollider -Hole(clear) ~Hole/Cheese(clear)
//
//     Name        shown
//     -Name       hidden: its own flag is off
//     ~Name       hidden with the node around it: its own flag is on (it shows with that node)
//     (clear)     after any of these: its colour is fully transparent (a fade starts from there)

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/screen.h"
#include "game/foundation/user_data.h"
#include "game/game/game_manager.h"
#include "game/island/island_map.h"
#include "game/island/room_script.h"
#include "game/island/scene_script.h"
#include "support/temp_dir.h"
#include "support/template_checks.h"

namespace star::test {
namespace {

namespace fs = std::filesystem;

const fs::path kPrefabs = fs::path(STARISLE_SOURCE_ASSETS) / "templates" / "Prefabs";
// The room folders of the game's sources, each with its initial_states.txt.
const fs::path kIsland = fs::path(STARISLE_TEST_DIR).parent_path() / "src" / "game" / "island";

// One room folder: "Room2" and its templates ("Room2", "Detail_Box", …), sorted.
struct RoomFolder {
    std::string name;
    std::vector<std::string> templates;
    std::string Resource(const std::string& t) const { return "Prefabs/" + name + "/" + t; }
    // Prefabs/Room4/ → src/game/island/room4/initial_states.txt
    fs::path InitialStates() const {
        return kIsland / ("room" + name.substr(4)) / "initial_states.txt";
    }
};

// "room4/initial_states.txt": a room's file, as messages name it.
std::string Shown(const fs::path& file) {
    return (file.parent_path().filename() / file.filename()).string();
}

std::vector<RoomFolder> RoomFolders() {
    std::vector<RoomFolder> rooms;
    for (const auto& dir : fs::directory_iterator(kPrefabs)) {
        const std::string name = dir.path().filename().string();
        if (!dir.is_directory() || name.rfind("Room", 0) != 0) continue;
        RoomFolder room{name, {}};
        for (const auto& file : fs::directory_iterator(dir.path()))
            if (file.path().extension() == ".json")
                room.templates.push_back(file.path().stem().string());
        std::sort(room.templates.begin(), room.templates.end());
        rooms.push_back(std::move(room));
    }
    std::sort(rooms.begin(), rooms.end(),
              [](const RoomFolder& a, const RoomFolder& b) { return a.name < b.name; });
    return rooms;
}

// A node of a template as its initial-visibility file states it.
struct Expected {
    std::string node;
    bool shown = true;    // active in hierarchy
    bool ownFlag = true;  // its own flag
    bool clear = false;   // its colour fully transparent
    std::string where;    // "room2/initial_states.txt:5"
};

// Template name → its expected nodes; `error` names the file and line of a malformed entry.
std::map<std::string, std::vector<Expected>> ReadInitial(const fs::path& file, std::string& error) {
    std::map<std::string, std::vector<Expected>> out;
    std::ifstream in(file);
    if (!in) {
        error = file.string() + ": missing (every room folder has one)";
        return out;
    }
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        std::string head;
        if (!(words >> head)) continue;
        const std::string where = Shown(file) + ":" + std::to_string(number);
        if (head.back() != ':') {
            error = where + ": a line starts with its template's name and a colon";
            return out;
        }
        std::vector<Expected>& nodes = out[head.substr(0, head.size() - 1)];
        for (std::string word; words >> word;) {
            Expected e;
            e.where = where;
            if (word[0] == '-') e.shown = e.ownFlag = false;
            if (word[0] == '~') e.shown = false;
            if (word[0] == '-' || word[0] == '~') word.erase(0, 1);
            if (const auto at = word.find("(clear)"); at != std::string::npos) {
                e.clear = true;
                word.erase(at);
            }
            e.node = word;
            nodes.push_back(std::move(e));
        }
    }
    return out;
}

// Every script on the template's nodes.
std::vector<game::SceneScript*> ScriptsOf(Node& root) {
    std::vector<Node*> all;
    Walk(root, all);
    std::vector<game::SceneScript*> scripts;
    for (Node* n : all)
        for (const auto& c : n->components())
            if (auto* s = dynamic_cast<game::SceneScript*>(c.get())) scripts.push_back(s);
    return scripts;
}

class RoomTemplatesTest : public TemplateTest {};

TEST_F(RoomTemplatesTest, EveryNodeAScriptUsesIsInItsTemplate) {
    const std::vector<RoomFolder> rooms = RoomFolders();
    ASSERT_FALSE(rooms.empty()) << kPrefabs;
    for (const RoomFolder& room : rooms)
        for (const std::string& t : room.templates) {
            const std::string file = room.Resource(t) + ".json";
            Node& root = Build(room.Resource(t).c_str());
            for (game::SceneScript* script : ScriptsOf(root))
                for (const std::string& name : script->NodeNames())
                    EXPECT_TRUE(Below(root, name)) << file << ": no node \"" << name << "\", which "
                                                   << script->typeName() << " uses";
            root.Destroy();
        }
}

TEST_F(RoomTemplatesTest, EveryTemplateStartsAsItsRoomsFileSays) {
    for (const RoomFolder& room : RoomFolders()) {
        const fs::path file = room.InitialStates();
        std::string error;
        const auto initial = ReadInitial(file, error);
        EXPECT_TRUE(error.empty()) << error;
        for (const auto& [name, nodes] : initial)
            EXPECT_NE(std::find(room.templates.begin(), room.templates.end(), name),
                      room.templates.end())
                << Shown(file) << ": no template " << room.Resource(name);
        for (const std::string& t : room.templates) {
            const auto it = initial.find(t);
            if (it == initial.end()) {
                ADD_FAILURE() << Shown(file) << ": no line for template " << t;
                continue;
            }
            Node& root = Build(room.Resource(t).c_str());
            for (const Expected& e : it->second) {
                const std::string at = e.where + ": " + room.Resource(t) + " \"" + e.node + "\"";
                Node* n = Below(root, e.node);
                if (!n) {
                    ADD_FAILURE() << at << ": not in the template";
                    continue;
                }
                EXPECT_EQ(n->activeInHierarchy(), e.shown) << at << ": shown";
                EXPECT_EQ(n->activeSelf(), e.ownFlag) << at << ": its own flag";
                if (e.clear) {
                    EXPECT_EQ(n->color().a, 0) << at << ": fully transparent";
                }
            }
            root.Destroy();
        }
    }
}

TEST_F(RoomTemplatesTest, EverythingIsDrawnInsideTheRoomArea) {
    for (const RoomFolder& room : RoomFolders())
        for (const std::string& t : room.templates)
            ExpectDrawnInsideTheRoomArea({room.Resource(t).c_str()});
}

// ------------------------------------------------------------------ ways between rooms

// The game screen in a room, as a return from the hint screen opens it, with no progress made.
class RoomWaysTest : public GameTest {
  protected:
    void Enter(int room) {
        game::UserData::SetFlag("TutorialFinish", true);
        game::UserData::SetFlag("IsHint", true);
        game::UserData::nowRoomNumber = room;
        ASSERT_TRUE(engine.screens().Load("GameScene"));
        Frames(30);
    }
    bool Shown(const char* name) {
        Node* n = engine.tree().Find(name);
        return n && n->activeInHierarchy();
    }
    // The ways out of the room shown now: the way's node and the room it leads to.
    std::vector<std::pair<std::string, int>> WaysOut() {
        const int now = game::UserData::nowRoomNumber;
        std::vector<std::pair<std::string, int>> ways;
        if (Shown("LeftButton")) ways.emplace_back("LeftButton", IslandMap::Left(now));
        if (Shown("RightButton")) ways.emplace_back("RightButton", IslandMap::Right(now));
        if (Shown("DownButton")) ways.emplace_back("DownButton", IslandMap::Down(now));
        std::vector<Node*> all;
        for (Node* root : engine.tree().Roots()) Walk(*root, all);
        for (Node* n : all)
            if (auto* script = n->Get<game::RoomScript>())
                for (auto& [node, to] : script->Passages()) {
                    Node* way = Below(*n, node);
                    if (way && way->activeInHierarchy()) ways.emplace_back(node, to);
                }
        return ways;
    }
    using IslandMap = game::IslandMap;
};

TEST_F(RoomWaysTest, EveryWayShownLeadsToARoomWithATemplateAndBack) {
    // From the first room, every way a player is shown, with no progress made.
    std::map<int, std::vector<int>> leadsTo;
    std::vector<int> queue = {2};
    std::set<int> seen = {2};
    for (size_t i = 0; i < queue.size(); ++i) {
        const int room = queue[i];
        Enter(room);
        for (const auto& [way, to] : WaysOut()) {
            SCOPED_TRACE("room " + std::to_string(room) + ": \"" + way + "\" leads to room " +
                         std::to_string(to));
            EXPECT_TRUE(engine.templates().Exists(IslandMap::Template(to)))
                << IslandMap::Template(to) << " does not exist";
            if (!engine.templates().Exists(IslandMap::Template(to))) continue;
            leadsTo[room].push_back(to);
            if (seen.insert(to).second) queue.push_back(to);
        }
    }
    EXPECT_FALSE(leadsTo[2].empty()) << "the first room shows no way out";
    // And from each of them, a way back to the first room.
    for (int room : queue) {
        std::set<int> reached = {room};
        std::vector<int> open = {room};
        while (!open.empty()) {
            const int at = open.back();
            open.pop_back();
            for (int to : leadsTo[at])
                if (reached.insert(to).second) open.push_back(to);
        }
        EXPECT_TRUE(reached.count(2)) << "room " << room << " has no way back to room 2";
    }
}

TEST_F(RoomWaysTest, EveryRoomWiresThePassagesItsRowOfTheMapNames) {
    // A row's passage no script wires is a way the map promises and the room never shows.
    for (const game::IslandRoom& row : IslandMap::Rooms()) {
        SCOPED_TRACE("room " + std::to_string(row.number));
        Enter(row.number);
        Node* shown = engine.tree().Find("Room" + std::to_string(row.number) + "(Clone)");
        game::RoomScript* script = shown ? shown->Get<game::RoomScript>() : nullptr;
        ASSERT_NE(script, nullptr);
        std::set<std::pair<std::string, int>> mapped, wired;
        for (const game::IslandPassage& p : row.passages) mapped.emplace(p.hotspot, p.room);
        for (const auto& [node, to] : script->Passages()) wired.emplace(node, to);
        EXPECT_EQ(wired, mapped);
    }
}

// A room whose arrows and passages lead into rooms that are not there: room 13 is on the map
// but not built, the room after it not even on the map.
class MissingRoomTest : public RoomWaysTest {
  protected:
    MissingRoomTest() {
        std::vector<game::IslandRoom> island = IslandMap::Rooms();
        built_ = IslandMap::NoSuchRoom();
        offMap_ = built_ + 1;
        // Arrows on every side: left to room 11, right to the unbuilt room, down to room 1.
        for (game::IslandRoom& r : island)
            if (r.number == 12)
                r = {.number = 12,
                     .arrows = "A",
                     .left = 11,
                     .right = built_,
                     .down = 1,
                     .passages = {{"Way", offMap_}, {"Other", 1}}};
        island.push_back({.number = built_, .arrows = "B", .down = 12});
        IslandMap::Replace(std::move(island));
        assets.Write("templates/Prefabs/Room12/Room12.json", R"({"name": "Room12",
            "components": [{"type": "WaysRoom"}], "children": [
            {"name": "Way", "size": [100, 100], "hit": true},
            {"name": "Other", "size": [100, 100], "pos": [200, 0, 0], "hit": true}]})");
        engine.registry().Register<WaysRoom>("WaysRoom");
        AssetRoots roots =
            AssetRootsBeside(fs::path(STARISLE_BINARY).parent_path(), STARISLE_SOURCE_ASSETS);
        roots.dirs.insert(roots.dirs.begin(), assets.path());
        engine.SetAssets(roots);
    }
    ~MissingRoomTest() override { IslandMap::Reset(); }
    class WaysRoom : public game::RoomScript {
      public:
        WaysRoom() : RoomScript(12) {}

      protected:
        std::vector<game::Hotspot> Hotspots() override {
            return {Passage("Way"), Passage("Other")};
        }
        game::DisplayRules Rules() override { return {When("AlwaysShowTheWay").Show("Way")}; }
        void AfterDisplayRules() override { ShowNode("Way"); }  // as an animation's end would
    };
    TempDir assets;
    int built_ = 0, offMap_ = 0;  // on the map without a template; on no map
};

TEST_F(MissingRoomTest, AWayIntoARoomWithoutATemplateIsNotShownAndLogged) {
    // Neither a display rule nor the script's own code brings it back.
    game::UserData::SetFlag("AlwaysShowTheWay", true);
    LogCapture log;
    Enter(12);
    EXPECT_FALSE(Shown("Way"));
    EXPECT_TRUE(Shown("Other"));
    EXPECT_FALSE(Shown("RightButton"));
    EXPECT_TRUE(Shown("DownButton"));
    const std::string missing = std::to_string(built_);
    EXPECT_TRUE(log.Contains("room " + missing + " has no template Prefabs/Room" + missing +
                             "/Room" + missing));
    EXPECT_TRUE(log.Contains("room " + std::to_string(offMap_) + " is not on the island"));
    for (const auto& [way, to] : WaysOut()) {
        EXPECT_NE(to, built_) << way;
        EXPECT_NE(to, offMap_) << way;
    }
}

}  // namespace
}  // namespace star::test
