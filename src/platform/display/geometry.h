#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace nightlatch {

struct Point {
  double x = 0;
  double y = 0;

  friend Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
  friend Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
  friend Point operator*(Point a, double factor) { return {a.x * factor, a.y * factor}; }
  friend bool operator==(Point, Point) = default;
};

struct Rect {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  static Rect between(Point from, Point to) {
    return {from.x, from.y, to.x - from.x, to.y - from.y};
  }

  double right() const { return x + width; }
  double bottom() const { return y + height; }
  Point centre() const { return {x + width / 2, y + height / 2}; }
  bool empty() const { return width <= 0 || height <= 0; }

  /// A point on the edge is inside.
  bool contains(Point p) const { return p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom(); }

  Rect intersection(const Rect& other) const {
    return between({std::max(x, other.x), std::max(y, other.y)},
                   {std::min(right(), other.right()), std::min(bottom(), other.bottom())});
  }

  Rect united(const Rect& other) const {
    if (empty()) return other;
    if (other.empty()) return *this;
    return between({std::min(x, other.x), std::min(y, other.y)},
                   {std::max(right(), other.right()), std::max(bottom(), other.bottom())});
  }

  friend bool operator==(const Rect&, const Rect&) = default;
};

/// An affine map, laid out as in SVG: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

  /// The upright box around the mapped rectangle.
  Rect apply(const Rect& r) const {
    if (r.empty()) return {};
    const Point middle = apply(r.centre());
    const Point reach{(std::abs(a) * r.width + std::abs(c) * r.height) / 2,
                      (std::abs(b) * r.width + std::abs(d) * r.height) / 2};
    return Rect::between(middle - reach, middle + reach);
  }

  /// None for a map that flattens the plane.
  std::optional<Matrix> inverse() const {
    const double det = a * d - b * c;
    if (std::abs(det) < 1e-12) return std::nullopt;
    return Matrix{
        d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
  }

  /// `inner` first, then `outer`.
  friend Matrix operator*(const Matrix& outer, const Matrix& inner) {
    const Point origin = outer.apply(Point{inner.tx, inner.ty});
    return {outer.a * inner.a + outer.c * inner.b,
            outer.b * inner.a + outer.d * inner.b,
            outer.a * inner.c + outer.c * inner.d,
            outer.b * inner.c + outer.d * inner.d,
            origin.x,
            origin.y};
  }

  friend bool operator==(const Matrix&, const Matrix&) = default;
};

/// Where a clip stands in its parent: scaled, then turned (degrees, clockwise), then moved.
struct Pose {
  double x = 0;
  double y = 0;
  double scaleX = 1;
  double scaleY = 1;
  double rotation = 0;
  double alpha = 1;

  Matrix matrix() const {
    if (rotation == 0) return {scaleX, 0, 0, scaleY, x, y};
    const double sine = std::sin(rotation * std::numbers::pi / 180);
    const double cosine = std::cos(rotation * std::numbers::pi / 180);
    return {cosine * scaleX, sine * scaleX, -sine * scaleY, cosine * scaleY, x, y};
  }

  friend bool operator==(const Pose&, const Pose&) = default;
};

/// The stage that all art is drawn for.
inline constexpr Rect kStage{0, 0, 800, 480};

}  // namespace nightlatch
