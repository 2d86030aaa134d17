// Points, sizes, rectangles and affine transforms. The origin is bottom left and y points up.
#pragma once

#include <cmath>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;

  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  bool operator==(const Point&) const = default;
  float length() const { return std::sqrt(x * x + y * y); }
};

struct Size {
  float width = 0;
  float height = 0;

  constexpr Point middle() const { return {width / 2, height / 2}; }
  constexpr bool empty() const { return width <= 0 || height <= 0; }
  bool operator==(const Size&) const = default;
};

struct Rect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;

  static constexpr Rect of(Point origin, Size size) {
    return {origin.x, origin.y, size.width, size.height};
  }
  constexpr Point origin() const { return {x, y}; }
  constexpr Size size() const { return {width, height}; }
  constexpr float right() const { return x + width; }
  constexpr float top() const { return y + height; }
  constexpr Point middle() const { return {x + width / 2, y + height / 2}; }
  // Both tests count the edges as inside.
  constexpr bool contains(Point p) const {
    return p.x >= x && p.x <= right() && p.y >= y && p.y <= top();
  }
  constexpr bool overlaps(const Rect& other) const {
    return x <= other.right() && other.x <= right() && y <= other.top() && other.y <= top();
  }
  bool operator==(const Rect&) const = default;
};

// The borders of a nine-slice picture that keep their size when it is stretched.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

// Maps p to xAxis * p.x + yAxis * p.y + origin.
struct Transform {
  Point xAxis{1, 0};
  Point yAxis{0, 1};
  Point origin;

  constexpr Point apply(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // The transform that applies `inner` first and this one after it.
  constexpr Transform operator*(const Transform& inner) const {
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y,
            xAxis * inner.yAxis.x + yAxis * inner.yAxis.y, apply(inner.origin)};
  }
  static Transform of(Point position, float degreesClockwise, Point scale);
  Transform inverse() const;
  // The upright box around the transformed rectangle.
  Rect bound(const Rect& rect) const;
};

}  // namespace engine
