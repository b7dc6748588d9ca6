// forked_jobs.h — runs parts of the explorer's work in forked copies of this process. Each copy
// starts with everything the explorer knows (its states, the game as it stands) without
// copying it, works on its part and hands back bytes; a copy that dies hands back nothing.
//
// Index
//   ForkPool  up to N children at work at once; their parts handed back in the order started
#pragma once

#include <sys/types.h>

#include <deque>
#include <functional>
#include <optional>
#include <string>

namespace star::game::explore {

// The process must run one thread when a part starts (the headless game does). A child leaves
// with _exit, so it flushes, closes and deletes nothing of the parent's.
class ForkPool {
  public:
    explicit ForkPool(int concurrency) : concurrency_(concurrency) {}
    ~ForkPool();  // children still at work are stopped
    ForkPool(const ForkPool&) = delete;
    ForkPool& operator=(const ForkPool&) = delete;

    bool Full() const { return running_ >= concurrency_; }
    bool Empty() const { return parts_.empty(); }
    // Forks a child that runs `work` and hands back what it returns.
    void Start(const std::function<std::string()>& work);
    // Waits until a child at work is done (returns at once when none is at work).
    void Wait();
    // The oldest part started: whether it is done, and its bytes (nullopt: the child failed).
    bool FrontDone() const { return !parts_.empty() && parts_.front().done; }
    std::optional<std::string> TakeFront();

  private:
    struct Part {
        pid_t pid = -1;
        int fd = -1;
        std::string bytes;
        bool done = false, ok = false;
    };
    void Finish(Part& p);
    int concurrency_;
    int running_ = 0;
    std::deque<Part> parts_;
};

}  // namespace star::game::explore
