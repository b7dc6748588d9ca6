/*
 * Keeps sprites' pictures ready as canvas images, each at the few sizes it is drawn at. Sizes
 * asked for ahead go to the workers; their results gather in ready_, and Poll turns them into
 * textures within a time share. Get serves the frame being drawn: it takes what is there, finishes
 * what is on its way, or draws the picture at once. Poll belongs before a frame's Gets, because it
 * restarts the time they spend, and EndFrame after them, because it frees what that frame did not
 * use and then advances frame_. The pixel and byte totals steer that freeing, so they have to
 * follow every change to the stored rasters.
 */
#include "engine/backend/sdl_raster_cache.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <tuple>

#include "engine/backend/sdl_fonts.h"
#include "engine/log.h"
#include "engine/sprite.h"

namespace star::sdl {
namespace {

constexpr size_t kRastersPerSprite = 3;  // sizes kept per picture (normal, animated, …)
constexpr uint64_t kIdleFrames = 600;    // a texture unused this long (10 s at 60 fps): freed

// The browser build has no threads (a plain static host gives no cross-origin isolation):
// its pictures are rasterised ahead on the main thread instead.
int WorkerThreads() {
#ifdef __EMSCRIPTEN__
    return 0;
#else
    constexpr int kMaxWorkers = 3;
    // hardware_concurrency may return 0 when it cannot tell; the clamp still gives one worker. 2
    // cores give 1 worker, 4 give 3, and 16 give 3 as well.
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return std::clamp(cores - 1, 1, kMaxWorkers);
#endif
}

constexpr int kFlatSide = kFlatRasterSide;
// The headroom works together with the reuse range below: a picture wanted 100 wide is made 115
// wide, and that raster then serves wanted widths from 89 (ratio 1.29) to 127 (ratio 0.91) before
// another has to be made.
constexpr float kAnimatedHeadroom = 1.15f;  // an animated size rasterises this much larger
constexpr float kReuseBelow = 0.9f, kReuseAbove = 1.3f;  // raster / wanted ratios reused

double MsSince(uint64_t start) {
    return (SDL_GetPerformanceCounter() - start) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

RasterCache::RasterCache(Canvas& canvas, FontLibrary& fonts) : canvas_(canvas), fonts_(fonts) {}
RasterCache::~RasterCache() {
    workers_.reset();  // before the entries their jobs name
}

size_t RasterCache::rasterCount() const {
    size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.rasters.size();
    return n;
}

size_t RasterCache::packedCount() const {
    size_t n = 0;
    for (const auto& [key, e] : entries_) n += e.packed.size();
    return n;
}

// The pointer leads into the vector, so it holds only until pending next gains or loses an item.
RasterCache::Entry::Pending* RasterCache::Entry::PendingOf(int w, int h) {
    for (Pending& p : pending)
        if (p.Is(w, h)) return &p;
    return nullptr;
}

void RasterCache::Entry::ErasePending(int w, int h) {
    std::erase_if(pending, [&](const Pending& p) { return p.Is(w, h); });
}

RasterCache::Entry::Packed* RasterCache::Entry::PackedOf(int w, int h) {
    for (Packed& p : packed)
        if (p.raster->w == w && p.raster->h == h) return &p;
    return nullptr;
}

// The mark lasts as long as the entry, so a broken file is not tried again every frame. The log is
// keyed by file, so several sprites of one file report it once.
void RasterCache::Fail(Entry& entry, const Sprite& sprite, const std::string& why) {
    entry.failed = true;
    if (logged_.insert(sprite.file.string()).second)
        LogError("sprite " + sprite.resource + " cannot be drawn (" + sprite.file.string() +
                 "): " + why);
}

RasterCache::Entry& RasterCache::EntryOf(const std::shared_ptr<const Sprite>& sprite) {
    // The key is a bare address and the entry does not keep its sprite alive, so a later sprite
    // can turn up at the same address; the check below tells them apart.
    Entry& entry = entries_[sprite.get()];
    if (entry.sprite.lock() != sprite) {  // new, or another sprite now at a freed address
        // Removed one by one, because assigning a fresh Entry would leave their sizes in pixels_
        // and packedBytes_. Going from the back keeps the remaining indices valid.
        for (size_t i = entry.rasters.size(); i-- > 0;) Evict(entry, i);
        for (size_t i = entry.packed.size(); i-- > 0;) DropPacked(entry, i);
        for (const Entry::Pending& p : entry.pending)
            if (workers_) workers_->Unqueue(sprite.get(), p.w, p.h);
        // This also drops the pending marks, so a job that could not be withdrawn finds no mark
        // when it comes back, and Accept discards it.
        entry = Entry{};
        entry.sprite = sprite;
    }
    return entry;
}

// Uses the document a worker has already parsed when one is passed, and reads the file otherwise.
// A document the entry already has wins over the one passed.
bool RasterCache::LoadDoc(Entry& entry, const Sprite& sprite, std::unique_ptr<SvgDocument> doc) {
    if (entry.doc) return true;
    std::string error;
    entry.doc = doc ? std::move(doc) : SvgDocument::Load(sprite.file, error);
    if (!entry.doc) {
        Fail(entry, sprite, error);
        return false;
    }
    if (entry.doc->rotatedText())
        LogWarn("sprite " + sprite.resource + ": rotated or skewed <text> is drawn upright");
    return true;
}

// Tries the cheapest source first: the exact size, a worker's result, the packed copy, the one
// raster of a flat picture, a near size while animating, and last a fresh drawing. A null result
// is not always a failure: the frame may be held, or no texture could be made, and a later call
// can succeed.
const Raster* RasterCache::Get(const std::shared_ptr<const Sprite>& sprite, int w, int h,
                               bool settled) {
    const int maxSide = std::min(4096, canvas_.MaxImageSide());
    // The same limits as in KeptSize, so that a size asked for ahead is found again here. With a
    // limit of 4096, 5000 × 100 becomes 4096 × 100.
    w = std::clamp(w, 1, maxSide);
    h = std::clamp(h, 1, maxSide);
    Entry& entry = EntryOf(sprite);
    if (entry.failed) return nullptr;
    Raster* pick = nullptr;
    for (Raster& r : entry.rasters)
        if (r.w == w && r.h == h) pick = &r;
    if (!pick && entry.PendingOf(w, h)) {
        // On its way from a worker: take it rather than draw it twice.
        if (holding_) {
            const auto isIt = [&](const RasterDone& d) { return d.job.Is(sprite.get(), w, h); };
            if (workers_)
                for (RasterDone& d : workers_->Take()) ready_.push_back(std::move(d));
            // Not finished, or finished but this frame has uploaded its share already: the
            // frame is held rather than made long.
            if (std::none_of(ready_.begin(), ready_.end(), isIt)) {
                held_ = true;
                return nullptr;
            }
            // The result is in ready_ and stays there, so a later frame can pick it up.
            if (ShareSpent()) return nullptr;
        }
        const uint64_t start = SDL_GetPerformanceCounter();
        // Null without a failure means there was no result to take, and the code below draws the
        // picture itself.
        const Raster* finished = Finish(entry, *sprite, w, h);
        spentMs_ += MsSince(start);
        if (finished) return finished;
        if (entry.failed) return nullptr;
    }
    // Everything below reads entry.doc, and Make relies on it being loaded.
    if (!LoadDoc(entry, *sprite, nullptr)) return nullptr;
    if (!pick && entry.PackedOf(w, h)) {
        // A frame that holds unpacks only its share; the rest waits for the next frame.
        if (holding_ && ShareSpent()) return nullptr;
        const uint64_t start = SDL_GetPerformanceCounter();
        const Raster* made = Make(entry, *sprite, w, h);
        spentMs_ += MsSince(start);
        return made;
    }
    // The canvas can scale a flat picture, so one raster of a fixed size serves every size asked
    // for.
    if (!pick && entry.doc->flat() && canvas_.ScalesFlat()) {
        for (Raster& r : entry.rasters)
            if (r.w == kFlatSide && r.h == kFlatSide) pick = &r;
        if (!pick) return Make(entry, *sprite, kFlatSide, kFlatSide);
    }
    if (!pick && !settled) {
        // While the size animates, a raster a little larger or smaller looks the same.
        float best = 0;
        for (Raster& r : entry.rasters) {
            const float rx = static_cast<float>(r.w) / w, ry = static_cast<float>(r.h) / h;
            if (rx < kReuseBelow || rx > kReuseAbove || ry < kReuseBelow || ry > kReuseAbove)
                continue;
            // The worse of the two axes counts, and the logarithm weighs too large and too small
            // alike. For a wanted 100 × 100, a raster of 110 × 110 scores 0.095 and one of 95 × 95
            // scores 0.051, so the second is picked.
            const float off = std::max(std::abs(std::log(rx)), std::abs(std::log(ry)));
            if (!pick || off < best) {
                pick = &r;
                best = off;
            }
        }
        if (!pick) {
            const int aw = std::min(maxSide, static_cast<int>(std::ceil(w * kAnimatedHeadroom)));
            const int ah = std::min(maxSide, static_cast<int>(std::ceil(h * kAnimatedHeadroom)));
            return Make(entry, *sprite, aw, ah);
        }
    }
    if (!pick) return Make(entry, *sprite, w, h);
    // Marks it as drawn by this frame, which keeps Trim from freeing it.
    pick->lastUse = frame_;
    return pick;
}

// The size a request is stored under. Whether a picture is flat is known only once its document is
// loaded; until then the size asked for stands.
std::pair<int, int> RasterCache::KeptSize(const Entry& entry, int w, int h) const {
    const int maxSide = std::min(4096, canvas_.MaxImageSide());
    if (entry.doc && entry.doc->flat() && canvas_.ScalesFlat()) return {kFlatSide, kFlatSide};
    return {std::clamp(w, 1, maxSide), std::clamp(h, 1, maxSide)};
}

// Only looks: it loads nothing, starts nothing and does not count as a use.
const Raster* RasterCache::Peek(const Sprite& sprite, int w, int h) const {
    const auto it = entries_.find(&sprite);
    if (it == entries_.end() || it->second.failed) return nullptr;
    const Entry& entry = it->second;
    std::tie(w, h) = KeptSize(entry, w, h);
    for (const Raster& r : entry.rasters)
        if (r.w == w && r.h == h) return &r;
    return nullptr;
}

// False also stands for "not known": a picture with neither a texture nor a packed copy at this
// size is not reported opaque.
bool RasterCache::Opaque(const Sprite& sprite, int w, int h) const {
    if (const Raster* r = Peek(sprite, w, h)) return r->image->opaque;
    const auto it = entries_.find(&sprite);
    if (it == entries_.end() || it->second.failed) return false;
    const Entry& entry = it->second;
    std::tie(w, h) = KeptSize(entry, w, h);
    for (const Entry::Packed& k : entry.packed)
        if (k.raster->w == w && k.raster->h == h) return k.raster->opaque;
    return false;
}

bool RasterCache::Has(const Sprite& sprite, int w, int h) const {
    const auto it = entries_.find(&sprite);
    if (it == entries_.end()) return false;
    const Entry& entry = it->second;
    // A failed picture counts as there, since waiting would not bring it.
    if (entry.failed) return true;
    std::tie(w, h) = KeptSize(entry, w, h);
    // Packed, or on its way only to be packed, it still needs its texture made.
    return std::any_of(entry.rasters.begin(), entry.rasters.end(),
                       [&](const Raster& r) { return r.w == w && r.h == h; }) ||
           std::any_of(entry.pending.begin(), entry.pending.end(),
                       [&](const Entry::Pending& p) { return p.Is(w, h) && p.upload; });
}

void RasterCache::Prefetch(const std::shared_ptr<const Sprite>& sprite, int w, int h,
                           bool forFrame) {
    if (!sprite) return;
    Entry& entry = EntryOf(sprite);
    if (entry.failed) return;
    std::tie(w, h) = KeptSize(entry, w, h);
    for (Raster& r : entry.rasters)
        if (r.w == w && r.h == h) return;
    // Packed, it is unpacked by the frame that draws it (Get): in a millisecond or two, and no
    // picture waits unpacked while others upload.
    if (Entry::Packed* k = entry.PackedOf(w, h)) {
        // Counts as a use, so the packed copy moves back in the order in which EndFrame drops
        // them.
        k->lastUse = frame_;
        return;
    }
    RasterJob job{sprite.get(), sprite->file, w, h, canvas_.ScalesFlat(), batch_, forFrame};
    if (Entry::Pending* p = entry.PendingOf(w, h)) {
        if (forFrame && !p->upload) {
            // If the job is already running it cannot be queued again, but this mark still makes
            // Accept treat its result as wanted.
            p->upload = true;
            // Asked for again, now for a frame: it goes with this batch.
            if (workers_->Unqueue(sprite.get(), w, h)) workers_->Push(std::move(job));
        }
        return;
    }
    // Made on first need, which also brings the workers back after Clear.
    if (!workers_) workers_ = std::make_unique<RasterWorkers>(WorkerThreads());
    // Accept throws away a result without this mark, and the mark keeps a second request from
    // queuing the same job.
    entry.pending.push_back({w, h, forFrame});
    workers_->Push(std::move(job));
}

// Gets the result of a pending job now, blocking if a worker is in the middle of it. Null tells
// the caller to draw the picture itself, or that the entry has failed.
const Raster* RasterCache::Finish(Entry& entry, const Sprite& sprite, int w, int h) {
    const Sprite* key = &sprite;
    auto isIt = [&](const RasterDone& d) { return d.job.Is(key, w, h); };
    auto ready = std::find_if(ready_.begin(), ready_.end(), isIt);
    if (ready == ready_.end() && workers_) {
        if (workers_->Unqueue(key, w, h)) {
            entry.ErasePending(w, h);
            return nullptr;  // not started: the caller draws it now
        }
        workers_->WaitFor(key, w, h);
        // Take hands over other finished pictures too; they go to ready_ so that Poll can still
        // accept them.
        for (RasterDone& d : workers_->Take()) ready_.push_back(std::move(d));
        ready = std::find_if(ready_.begin(), ready_.end(), isIt);
    }
    if (ready == ready_.end()) {
        entry.ErasePending(w, h);
        return nullptr;
    }
    RasterDone done = std::move(*ready);
    ready_.erase(ready);
    Raster* r = Accept(done, true);
    // Accept may return a raster that existed before, with an older lastUse.
    if (r) r->lastUse = frame_;
    return r;
}

// Turns a worker's result into a texture, if its sprite still wants it. `wanted` means a frame
// needs it, which lets it pass the pixel budget.
Raster* RasterCache::Accept(RasterDone& done, bool wanted) {
    const auto it = entries_.find(done.job.key);
    if (it == entries_.end()) return nullptr;  // its sprite went away
    Entry& entry = it->second;
    const Entry::Pending* pending = entry.PendingOf(done.job.w, done.job.h);
    if (!pending) return nullptr;  // asked for by a sprite that has gone since
    // Read before ErasePending, which destroys what `pending` points to.
    wanted = wanted || pending->upload;
    entry.ErasePending(done.job.w, done.job.h);
    const auto sprite = entry.sprite.lock();
    // A sprite at a reused address may have asked for the same size, so the file is compared as
    // well.
    if (!sprite || entry.failed || sprite->file != done.job.file) return nullptr;
    // The surface may differ in size from the job. The pending mark goes by the job's size, the
    // raster by the surface's.
    const int w = done.shapes ? done.shapes->w : done.job.w,
              h = done.shapes ? done.shapes->h : done.job.h;
    // Jobs for different sizes can end in surfaces of one size; the first texture is kept.
    for (Raster& r : entry.rasters)
        if (r.w == w && r.h == h) return &r;
    if (!done.shapes) {
        if (!done.doc) LoadDoc(entry, *sprite, nullptr);  // reports the file's fault
        if (!entry.failed) Fail(entry, *sprite, done.error);
        return nullptr;
    }
    // Kept before the budget test below, so the work is not lost when no texture is made.
    if (done.packed) KeepPacked(entry, std::move(done.packed));
    // Made ahead while the textures have no room: it waits packed for the frame that draws it.
    if (!wanted && pixels_ + int64_t{w} * h > budget_) return nullptr;
    if (!LoadDoc(entry, *sprite, std::move(done.doc))) return nullptr;
    // The worker's shapes and the packed copy carry no text; it is drawn here, and in Make after
    // unpacking.
    if (!entry.doc->texts().empty()) entry.doc->DrawText(*done.shapes, fonts_);
    Raster* r = Add(entry, *sprite, std::move(done.shapes), w, h);
    if (r && !wanted) r->lastUse = frame_ - 1;  // made ahead: not drawn by this frame
    return r;
}

void RasterCache::KeepPacked(Entry& entry, std::shared_ptr<const PackedRaster> raster) {
    if (Entry::Packed* k = entry.PackedOf(raster->w, raster->h)) {
        k->lastUse = frame_;
        return;
    }
    // The size has to be read before the next line moves the raster away.
    packedBytes_ += static_cast<int64_t>(raster->size());
    entry.packed.push_back({std::move(raster), frame_});
}

void RasterCache::DropPacked(Entry& entry, size_t index) {
    packedBytes_ -= static_cast<int64_t>(entry.packed[index].raster->size());
    entry.packed.erase(entry.packed.begin() + static_cast<std::ptrdiff_t>(index));
}

// True once this frame has used its time, and then also records that the frame was held. The test
// comes before the work, so with a share of 4 ms and 3.9 ms spent one more picture is still made.
bool RasterCache::ShareSpent() {
    if (spentMs_ < budgetMs_) return false;
    held_ = true;
    return true;
}

void RasterCache::Poll(double budgetMs) {
    // Set even when there are no workers, because Get also measures its unpacking against this
    // share.
    budgetMs_ = budgetMs;
    spentMs_ = 0;
    if (!workers_) return;
    // Without threads the pictures asked for ahead are rasterised here, within the frame's share.
    if (workers_->Inline()) workers_->RunFor(budgetMs);
    for (RasterDone& d : workers_->Take()) ready_.push_back(std::move(d));
    const uint64_t start = SDL_GetPerformanceCounter();
    size_t used = 0;
    while (used < ready_.size() && MsSince(start) < budgetMs) Accept(ready_[used++], false);
    // Results the time did not reach stay at the front for the next Poll.
    ready_.erase(ready_.begin(), ready_.begin() + static_cast<std::ptrdiff_t>(used));
    // The time spent here leaves less for the Gets that follow.
    spentMs_ = MsSince(start);
}

const Raster* RasterCache::Make(Entry& entry, const Sprite& sprite, int w, int h) {
    std::string error;
    SurfacePtr surface;
    if (Entry::Packed* k = entry.PackedOf(w, h)) {
        k->lastUse = frame_;
        if ((surface = UnpackRaster(*k->raster, error)) && !entry.doc->texts().empty())
            entry.doc->DrawText(*surface, fonts_);
    }
    // Reached without a packed copy, or when it did not unpack: the SVG is then drawn again, so a
    // bad copy does not fail the sprite.
    if (!surface) surface = entry.doc->Rasterise(w, h, fonts_, error);
    if (!surface) {
        Fail(entry, sprite, error);
        return nullptr;
    }
    return Add(entry, sprite, std::move(surface), w, h);
}

Raster* RasterCache::Add(Entry& entry, const Sprite& sprite, SurfacePtr surface, int w, int h) {
    // Read now, because the surface is moved into the image on the next line.
    const int rw = surface->w, rh = surface->h;
    std::unique_ptr<CanvasImage> image = canvas_.MakeImage(std::move(surface));
    if (!image) {
        // Out of texture memory is not the picture's fault: try again on a later frame.
        if (logged_.insert("texture " + sprite.file.string()).second)
            LogWarn("sprite " + sprite.resource + ": no texture of " + std::to_string(w) + "×" +
                    std::to_string(h) + ": " + SDL_GetError());
        return nullptr;
    }
    // Makes room before adding, so an entry holds at most three rasters; the one used longest ago
    // goes.
    if (entry.rasters.size() >= kRastersPerSprite) {
        size_t oldest = 0;
        for (size_t i = 1; i < entry.rasters.size(); ++i)
            if (entry.rasters[i].lastUse < entry.rasters[oldest].lastUse) oldest = i;
        Evict(entry, oldest);
    }
    Raster r;
    r.w = rw;
    r.h = rh;
    r.image = std::move(image);
    r.lastUse = frame_;
    pixels_ += static_cast<int64_t>(r.w) * r.h;
    // Growing the vector can move its rasters, so a pointer returned earlier for this entry may
    // not outlive this call.
    entry.rasters.push_back(std::move(r));
    return &entry.rasters.back();
}

void RasterCache::Evict(Entry& entry, size_t index) {
    pixels_ -= static_cast<int64_t>(entry.rasters[index].w) * entry.rasters[index].h;
    entry.rasters.erase(entry.rasters.begin() + static_cast<std::ptrdiff_t>(index));
}

void RasterCache::EndFrame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& e = it->second;
        // With a limit of 600, a raster last used in frame 100 stays through frame 700 and goes in
        // frame 701.
        for (size_t i = e.rasters.size(); i-- > 0;)
            if (e.rasters[i].lastUse + kIdleFrames < frame_) Evict(e, i);
        // Once the sprite is gone its packed copies go at once. The entry itself stays until its
        // textures have aged out, so that Evict counts them, and until its pending jobs have been
        // settled.
        if (e.sprite.expired()) {
            for (size_t i = e.packed.size(); i-- > 0;) DropPacked(e, i);
            if (e.rasters.empty() && e.pending.empty()) {
                it = entries_.erase(it);
                continue;
            }
        }
        ++it;
    }
    // Runs before frame_ advances, so the textures just drawn still carry the current number and
    // are spared.
    Trim();
    while (packedBytes_ > packedBudget_) {
        // No frame limit here: even a copy used in this frame may go, since Make can draw from the
        // SVG instead.
        const auto [entry, i] = Oldest(&Entry::packed, UINT64_MAX);
        if (!entry) break;
        DropPacked(*entry, i);
    }
    ++frame_;
}

// Keeps a sprite's textures from ageing without drawing them, at all the sizes it has.
void RasterCache::Touch(const Sprite& sprite) {
    const auto it = entries_.find(&sprite);
    if (it == entries_.end()) return;
    for (Raster& r : it->second.rasters) r.lastUse = frame_;
}

void RasterCache::Trim() {
    // What was used longest ago goes first; a texture this frame draws stays.
    while (pixels_ > budget_) {
        // Strictly older than this frame, which includes what Accept made ahead and stamped one
        // frame back.
        const auto [entry, i] = Oldest(&Entry::rasters, frame_);
        if (!entry) break;  // everything is on screen now
        Evict(*entry, i);
    }
}

// Scans all entries for the item with the smallest lastUse under `below`; on a tie the first found
// stays. The member pointer lets one scan serve both textures and packed copies. A null entry
// means nothing qualifies.
template <class Items>
std::pair<RasterCache::Entry*, size_t> RasterCache::Oldest(Items Entry::*member, uint64_t below) {
    std::pair<Entry*, size_t> found{nullptr, 0};
    for (auto& [key, e] : entries_) {
        const Items& items = e.*member;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].lastUse < below &&
                (!found.first || items[i].lastUse < (found.first->*member)[found.second].lastUse))
                found = {&e, i};
    }
    return found;
}

void RasterCache::Clear() {
    // The workers go first, as in the destructor, since their jobs name the entries.
    workers_.reset();
    ready_.clear();
    entries_.clear();
    // Clearing the map bypasses Evict and DropPacked, so the totals are reset by hand. logged_ is
    // kept: failed files are tried again, but not reported twice.
    pixels_ = 0;
    packedBytes_ = 0;
}

}  // namespace star::sdl
