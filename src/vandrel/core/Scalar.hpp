#pragma once
// A typed value read from text: nil, a boolean, a number or a text. XML values and dictionary values are
// Scalars.
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vandrel {

class Scalar final {
 public:
  Scalar() = default;
  Scalar(std::nullptr_t) {}
  Scalar(bool value) : data_(value) {}
  template <class N>
  requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool> && !std::is_same_v<N, char>) Scalar(N value)
      : data_(static_cast<double>(value)) {}
  Scalar(const char* text) : data_(std::string(text)) {}
  Scalar(std::string_view text) : data_(std::string(text)) {}
  Scalar(std::string text) : data_(std::move(text)) {}

  [[nodiscard]] bool isNil() const { return std::holds_alternative<std::monostate>(data_); }
  [[nodiscard]] bool isBool() const { return std::holds_alternative<bool>(data_); }
  [[nodiscard]] bool isNumber() const { return std::holds_alternative<double>(data_); }
  [[nodiscard]] bool isText() const { return std::holds_alternative<std::string>(data_); }

  // Each accessor requires its kind (std::bad_variant_access otherwise).
  [[nodiscard]] bool asBool() const { return std::get<bool>(data_); }
  [[nodiscard]] double asNumber() const { return std::get<double>(data_); }
  [[nodiscard]] const std::string& asText() const { return std::get<std::string>(data_); }

  // The value written as text: numbers in the number text form, "true"/"false", a text as it is, nil as "".
  [[nodiscard]] std::string toText() const;

  // Numbers compare by value (0 equals -0; NaN equals NaN so that it can serve as a key), texts by content;
  // different kinds never compare equal ("1" is not 1).
  friend bool operator==(const Scalar& a, const Scalar& b);
  [[nodiscard]] std::size_t hash() const;

 private:
  std::variant<std::monostate, bool, double, std::string> data_;
};

// Value typing: exactly "true" and "false" become booleans, a text that reads as a number (parseNumber)
// becomes that number, every other text stays the text.
Scalar typedValue(std::string_view text);

}  // namespace vandrel

template <>
struct std::hash<vandrel::Scalar> {
  std::size_t operator()(const vandrel::Scalar& s) const noexcept { return s.hash(); }
};
