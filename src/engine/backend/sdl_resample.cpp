/*
 * Resampling runs backwards: each output pixel centre is mapped through the inverse of the quad's
 * edge vectors to a place in the source, and the four texels around it are blended there. Work is
 * limited to the quad's bounding box cut to the clip, so the surface returned may be smaller than
 * the quad. The caller positions it by `placed`, which is written only once that surface exists.
 */
#include "engine/backend/sdl_resample.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace star::sdl {

SurfacePtr Resample(const SDL_Surface& src, const Quad& quad, SDL_Color tint, const SDL_Rect& clip,
                    SDL_Rect& placed) {
    const Vec2 u = quad.u, v = quad.v, c = quad.center;
    const float det = u.x * v.y - v.x * u.y;
    // A mirrored quad has a negative determinant and passes; only one squashed to nearly no area
    // is refused, since the inverse divides by it.
    if (std::abs(det) < 1e-6f || src.w <= 0 || src.h <= 0) return nullptr;
    const float ex = (std::abs(u.x) + std::abs(v.x)) / 2, ey = (std::abs(u.y) + std::abs(v.y)) / 2;
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(c.x - ex)));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(c.y - ey)));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(c.x + ex)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(c.y + ey)));
    if (x0 >= x1 || y0 >= y1) return nullptr;
    SurfacePtr out = MakeArgbSurface(x1 - x0, y1 - y0);
    if (!out) return nullptr;
    placed = {x0, y0, x1 - x0, y1 - y0};

    // Output pixel centre → picture coordinates (texel units, texel centres at +0.5).
    const float W = static_cast<float>(src.w), H = static_cast<float>(src.h);
    // For a 2-texel-wide source on u = (4, 0), v = (0, 4), det is 16 and dsx is 4 / 16 * 2 = 0.5
    // texel per output pixel.
    const float dsx = v.y / det * W, dsy = -v.x / det * W;  // d(texel x)/d(out x), /d(out y)
    const float dtx = -u.y / det * H, dty = u.x / det * H;
    const uint32_t tr = tint.r, tg = tint.g, tb = tint.b, ta = tint.a;
    auto texel = [&](int x, int y) -> uint32_t {
        // Outside texels read as clear, which fades the picture's edges over the blend.
        if (x < 0 || y < 0 || x >= src.w || y >= src.h) return 0;
        return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(src.pixels) +
                                                 y * src.pitch)[x];
    };
    for (int oy = y0; oy < y1; ++oy) {
        const float dy = oy + 0.5f - c.y, dx0 = x0 + 0.5f - c.x;
        float sx = W / 2 + dsx * dx0 + dsy * dy - 0.5f;
        float sy = H / 2 + dtx * dx0 + dty * dy - 0.5f;
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) +
                                                (oy - y0) * out->pitch);
        // Stepping sx and sy in the loop header keeps them matched to ox when a pixel is skipped
        // by `continue`.
        for (int ox = x0; ox < x1; ++ox, sx += dsx, sy += dtx) {
            if (sx <= -1 || sy <= -1 || sx >= W || sy >= H) continue;
            const int ix = static_cast<int>(std::floor(sx)), iy = static_cast<int>(std::floor(sy));
            const float fx = sx - ix, fy = sy - iy;
            const uint32_t p[4] = {texel(ix, iy), texel(ix + 1, iy), texel(ix, iy + 1),
                                   texel(ix + 1, iy + 1)};
            const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
            float a = 0, r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; ++k) {
                const float pa = (p[k] >> 24) * w[k];  // premultiplied, so clear texels add nothing
                a += pa;
                r += ((p[k] >> 16) & 0xff) * pa;
                g += ((p[k] >> 8) & 0xff) * pa;
                b += (p[k] & 0xff) * pa;
            }
            // This also keeps the divisions by `a` below away from zero.
            if (a < 0.5f) continue;
            const uint32_t oa = static_cast<uint32_t>(a * ta / 255.f + 0.5f);
            if (oa == 0) continue;
            // Dividing by `a` undoes the premultiplying: half opaque red, half clear gives a =
            // 127.5 and r / a = 255, still full red.
            const uint32_t orr = static_cast<uint32_t>(r / a * tr / 255.f + 0.5f);
            const uint32_t og = static_cast<uint32_t>(g / a * tg / 255.f + 0.5f);
            const uint32_t ob = static_cast<uint32_t>(b / a * tb / 255.f + 0.5f);
            row[ox - x0] = (std::min(oa, 255u) << 24) | (std::min(orr, 255u) << 16) |
                           (std::min(og, 255u) << 8) | std::min(ob, 255u);
        }
    }
    return out;
}

}  // namespace star::sdl
