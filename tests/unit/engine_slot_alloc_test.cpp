// The slot allocator behind nodes, tweens and tasks: dead handles never resolve, and a reused
// slot never answers to an old handle.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/slot_alloc.h"

namespace star {
namespace {

struct Id {
    uint32_t slot = 0;
    uint32_t gen = 0;
};
// A small generation, so wrapping is reachable in a test.
struct SmallId {
    uint32_t slot = 0;
    uint8_t gen = 0;
};

struct Value {
    int n = 0;
    explicit Value(int v) : n(v) {}
};

// One step of a case: allocate handle h, free it, or check whether it resolves.
struct Step {
    enum Op { Alloc, Free, FreeStale, Live, Dead } op;
    int h;
    uint32_t slot = 0;  // Alloc: the slot and generation expected
    uint32_t gen = 0;
};

struct Case {
    const char* name;
    std::vector<Step> steps;
    size_t count;  // live objects at the end
};

const Case kCases[] = {
    {"FreshSlotsInOrder",
     {{Step::Alloc, 0, 0, 1}, {Step::Alloc, 1, 1, 1}, {Step::Live, 0}, {Step::Live, 1}},
     2},
    {"FreedHandleIsDeadAndFreesOnce",
     {{Step::Alloc, 0, 0, 1}, {Step::Free, 0}, {Step::Dead, 0}, {Step::FreeStale, 0}},
     0},
    {"LastFreedSlotIsReusedFirstUnderANewGeneration",
     {{Step::Alloc, 0, 0, 1},
      {Step::Alloc, 1, 1, 1},
      {Step::Free, 0},
      {Step::Free, 1},
      {Step::Alloc, 2, 1, 2},
      {Step::Alloc, 3, 0, 2},
      {Step::Dead, 0},
      {Step::Dead, 1},
      {Step::Live, 2},
      {Step::Live, 3}},
     2},
    {"StaleHandleNeitherResolvesNorFreesTheNewOwner",
     {{Step::Alloc, 0, 0, 1},
      {Step::Free, 0},
      {Step::Alloc, 1, 0, 2},
      {Step::Dead, 0},
      {Step::FreeStale, 0},
      {Step::Live, 1}},
     1},
};

class SlotAllocCase : public testing::TestWithParam<Case> {};

TEST_P(SlotAllocCase, Runs) {
    SlotAlloc<Value, Id> alloc;
    std::vector<Id> handles(8);
    for (size_t i = 0; i < GetParam().steps.size(); ++i) {
        const Step& s = GetParam().steps[i];
        SCOPED_TRACE("step " + std::to_string(i) + ", handle " + std::to_string(s.h));
        switch (s.op) {
            case Step::Alloc:
                handles[s.h] = alloc.Create(s.h);
                EXPECT_EQ(handles[s.h].slot, s.slot);
                EXPECT_EQ(handles[s.h].gen, s.gen);
                break;
            case Step::Free:
                EXPECT_TRUE(alloc.Free(handles[s.h]));
                break;
            case Step::FreeStale:
                EXPECT_FALSE(alloc.Free(handles[s.h]));
                break;
            case Step::Live:
                ASSERT_NE(alloc.Get(handles[s.h]), nullptr);
                EXPECT_EQ(alloc.Get(handles[s.h])->n, s.h);
                break;
            case Step::Dead:
                EXPECT_EQ(alloc.Get(handles[s.h]), nullptr);
                break;
        }
    }
    EXPECT_EQ(alloc.Count(), GetParam().count);
}

INSTANTIATE_TEST_SUITE_P(Steps, SlotAllocCase, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SlotAlloc, NullAndOutOfRangeIdsResolveToNothing) {
    SlotAlloc<Value, Id> alloc;
    const Id live = alloc.Create(7);
    EXPECT_EQ(alloc.Get(Id{}), nullptr);
    EXPECT_EQ(alloc.Get(Id{live.slot, 0}), nullptr);  // generation 0 is never handed out
    EXPECT_EQ(alloc.Get(Id{5, 1}), nullptr);
    EXPECT_FALSE(alloc.Free(Id{5, 1}));
    EXPECT_EQ(alloc.AtSlot(5), nullptr);
    EXPECT_EQ(alloc.IdAt(5).gen, 0u);
    EXPECT_EQ(alloc.AtSlot(live.slot)->n, 7);
    EXPECT_EQ(alloc.IdAt(live.slot).gen, live.gen);
}

TEST(SlotAlloc, GenerationWrapsPastZero) {
    SlotAlloc<Value, SmallId> alloc;
    SmallId previous = alloc.Create(0);
    for (int i = 1; i < 600; ++i) {
        ASSERT_TRUE(alloc.Free(previous));
        const SmallId next = alloc.Create(i);
        ASSERT_EQ(next.slot, 0u);
        ASSERT_NE(next.gen, 0) << "a live object got the null generation at round " << i;
        ASSERT_EQ(alloc.Get(previous), nullptr) << "round " << i;
        previous = next;
    }
    EXPECT_EQ(alloc.Count(), 1u);
}

// A destructor that looks itself up and makes a new object, as a node's components may.
struct Reentrant {
    SlotAlloc<Reentrant, Id>* alloc = nullptr;
    Id self;
    std::vector<std::string>* log = nullptr;
    ~Reentrant() {
        if (!alloc) return;
        log->push_back(alloc->Get(self) ? "self still resolves" : "self is dead");
        if (alloc->Count() == 0) log->push_back("made " + std::to_string(alloc->Create().slot));
    }
    Reentrant() = default;
    Reentrant(SlotAlloc<Reentrant, Id>* a, Id s, std::vector<std::string>* l)
        : alloc(a), self(s), log(l) {}
};

TEST(SlotAlloc, FreeIsConsistentBeforeTheDestructorRuns) {
    SlotAlloc<Reentrant, Id> alloc;
    std::vector<std::string> log;
    const Id id =
        alloc.Emplace([&](Id fresh) { return std::make_unique<Reentrant>(&alloc, fresh, &log); });
    EXPECT_EQ(alloc.Get(id)->self.gen, id.gen);
    ASSERT_TRUE(alloc.Free(id));
    // The slot was already free, so the new object reuses it under the next generation.
    EXPECT_EQ(log, (std::vector<std::string>{"self is dead", "made 0"}));
    EXPECT_EQ(alloc.Count(), 1u);
    EXPECT_EQ(alloc.Get(id), nullptr);
    EXPECT_EQ(alloc.IdAt(0).gen, id.gen + 1);
}

}  // namespace
}  // namespace star
