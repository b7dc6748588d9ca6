/*
 * Runs coroutines across frames. Start takes over a coroutine's handle, records it and resumes it
 * up to its first wait; ResumeDue later resumes it whenever IsDue accepts the wait that SetWait
 * stored. The Wait functions build relative waits, and SetWait makes them absolute once the
 * coroutine suspends. A task stays in both records_ and order_ from Start until Free, which also
 * destroys the coroutine frame. Running a task can free records, so a Record pointer must be
 * looked up again afterwards.
 */
#include "engine/task.h"

#include <algorithm>
#include <exception>

#include "engine/log.h"

namespace star {

void Task::promise_type::unhandled_exception() {
    // Nothing throws on a path of play; if a script does, the task ends and says why.
    try {
        // Rethrows the exception being handled to learn its type. Returning normally leads to the
        // final suspension, so Resume sees done() and frees the task.
        throw;
    } catch (const std::exception& e) {
        LogError(std::string("frame task ended by an exception: ") + e.what());
    } catch (...) {
        LogError("frame task ended by an unknown exception");
    }
}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = other.handle_;
        other.handle_ = {};
    }
    return *this;
}

Task::~Task() {
    if (handle_) handle_.destroy();
}

TaskScheduler::~TaskScheduler() {
    StopAll();
}

TaskHandle TaskScheduler::Start(Task task, Component* owner) {
    Task::Handle h = task.Release();
    if (!h) return {};
    const TaskHandle handle = records_.Create();
    Record& r = *records_.Get(handle);
    r.handle = h;
    r.owner = owner;
    r.seq = nextSeq_++;
    // Must be set before the first Resume: the awaiter reads both fields from the promise to reach
    // SetWait.
    h.promise().scheduler = this;
    h.promise().slot = handle.slot;
    order_.push_back(handle);
    Resume(handle);
    return handle;
}

void TaskScheduler::Resume(TaskHandle handle) {
    Record* r = records_.Get(handle);
    r->running = true;
    std::coroutine_handle<> h = r->handle;
    h.resume();
    // The task may have been freed while it ran (StopAll): look it up again.
    r = records_.Get(handle);
    if (!r) return;
    r->running = false;
    if (h.done() || r->stopRequested) Free(handle);
}

void TaskScheduler::Free(TaskHandle handle) {
    Record* r = records_.Get(handle);
    if (!r) return;
    std::coroutine_handle<> h = r->handle;
    // Both entries go before the frame is destroyed, so a Stop on this handle from a local's
    // destructor finds no record and cannot destroy the frame twice.
    order_.erase(std::find(order_.begin(), order_.end(), handle));
    records_.Free(handle);
    // Destroying the frame runs its locals' destructors, which may stop other tasks.
    h.destroy();
}

void TaskScheduler::Stop(TaskHandle handle) {
    Record* r = records_.Get(handle);
    if (!r) return;
    if (r->running) {
        // A coroutine may be destroyed only while suspended, so Resume frees it once control
        // returns. Until then IsRunning already reports false.
        r->stopRequested = true;
        return;
    }
    Free(handle);
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    if (!owner) return;
    for (uint32_t slot = 0; slot < records_.SlotCount(); ++slot) {
        const Record* r = records_.AtSlot(slot);
        if (r && r->owner == owner) Stop(records_.IdAt(slot));
    }
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    const Record* r = records_.Get(handle);
    return r && !r->stopRequested;
}

void TaskScheduler::SetWait(uint32_t slot, TaskWait wait) {
    Record& r = *records_.AtSlot(slot);
    switch (wait.kind) {
        case TaskWait::Kind::Frames:
            // WaitFrames(3) awaited in frame 10 gives 13. The minimum of 1 keeps a task from
            // becoming due again in the frame it suspended in.
            wait.resumeFrame = clock_.frame() + std::max<uint64_t>(1, wait.resumeFrame);
            break;
        case TaskWait::Kind::Seconds:
            wait.startTime = clock_.time();
            // Even a wait of 0 seconds lasts until the next frame.
            wait.resumeFrame = clock_.frame() + 1;
            break;
        case TaskWait::Kind::Task:
        case TaskWait::Kind::Until:
            wait.resumeFrame = clock_.frame() + 1;
            break;
    }
    r.wait = std::move(wait);
}

bool TaskScheduler::IsDue(const Record& r) const {
    if (clock_.frame() < r.wait.resumeFrame) return false;
    switch (r.wait.kind) {
        case TaskWait::Kind::Frames:
            return true;
        case TaskWait::Kind::Seconds:
            // A small tolerance keeps 60 frames of 1/60 s equal to one second.
            return clock_.time() - r.wait.startTime >= r.wait.seconds - 1e-9;
        case TaskWait::Kind::Task:
            return !IsRunning(r.wait.awaited);
        case TaskWait::Kind::Until:
            // An empty predicate counts as true; calling an empty std::function would throw.
            return !r.wait.predicate || r.wait.predicate();
    }
    return true;
}

void TaskScheduler::ResumeDue() {
    // Snapshot: tasks started while resuming wait for the next frame.
    scratch_ = order_;
    for (TaskHandle handle : scratch_) {
        const Record* r = records_.Get(handle);
        // A task earlier in the snapshot may have stopped this one, and a running coroutine must
        // not be resumed again.
        if (!r || r->running) continue;
        if (IsDue(*r)) Resume(handle);
    }
}

void TaskScheduler::StopAll() {
    while (!order_.empty()) Free(order_.back());
}

size_t TaskScheduler::Count() const {
    return order_.size();
}

detail::WaitAwaiter NextFrame() {
    return WaitFrames(1);
}

detail::WaitAwaiter WaitFrames(int frames) {
    TaskWait w;
    w.kind = TaskWait::Kind::Frames;
    w.resumeFrame = static_cast<uint64_t>(std::max(1, frames));
    return {std::move(w)};
}

detail::WaitAwaiter WaitSeconds(double seconds) {
    TaskWait w;
    w.kind = TaskWait::Kind::Seconds;
    w.seconds = seconds;
    return {std::move(w)};
}

detail::WaitAwaiter WaitTask(TaskHandle task) {
    TaskWait w;
    w.kind = TaskWait::Kind::Task;
    w.awaited = task;
    return {std::move(w)};
}

detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
    TaskWait w;
    w.kind = TaskWait::Kind::Until;
    w.predicate = std::move(predicate);
    return {std::move(w)};
}

}  // namespace star
