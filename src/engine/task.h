// task.h — frame tasks: C++20 coroutines that run across frames.
//
// Index
//   Task           the return type of a frame-task coroutine (move-only, runs when started)
//   TaskHandle     weak handle to a started task; stopping a dead task is harmless
//   NextFrame      co_await: resume in the next frame
//   WaitFrames     co_await: resume n frames later
//   WaitSeconds    co_await: resume in the first frame at least s seconds of scaled time later
//   WaitTask       co_await: resume once another task has ended (finished or stopped)
//   WaitUntil      co_await: resume in the first later frame in which the predicate holds
//   TaskScheduler  owns every running task; resumes due tasks once a frame, oldest first
//
// Starting a task runs it at once up to its first wait, like a call. A task owned by a
// component stops when the component's node is deactivated or removed.
//
// Coroutine lambdas: captures live in the lambda object, which is usually gone by the time the
// task resumes. Pass what the task needs as parameters (copied into the coroutine frame), or
// use a member function.
#pragma once

#include <coroutine>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/clock.h"
#include "engine/slot_alloc.h"

namespace star {

class Component;
class TaskScheduler;

// Weak handle to a started task.
struct TaskHandle {
    uint32_t slot = 0;
    uint32_t gen = 0;  // 0: no task
    bool IsNull() const { return gen == 0; }
    friend bool operator==(const TaskHandle&, const TaskHandle&) = default;
};

// The return type of a frame-task coroutine.
class Task {
  public:
    struct promise_type {
        TaskScheduler* scheduler = nullptr;
        uint32_t slot = 0;
        Task get_return_object() {
            return Task(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task() = default;
    Task(Task&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool IsEmpty() const { return !handle_; }
    // Gives the coroutine to the scheduler.
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

  private:
    explicit Task(Handle h) : handle_(h) {}
    Handle handle_;
};

// What a suspended task waits for.
struct TaskWait {
    enum class Kind { Frames, Seconds, Task, Until } kind = Kind::Frames;
    uint64_t resumeFrame = 0;
    double startTime = 0;
    double seconds = 0;
    TaskHandle awaited;
    std::function<bool()> predicate;
};

// Owns the running tasks of one engine.
class TaskScheduler {
  public:
    explicit TaskScheduler(const FrameClock& clock) : clock_(clock) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    // Runs `task` up to its first wait; `owner` (may be null) stops it when disabled.
    TaskHandle Start(Task task, Component* owner);
    // Stops a task (at its next suspension if it is the one running now). Harmless if dead.
    void Stop(TaskHandle handle);
    void StopOwnedBy(const Component* owner);
    bool IsRunning(TaskHandle handle) const;
    // Resumes every task that is due this frame, oldest first (frame step 3).
    void ResumeDue();
    void StopAll();
    size_t Count() const;

    // Used by the awaitables.
    void SetWait(uint32_t slot, TaskWait wait);

  private:
    struct Record {
        std::coroutine_handle<> handle;
        bool running = false;
        bool stopRequested = false;
        const Component* owner = nullptr;
        uint64_t seq = 0;
        TaskWait wait;
    };
    bool IsDue(const Record& r) const;
    void Resume(TaskHandle handle);
    void Free(TaskHandle handle);

    const FrameClock& clock_;
    SlotAlloc<Record, TaskHandle> records_;
    std::vector<TaskHandle> order_;  // live tasks by start sequence
    std::vector<TaskHandle> scratch_;
    uint64_t nextSeq_ = 1;
};

namespace detail {
// Common awaiter: always suspends and records the wait on the task's scheduler.
struct WaitAwaiter {
    TaskWait wait;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle h) {
        h.promise().scheduler->SetWait(h.promise().slot, std::move(wait));
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

detail::WaitAwaiter NextFrame();
detail::WaitAwaiter WaitFrames(int frames);
detail::WaitAwaiter WaitSeconds(double seconds);
detail::WaitAwaiter WaitTask(TaskHandle task);
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);

}  // namespace star
