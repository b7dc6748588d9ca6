// island_news.h — things that appear in a room while the player is elsewhere, made visible to
// a player who hears nothing: a mark on the arrow that leads toward them, and a little bounce
// of the thing itself the first time its room shows it.
//
// Index
//   NewsRow     one thing: its room, the node that shows it, the flags that make it appear
//   IslandNews  the table; which rows are waiting (appeared, not yet seen); marking one seen;
//               which rooms are fewest steps away from a waiting one
//   NewsMarks   the component of the game screen's "ArrowButton": shows "NewsMark" on every
//               arrow that leads toward waiting news
//
// A row is waiting from the moment its flags are set until its room is shown with it; the
// stored flag "NewsSeen<n>" (n: the row's number, from 1) remembers that it was seen.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/component.h"

namespace star::game {

struct NewsRow {
    int room = 0;
    std::string_view node;      // the node of the room's template that shows it
    std::string_view flag;      // set when it appears
    std::string_view alsoFlag;  // a second flag it needs, or empty
};

class IslandNews {
  public:
    static std::span<const NewsRow> Rows();
    // Row n (from 1) has appeared and its room has not shown it yet.
    static bool Waiting(int n);
    static void MarkSeen(int n);
    // Steps (arrows and passages) from room `from` to the nearest room with waiting news
    // other than `except`; -1 when none can be reached.
    static int StepsToNews(int from, int except);
    static std::string SeenKey(int n);
};

class NewsMarks : public Component {
  public:
    void Update() override;

  private:
    unsigned frames_ = 0;
    int room_ = 0;           // the room the marks were last laid for
    bool inDetail_ = false;  // and whether a close-up was open
};

}  // namespace star::game
