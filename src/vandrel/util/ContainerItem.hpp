#pragma once
// What the containers need to know of their items: whether an item is absent (nil, null, empty) and how it
// reads as text in a trace.
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "vandrel/core/NumberText.hpp"

namespace vandrel {

template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <class T>
bool isAbsentItem(const T& item) {
  if constexpr (IsOptional<T>::value) {
    return !item.has_value();
  } else if constexpr (requires { item.isNil(); }) {
    return item.isNil();
  } else if constexpr (requires { item == nullptr; }) {
    return item == nullptr;
  } else {
    return false;
  }
}

template <class T>
std::string itemText(const T& item) {
  if constexpr (requires { item.toText(); }) {
    return item.toText();
  } else if constexpr (std::is_same_v<T, bool>) {
    return item ? "true" : "false";
  } else if constexpr (std::is_arithmetic_v<T>) {
    return numberToText(static_cast<double>(item));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(item));
  } else {
    static_assert(
        requires { item.toText(); }, "the item has no text form");
  }
}

}  // namespace vandrel
