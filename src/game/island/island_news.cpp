#include "game/island/island_news.h"

#include <array>
#include <deque>
#include <map>

#include "engine/node.h"
#include "game/foundation/user_data.h"
#include "game/island/island_map.h"

namespace star::game {
namespace {

// What appears in a room because of something done in another.
// clang-format off
constexpr std::array<NewsRow, 6> kNews{{
    {1, "Jellyfish1Fukidashi", "FirstVisitRoom8", {}},  // the jellyfish asks for its friend
    {2, "Mussel", "UseItemGear", "UseItemSpring"},      // the giant mussel on the beach
    {4, "MushRoom2", "GetItemCrystal", {}},             // the mushroom has grown
    {5, "Sheep", "GetItemFrogChild", {}},               // the sheep comes to the clearing
    {6, "Mole", "UseItemAcorn", {}},                    // the mole comes out
    {6, "Bird1", "FirstVisitRoom8", {}},                // the hurt bird lands on the cliff
}};
// clang-format on

constexpr std::array<std::string_view, 3> kArrows{"LeftButton", "RightButton", "DownButton"};

// Rooms next to `room`: its arrows and its passages.
std::vector<int> Neighbours(int room) {
    std::vector<int> out{IslandMap::Left(room), IslandMap::Right(room), IslandMap::Down(room)};
    if (const IslandRoom* row = IslandMap::Room(room))
        for (const IslandPassage& p : row->passages) out.push_back(p.room);
    return out;
}

}  // namespace

std::span<const NewsRow> IslandNews::Rows() {
    return kNews;
}

std::string IslandNews::SeenKey(int n) {
    return UserData::Key("NewsSeen", n);
}

bool IslandNews::Waiting(int n) {
    if (n < 1 || n > static_cast<int>(kNews.size())) return false;
    const NewsRow& row = kNews[n - 1];
    const bool appeared =
        UserData::GetFlag(row.flag) && (row.alsoFlag.empty() || UserData::GetFlag(row.alsoFlag));
    return appeared && !UserData::GetFlag(SeenKey(n));
}

void IslandNews::MarkSeen(int n) {
    UserData::SetFlag(SeenKey(n), true);
}

int IslandNews::StepsToNews(int from, int except) {
    std::map<int, bool> waiting;  // room -> has waiting news
    for (int n = 1; n <= static_cast<int>(kNews.size()); ++n)
        if (kNews[n - 1].room != except && Waiting(n)) waiting[kNews[n - 1].room] = true;
    if (waiting.empty() || !IslandMap::Room(from)) return -1;
    // Breadth first over the island: it has a dozen rooms.
    std::map<int, int> steps{{from, 0}};
    std::deque<int> queue{from};
    while (!queue.empty()) {
        const int room = queue.front();
        queue.pop_front();
        if (waiting.contains(room)) return steps[room];
        for (int next : Neighbours(room))
            if (next != 0 && !steps.contains(next) && IslandMap::Room(next)) {
                steps[next] = steps[room] + 1;
                queue.push_back(next);
            }
    }
    return -1;
}

void NewsMarks::Update() {
    // The arrows, or the room's passage, toward the nearest waiting news carry the mark; in a
    // close-up the arrows are hidden, marks and all. A tenth of a second is soon enough, and
    // keeps idle frames cheap.
    const int now = UserData::nowRoomNumber;
    if (UserData::isDetail)
        if (Node* mark = node().FindDescendant("NewsMarkPassage")) mark->SetActive(false);
    if (++frames_ % 6 != 1 && now == room_ && UserData::isDetail == inDetail_) return;
    room_ = now;
    inDetail_ = UserData::isDetail;
    std::array<int, 3> steps{-1, -1, -1};
    const std::array<int, 3> to{IslandMap::Left(now), IslandMap::Right(now), IslandMap::Down(now)};
    int best = -1;
    const auto consider = [&best](int n) {
        if (n >= 0 && (best < 0 || n < best)) best = n;
    };
    for (size_t i = 0; i < kArrows.size(); ++i) {
        const Node* arrow = node().FindDescendant(kArrows[i]);
        if (!arrow || !arrow->activeSelf() || to[i] == 0) continue;
        consider(steps[i] = IslandNews::StepsToNews(to[i], now));
    }
    // Passages are the room's own pictures (a path, a cave mouth): the mark is laid over one.
    const Node* passage = nullptr;
    int passageSteps = -1;
    const Node* layer = node().parent() ? node().parent()->FindDescendant("RoomLayer") : nullptr;
    if (const IslandRoom* row = IslandMap::Room(now); row && layer && !UserData::isDetail)
        for (const IslandPassage& p : row->passages) {
            const Node* n = layer->FindDescendant(p.hotspot);
            if (!n || !n->activeInHierarchy()) continue;
            const int s = IslandNews::StepsToNews(p.room, now);
            if (s >= 0 && (passageSteps < 0 || s < passageSteps)) {
                passage = n;
                passageSteps = s;
            }
        }
    consider(passageSteps);
    for (size_t i = 0; i < kArrows.size(); ++i)
        if (Node* arrow = node().FindDescendant(kArrows[i]))
            if (Node* mark = arrow->FindDescendant("NewsMark"))
                mark->SetActive(best >= 0 && steps[i] == best);
    Node* mark = node().FindDescendant("NewsMarkPassage");
    if (!mark) return;
    const bool show = passage && passageSteps == best;
    mark->SetActive(show);
    if (!show) return;
    // At the passage picture's upper right corner, in this node's space.
    const auto size = passage->size();
    const Vec2 corner = size ? Vec2{size->x * 0.3f, size->y * 0.3f} : Vec2{0, 0};
    Vec2 at;
    if (node().WorldTransform().InverseApply(passage->WorldTransform().Apply(corner), at))
        mark->SetPosition({at.x, at.y, 0});
}

}  // namespace star::game
