/*
 * Supplies the plane geometry under the stage: points, upright rectangles, affine maps and clip
 * poses. A Pose becomes an Affine through matrix(), a product of such maps carries a nested clip's
 * coordinates out to the stage, and Pose::from leads back from a map to a pose. Rectangles are
 * half-open, so neighbours that share an edge do not overlap, and one without positive width and
 * height counts as empty.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace stage {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    static Rect between(Point low, Point high) { return {low.x, low.y, high.x - low.x, high.y - low.y}; }

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Two negative sides would multiply to a positive area, hence the test for empty() first.
    double area() const { return empty() ? 0 : width * height; }
    bool empty() const { return width <= 0 || height <= 0; }
    Point centre() const { return {x + width / 2, y + height / 2}; }
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }
    bool overlaps(const Rect& other) const { return !intersected(other).empty(); }
    Rect grown(double by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }

    // Rectangles that lie apart give a negative side, which empty() reports: 0 to 10 and 20 to 30
    // across give x 20 and width -10.
    Rect intersected(const Rect& other) const {
        return between({std::max(x, other.x), std::max(y, other.y)},
                       {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
    }

    Rect united(const Rect& other) const {
        // An empty rectangle still has a position, which would stretch the result if it took part.
        if (empty()) return other;
        if (other.empty()) return *this;
        return between({std::min(x, other.x), std::min(y, other.y)},
                       {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
    }

    bool operator==(const Rect&) const = default;
};

/// The authored stage, which the platform stretches over the whole screen.
inline constexpr Rect kScreen{0, 0, 1280, 810};

constexpr double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

constexpr double degrees(double radians) {
    return radians * 180 / std::numbers::pi;
}

/// Maps (x, y) to (a x + c y + tx, b x + d y + ty).
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Affine translation(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Affine rotation(double degrees) {
        const double cos = std::cos(radians(degrees));
        const double sin = std::sin(radians(degrees));
        return {cos, sin, -sin, cos, 0, 0};
    }

    bool operator==(const Affine&) const = default;

    double determinant() const { return a * d - b * c; }
    // The square root of the factor by which areas grow: scaling(2, 8) gives 4.
    double magnification() const { return std::sqrt(std::abs(determinant())); }
    Affine linear() const { return {a, b, c, d, 0, 0}; }

    /// The map that applies `inner` first.
    Affine operator*(const Affine& inner) const {
        // The inner offset passes through the whole outer map, translation included. So
        // translation(10, 0) * scaling(2, 2) sends (1, 1) to (12, 2).
        const Point origin = apply(Point{inner.tx, inner.ty});
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// Meaningless where the determinant is 0.
    Affine inverse() const {
        const double det = determinant();
        // Takes the offset away first and then undoes the linear part. With scale 2 and tx 10, x =
        // 14 becomes 4 and then 2.
        return Affine{d / det, -b / det, -c / det, a / det, 0, 0} * translation(-tx, -ty);
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// The upright box round the mapped rectangle.
    Rect apply(const Rect& r) const {
        if (r.empty()) return {};
        const Point middle = apply(r.centre());
        // Absolute values keep the size positive under turns and mirrors; a quarter turn makes a 4
        // by 2 box 2 by 4.
        const double width = std::abs(a) * r.width + std::abs(c) * r.height;
        const double height = std::abs(b) * r.width + std::abs(d) * r.height;
        return {middle.x - width / 2, middle.y - height / 2, width, height};
    }
};

/// How a clip stands in its parent.
struct Pose {
    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    double rotation = 0;  ///< Degrees, clockwise.
    double alpha = 1;

    /// The nearest pose to a map; skew is lost, and a mirror image becomes a negative `scaleY`.
    static Pose from(const Affine& m) {
        const double scaleX = std::hypot(m.a, m.b);
        // Without skew the determinant is scaleX times scaleY, so the quotient keeps the sign:
        // scaling(-1, 1) comes back as scaleY -1 with a rotation of 180. A zero scaleX must not
        // divide. Alpha stays 1, since a map holds none.
        return {m.tx, m.ty, scaleX, scaleX == 0 ? 0 : m.determinant() / scaleX,
                degrees(std::atan2(m.b, m.a))};
    }

    Affine matrix() const {
        // Equals the product below at rotation 0, without the trigonometry.
        if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
        return Affine::translation(x, y) * Affine::rotation(rotation) * Affine::scaling(scaleX, scaleY);
    }

    bool operator==(const Pose&) const = default;
};

}  // namespace stage
