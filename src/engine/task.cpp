#include "engine/task.h"

#include <algorithm>
#include <exception>

#include "engine/engine.h"
#include "engine/log.h"

namespace star {

void Task::promise_type::unhandled_exception() {
    // Nothing throws on a path of play; if a script does, the task ends and says why.
    try {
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
    uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<uint32_t>(records_.size());
        records_.emplace_back();
    }
    Record& r = records_[slot];
    r.handle = h;
    r.live = true;
    r.running = false;
    r.stopRequested = false;
    r.owner = owner;
    r.seq = nextSeq_++;
    r.wait = {};
    h.promise().scheduler = this;
    h.promise().slot = slot;
    order_.push_back(slot);
    const TaskHandle handle{slot, r.gen};
    Resume(slot);
    return handle;
}

void TaskScheduler::Resume(uint32_t slot) {
    records_[slot].running = true;
    std::coroutine_handle<> h = records_[slot].handle;
    h.resume();
    // records_ may have grown during the resume: index again.
    Record& r = records_[slot];
    r.running = false;
    if (h.done() || r.stopRequested) Free(slot);
}

void TaskScheduler::Free(uint32_t slot) {
    Record& r = records_[slot];
    if (!r.live) return;
    std::coroutine_handle<> h = r.handle;
    r.live = false;
    r.handle = {};
    r.owner = nullptr;
    r.wait = {};
    ++r.gen;
    order_.erase(std::find(order_.begin(), order_.end(), slot));
    freeSlots_.push_back(slot);
    // Destroying the frame runs its locals' destructors, which may stop other tasks.
    h.destroy();
}

void TaskScheduler::Stop(TaskHandle handle) {
    if (handle.IsNull() || handle.slot >= records_.size()) return;
    Record& r = records_[handle.slot];
    if (!r.live || r.gen != handle.gen) return;
    if (r.running) {
        r.stopRequested = true;
        return;
    }
    Free(handle.slot);
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    if (!owner) return;
    for (uint32_t slot = 0; slot < records_.size(); ++slot) {
        const Record& r = records_[slot];
        if (r.live && r.owner == owner) Stop({slot, r.gen});
    }
}

bool TaskScheduler::IsRunning(TaskHandle handle) const {
    if (handle.IsNull() || handle.slot >= records_.size()) return false;
    const Record& r = records_[handle.slot];
    return r.live && r.gen == handle.gen && !r.stopRequested;
}

void TaskScheduler::SetWait(uint32_t slot, TaskWait wait) {
    Record& r = records_[slot];
    switch (wait.kind) {
        case TaskWait::Kind::Frames:
            wait.resumeFrame = engine_.frame() + std::max<uint64_t>(1, wait.resumeFrame);
            break;
        case TaskWait::Kind::Seconds:
            wait.startTime = engine_.time();
            wait.resumeFrame = engine_.frame() + 1;
            break;
        case TaskWait::Kind::Task:
        case TaskWait::Kind::Until:
            wait.resumeFrame = engine_.frame() + 1;
            break;
    }
    r.wait = std::move(wait);
}

bool TaskScheduler::IsDue(const Record& r) const {
    if (engine_.frame() < r.wait.resumeFrame) return false;
    switch (r.wait.kind) {
        case TaskWait::Kind::Frames:
            return true;
        case TaskWait::Kind::Seconds:
            // A small tolerance keeps 60 frames of 1/60 s equal to one second.
            return engine_.time() - r.wait.startTime >= r.wait.seconds - 1e-9;
        case TaskWait::Kind::Task:
            return !IsRunning(r.wait.awaited);
        case TaskWait::Kind::Until:
            return !r.wait.predicate || r.wait.predicate();
    }
    return true;
}

void TaskScheduler::ResumeDue() {
    // Snapshot: tasks started while resuming wait for the next frame.
    scratch_.clear();
    for (uint32_t slot : order_) scratch_.emplace_back(slot, records_[slot].gen);
    for (auto [slot, gen] : scratch_) {
        const Record& r = records_[slot];
        if (!r.live || r.gen != gen || r.running) continue;
        if (IsDue(r)) Resume(slot);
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
