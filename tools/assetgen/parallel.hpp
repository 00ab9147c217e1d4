#pragma once
// The generator's worker pool.
#include <functional>
#include <memory>
#include <vector>

namespace assetgen {

// Runs the tasks on the generator's worker pool (serially when there is none) and returns when all have
// finished; the calling thread helps, so tasks may themselves call runParallel. Rethrows the first failure.
void runParallel(std::vector<std::function<void()>> tasks);

// Owns the worker pool for its lifetime; main makes one.
class WorkerPool final {
 public:
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  struct State;  // shared with runParallel

 private:
  std::unique_ptr<State> state_;
};

}  // namespace assetgen
