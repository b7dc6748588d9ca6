// forked_jobs.h — runs parts of one piece of work in forked copies of this process. Each copy
// starts with everything the explorer knows (its states, the game as it stands) without
// copying it, works on its part and hands back bytes; a copy that dies hands back nothing.
//
// Index
//   RunForked  work(part) in `parts` children at once; each child's bytes, or nullopt
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace star::game::explore {

// The process must run one thread when this is called (the headless game does). A child
// leaves with _exit, so it flushes, closes and deletes nothing of the parent's.
std::vector<std::optional<std::string>> RunForked(int parts,
                                                  const std::function<std::string(int)>& work);

}  // namespace star::game::explore
