// slot_alloc.h — objects in reusable slots, named by slot + generation.
//
// Index
//   SlotAlloc<T, Id>  owns objects of type T at stable addresses; Id is any {slot, gen} struct
//                     (NodeId, TweenId, TaskHandle)
//
// Rules
// - Generation 0 is never handed out, so a default Id is null and never resolves.
// - Freeing bumps the slot's generation (wrapping past 0 to 1), so a handle of the old object
//   never resolves to the object that reuses the slot: no reused slot inherits a node, tween or
//   task.
// - The most recently freed slot is reused first.
// - Free leaves the allocator consistent before the object is destroyed: a destructor may look
//   handles up (its own is already dead), allocate or free others.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace star {

template <class T, class Id>
class SlotAlloc {
  public:
    using Gen = decltype(Id{}.gen);

    // A new object made by make(id) -> std::unique_ptr<T>, for objects that hold their own id.
    template <class Make>
    Id Emplace(Make&& make) {
        uint32_t slot;
        if (!free_.empty()) {
            slot = free_.back();
            free_.pop_back();
        } else {
            slot = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Id id{};
        id.slot = slot;
        id.gen = slots_[slot].gen;
        std::unique_ptr<T> value = make(id);
        slots_[slot].value = std::move(value);  // index again: make() may have allocated
        ++live_;
        return id;
    }
    template <class... Args>
    Id Create(Args&&... args) {
        return Emplace([&](Id) { return std::make_unique<T>(std::forward<Args>(args)...); });
    }

    // The live object the id names; nullptr for null, stale or out-of-range ids.
    T* Get(Id id) const {
        if (id.gen == 0 || id.slot >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.slot];
        return s.gen == id.gen ? s.value.get() : nullptr;
    }
    // The live object in `slot` whatever its generation, or nullptr (walking every slot).
    T* AtSlot(uint32_t slot) const {
        return slot < slots_.size() ? slots_[slot].value.get() : nullptr;
    }
    // The id of the object living in `slot` (null when the slot is free).
    Id IdAt(uint32_t slot) const {
        Id id{};
        if (AtSlot(slot)) {
            id.slot = slot;
            id.gen = slots_[slot].gen;
        }
        return id;
    }

    // Destroys the object the id names; false (and nothing happens) when the id is dead.
    bool Free(Id id) {
        if (!Get(id)) return false;
        Slot& s = slots_[id.slot];
        std::unique_ptr<T> dead = std::move(s.value);
        if (++s.gen == 0) s.gen = 1;
        free_.push_back(id.slot);
        --live_;
        dead.reset();  // last: its destructor may use the allocator
        return true;
    }

    size_t Count() const { return live_; }
    // Slots ever made (live or free): the bound for walking with AtSlot.
    uint32_t SlotCount() const { return static_cast<uint32_t>(slots_.size()); }

  private:
    struct Slot {
        std::unique_ptr<T> value;
        Gen gen = 1;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

}  // namespace star
