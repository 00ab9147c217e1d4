#pragma once
// Checks shared by the fuzz targets: a failed check traps, so libFuzzer keeps the input.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "vandrel/io/IDictionaryPersist.hpp"
#include "vandrel/xml/XMLNode.hpp"

namespace fuzzchecks {

[[noreturn]] inline void fail() { __builtin_trap(); }
inline void check(bool holds) {
  if (!holds) fail();
}

// Depth of a tree, without recursion.
inline std::size_t depthOf(const vandrel::XMLNode& root) {
  std::size_t deepest = 0;
  std::vector<std::pair<const vandrel::XMLNode*, std::size_t>> pending{{&root, 1}};
  while (!pending.empty()) {
    const auto [node, depth] = pending.back();
    pending.pop_back();
    deepest = std::max(deepest, depth);
    for (const auto& child : node->childNodes) pending.emplace_back(&child, depth + 1);
  }
  return deepest;
}

// Two trees alike: names, attribute names and child counts everywhere; with `values`, also every element's
// value and every attribute's typed value. Without recursion.
inline bool sameTree(const vandrel::XMLNode& a, const vandrel::XMLNode& b, bool values) {
  std::vector<std::pair<const vandrel::XMLNode*, const vandrel::XMLNode*>> pending{{&a, &b}};
  while (!pending.empty()) {
    const auto [x, y] = pending.back();
    pending.pop_back();
    if (x->name != y->name || x->attributes.size() != y->attributes.size() ||
        x->childNodes.size() != y->childNodes.size()) {
      return false;
    }
    if (values && !(x->value == y->value)) return false;
    auto ya = y->attributes.begin();
    for (const auto& xa : x->attributes) {
      if (xa.name != ya->name || (values && !(xa.value == ya->value))) return false;
      ++ya;
    }
    for (std::size_t i = 0; i < x->childNodes.size(); ++i)
      pending.emplace_back(&x->childNodes[i], &y->childNodes[i]);
  }
  return true;
}

inline bool sameDictionary(const vandrel::ScalarDictionary& a, const vandrel::ScalarDictionary& b) {
  if (a.getValuesCount() != b.getValuesCount()) return false;
  for (const auto& [key, value] : a.getValues()) {
    const auto other = b.getValue(key);
    if (!other || !(*other == value)) return false;
  }
  return true;
}

// Empties the documents folder `docs` and puts the input into it as the player file `name`.
inline void onlyDocument(const std::filesystem::path& docs, const char* name, const std::uint8_t* data,
                         std::size_t size) {
  std::filesystem::remove_all(docs);
  std::filesystem::create_directories(docs);
  std::ofstream(docs / name, std::ios::binary)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace fuzzchecks
