#include "engine/backend/sdl_frame_pacer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

#include "engine/engine.h"
#include "engine/sprite.h"

namespace star {
namespace {

// FNV-1a over the bytes of each value.
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Add(const T& v) {
        static_assert(std::is_trivially_copyable_v<T>);
        Bytes(&v, sizeof v);
    }
};

}  // namespace

uint64_t FrameSignature(const Engine& engine, float pixelsPerUnit) {
    // Placement is hashed as it lands on the output: world transforms rounded to half a pixel
    // and colours to 8 bits, so a cloud drifting a tenth of a pixel a frame is drawn only when
    // the drift shows. z is not drawn and is left out.
    const float px = 2 * std::max(pixelsPerUnit, 1e-3f);
    auto q = [](float v, float unit) { return static_cast<int64_t>(std::lround(v * unit)); };
    Hasher hash;
    struct Item {
        const Node* node;
        Affine parent;
    };
    std::vector<Item> stack;
    const auto roots = engine.tree().Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) stack.push_back({*it, Affine{}});
    while (!stack.empty()) {
        const auto [n, parent] = stack.back();
        stack.pop_back();
        if (!n->activeInHierarchy()) continue;
        const Affine world = parent * n->LocalTransform();
        hash.Add(n->id());
        for (float v : {world.tx, world.ty}) hash.Add(q(v, px));
        for (float v : {world.a, world.b, world.c, world.d}) hash.Add(q(v, 1024));
        const Color c = n->color();
        for (float v : {c.r, c.g, c.b, c.a}) hash.Add(q(v, 255));
        hash.Add(static_cast<const void*>(n->sprite().get()));
        const auto size = n->size();
        hash.Add(size.has_value());
        if (size) {
            hash.Add(q(size->x, px));
            hash.Add(q(size->y, px));
        }
        hash.Add(n->text().has_value());
        if (const auto& t = n->text()) {
            // The value itself, not the revision: clearing and setting a text restarts it.
            hash.Add(t->value.size());
            hash.Bytes(t->value.data(), t->value.size());
            hash.Add(t->size);
            hash.Add(t->align);
            hash.Add(t->wrap);
            hash.Add(t->color);
            hash.Add(t->bold);
        }
        // Children end where the count says, so moving a node between parents shows.
        hash.Add(n->children().size());
        for (auto it = n->children().rbegin(); it != n->children().rend(); ++it)
            stack.push_back({*it, world});
    }
    return hash.h;
}

bool FramePacer::EndFrame(uint64_t signature, bool inputArrived, double now) {
    const bool changed = dirty_ || signature != last_;
    dirty_ = false;
    last_ = signature;
    if (changed) {
        gap_ = now - changed_;
        changed_ = now;
    }
    quiet_ = !changed && !inputArrived;
    return changed;
}

int FramePacer::WaitMs(double now) const {
    if (!quiet_ || dirty_) return 0;
    const double since = now - changed_;
    const double due = gap_ > since ? gap_ - since : since;
    return std::clamp(static_cast<int>(std::ceil(due * 1000)), 1, kIdleWaitMs);
}

}  // namespace star
