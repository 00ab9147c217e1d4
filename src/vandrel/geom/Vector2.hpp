#pragma once
// A 2D vector. Every operator returns a new value and leaves its operands unchanged; only normalize changes
// the vector.
namespace vandrel {

struct Vector2 {
  double x = 0;
  double y = 0;

  [[nodiscard]] double length() const;
  // Scales in place to the target length. The vector must not be the zero vector (callers test first).
  void normalize(double targetLength = 1);
  // Prints "[x, y]" as one console line.
  void trace() const;

  friend Vector2 operator+(const Vector2& p, const Vector2& q) { return {p.x + q.x, p.y + q.y}; }
  friend Vector2 operator-(const Vector2& p, const Vector2& q) { return {p.x - q.x, p.y - q.y}; }
  friend Vector2 operator-(const Vector2& v) { return {-v.x, -v.y}; }
  friend bool operator==(const Vector2&, const Vector2&) = default;
  // The dot product.
  friend double operator*(const Vector2& p, const Vector2& q) { return p.x * q.x + p.y * q.y; }
  friend Vector2 operator*(double k, const Vector2& v) { return {k * v.x, k * v.y}; }
  friend Vector2 operator*(const Vector2& v, double k) { return {v.x * k, v.y * k}; }
  friend Vector2 operator/(const Vector2& v, double k) { return {v.x / k, v.y / k}; }
};

}  // namespace vandrel
