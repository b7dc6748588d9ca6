// math.h — small value types of the engine: vectors, colours, rectangles, 2D affine transforms.
//
// Index
//   Vec2, Vec3  positions, scales (reference pixels, y up)
//   Color       RGBA, each 0..1; multiplied into a node's sprite or text
//   Rect        axis-aligned rectangle given by its centre and size
//   Affine      2D affine transform (rotation, scale, translation) composed through parents
#pragma once

#include <cmath>

namespace star {

// A point or size in reference pixels.
struct Vec2 {
    float x = 0, y = 0;
    friend bool operator==(const Vec2&, const Vec2&) = default;
};

// Position, rotation (degrees) or scale; z is stored and animated, not used for drawing order.
struct Vec3 {
    float x = 0, y = 0, z = 0;
    friend bool operator==(const Vec3&, const Vec3&) = default;
    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
};

// RGBA colour, components 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black(float alpha = 1) { return {0, 0, 0, alpha}; }
};

// Rectangle by centre and size, in the coordinates of the node that owns it.
struct Rect {
    Vec2 center;
    Vec2 size;
    bool Contains(Vec2 p) const {
        return std::abs(p.x - center.x) <= size.x * 0.5f &&
               std::abs(p.y - center.y) <= size.y * 0.5f;
    }
};

// 2D affine transform: p' = M p + t, with M = [a c; b d].
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine FromTRS(Vec3 pos, float rotDegrees, Vec3 scale) {
        const float r = rotDegrees * 3.14159265358979f / 180.f;
        const float cs = std::cos(r), sn = std::sin(r);
        return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, pos.x, pos.y};
    }
    // this ∘ other: apply `other` first, then this.
    Affine operator*(const Affine& o) const {
        return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
                b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }
    Vec2 Apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    float Determinant() const { return a * d - b * c; }
    // Maps a world point back into local space; false when the transform is degenerate.
    bool InverseApply(Vec2 p, Vec2& out) const {
        const float det = Determinant();
        if (std::abs(det) < 1e-12f) return false;
        const float x = p.x - tx, y = p.y - ty;
        out = {(d * x - c * y) / det, (-b * x + a * y) / det};
        return true;
    }
};

}  // namespace star
