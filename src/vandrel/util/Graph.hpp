#pragma once
// A weighted directed graph that answers lightest-path weights between its nodes (Floyd-Warshall, worked in
// place on the edge matrix).
#include <cstddef>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "vandrel/core/NumberText.hpp"
#include "vandrel/io/ConsoleOutput.hpp"
#include "vandrel/util/ContainerItem.hpp"

namespace vandrel {

inline constexpr const char* kFloydWarshall = "FloydWarshall";

template <class N, class Hash = std::hash<N>>
class Graph final {
 public:
  // False when the node is already there.
  bool addNode(const N& node) {
    if (index_.contains(node)) return false;
    index_.emplace(node, nodes_.size());
    nodes_.push_back(node);
    for (auto& row : matrix_) row.resize(nodes_.size());
    matrix_.emplace_back(nodes_.size());
    return true;
  }

  // False when either node is missing. A second edge between the same nodes replaces the entry; after a
  // computation the entry written is one of the computed matrix.
  bool addEdge(const N& from, const N& to, std::optional<double> weight = std::nullopt, bool bothWays = false) {
    const auto f = index_.find(from);
    const auto t = index_.find(to);
    if (f == index_.end() || t == index_.end()) return false;
    const double w = weight.value_or(0);
    matrix_[f->second][t->second] = w;
    if (bothWays) matrix_[t->second][f->second] = w;
    return true;
  }

  // The matrix entry from -> to after the computation rule: the lightest path's weight, infinity when there is
  // none; nothing when either node is missing, or for an entry no computation has reached yet.
  std::optional<double> getWeighOfPath(const N& from, const N& to,
                                       const std::optional<std::string>& algorithm = std::nullopt) {
    settle(algorithm);
    const auto f = index_.find(from);
    const auto t = index_.find(to);
    if (f == index_.end() || t == index_.end()) return std::nullopt;
    return matrix_[f->second][t->second];
  }

  // One console line per ordered pair of nodes.
  void showWeigh(const std::optional<std::string>& algorithm = std::nullopt) {
    settle(algorithm);
    for (std::size_t i = 0; i < nodes_.size(); ++i) {
      for (std::size_t j = 0; j < nodes_.size(); ++j) {
        const auto& w = matrix_[i][j];
        ConsoleOutput::printLine("Z uzlu \t" + itemText(nodes_[i]) + "\t do \t" + itemText(nodes_[j]) +
                                 "\t vaha:\t" + (w ? numberToText(*w) : std::string("nil")));
      }
    }
  }

 private:
  // The first query computes; a later one computes again only after the recorded name has changed to
  // "FloydWarshall".
  void settle(const std::optional<std::string>& requested) {
    const std::optional<std::string> use = recorded_ ? requested : std::optional<std::string>(kFloydWarshall);
    if (use != recorded_) {
      if (use == kFloydWarshall) compute();
      recorded_ = use;
    }
  }

  void compute() {
    const std::size_t n = nodes_.size();
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (auto& row : matrix_) {
      for (auto& w : row) {
        if (!w) w = inf;
      }
    }
    for (std::size_t k = 0; k < n; ++k) {
      for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
          const double through = *matrix_[i][k] + *matrix_[k][j];
          if (through < *matrix_[i][j]) matrix_[i][j] = through;
        }
      }
    }
  }

  std::vector<N> nodes_;
  std::unordered_map<N, std::size_t, Hash> index_;
  std::vector<std::vector<std::optional<double>>> matrix_;
  std::optional<std::string> recorded_;
};

}  // namespace vandrel
