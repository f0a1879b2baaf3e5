/*
 * Supplies the plain value types for positions, rectangles, colours and affine transforms. A
 * rectangle stores its origin and size, and most of its operations go through its corners by way
 * of between. Matrices act on points and on rectangles, and multiplying two of them chains their
 * effects.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

/// Design pixels, x to the right and y down; angles are degrees clockwise.
struct Vec2 {
    float x = 0, y = 0;

    Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
    float length() const { return std::hypot(x, y); }
};

struct Rect {
    float x = 0, y = 0, width = 0, height = 0;

    // The corners are not sorted, so a high below low gives a negative size, which empty reports.
    static Rect between(Vec2 low, Vec2 high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }
    Vec2 origin() const { return {x, y}; }
    Vec2 size() const { return {width, height}; }
    Vec2 centre() const { return origin() + size() * 0.5f; }
    float right() const { return x + width; }
    float bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    // The right and bottom edges are outside, so a point on the border of two adjoining rectangles
    // belongs to just one of them.
    bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < right() && p.y < bottom(); }
    Rect moved(Vec2 by) const { return {x + by.x, y + by.y, width, height}; }
    // Every side moves, so growing by {1, 2} adds 2 to the width and 4 to the height.
    Rect grown(Vec2 by) const { return between(origin() - by, origin() + size() + by); }
    // Rectangles that do not meet give a negative size: x 0 to 10 within x 20 to 25 has width -10,
    // hence empty.
    Rect within(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }
    // An empty operand is ignored, so its position does not stretch the result.
    Rect joined(const Rect& other) const {
        if (empty()) return other;
        if (other.empty()) return *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }
    bool operator==(const Rect&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // 0xff8000 gives r 1, g 128/255 and b 0; alpha stays 1.
    static constexpr Color rgb(uint32_t hex) {
        return {(hex >> 16 & 255) / 255.f, (hex >> 8 & 255) / 255.f, (hex & 255) / 255.f};
    }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
inline constexpr Vec2 kDesignSize{750, 1334};

/// An affine transform, its members as in SVG.
struct Matrix {
    float a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    static Matrix translation(Vec2 by) { return {1, 0, 0, 1, by.x, by.y}; }
    static Matrix scaling(Vec2 by) { return {by.x, 0, 0, by.y, 0, 0}; }
    static Matrix rotation(float degrees) {
        const float sin = std::sin(degrees * kRadiansPerDegree), cos = std::cos(degrees * kRadiansPerDegree);
        return {cos, sin, -sin, cos, 0, 0};
    }
    // The right-hand matrix is applied first, so translation * rotation turns a point about the
    // origin and then moves it.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b,     a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.e + c * m.f + e, b * m.e + d * m.f + f};
    }
    Vec2 operator*(Vec2 p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// The upright rectangle around the transformed one.
    Rect operator*(const Rect& r) const {
        // Absolute values keep the extents positive under rotation or mirroring. Turned by 90
        // degrees, a 10 by 4 rectangle has half extents of about 2 and 5, so it becomes 4 by 10
        // around its transformed centre.
        const Vec2 half{(std::abs(a) * r.width + std::abs(c) * r.height) / 2,
                        (std::abs(b) * r.width + std::abs(d) * r.height) / 2};
        return Rect::between(*this * r.centre() - half, *this * r.centre() + half);
    }
    float determinant() const { return a * d - b * c; }
    // Needs a determinant other than 0, which a scaling by 0 does not have. For a scaling by {2,
    // 4} the determinant is 8, giving a = 4/8 and d = 2/8.
    Matrix inverse() const {
        const float k = 1 / determinant();
        return {d * k, -b * k, -c * k, a * k, (c * f - d * e) * k, (b * e - a * f) * k};
    }
};
