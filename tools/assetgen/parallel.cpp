/*
 * Runs batches of tasks from one shared queue, emptied by the worker threads and by any thread
 * waiting for its own batch. Each queued task carries its batch's counter and first error, and the
 * pool's one condition variable signals both new work and finished batches. Where both locks are
 * held, the pool mutex is taken before the batch mutex.
 */
#include "parallel.hpp"

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace assetgen {

struct WorkerPool::State {
  std::mutex mutex;
  std::condition_variable cv;
  std::deque<std::function<void()>> queue;
  bool stop = false;
  std::vector<std::thread> threads;
};

namespace {

WorkerPool::State* gPool = nullptr;

struct Batch {
  std::mutex mutex;
  std::size_t remaining = 0;
  std::exception_ptr error;
};

}  // namespace

WorkerPool::WorkerPool(int threads) : state_(std::make_unique<State>()) {
  State* s = state_.get();
  // The thread that calls runParallel counts as one, so 4 starts three workers, and 1 or less
  // starts none.
  for (int i = 0; i < std::max(0, threads - 1); ++i) {
    s->threads.emplace_back([s] {
      while (true) {
        std::function<void()> task;
        {
          std::unique_lock lock(s->mutex);
          s->cv.wait(lock, [s] { return s->stop || !s->queue.empty(); });
          // An empty queue gets here only after a stop, so work still queued then is run before
          // the workers leave.
          if (s->queue.empty()) return;
          task = std::move(s->queue.front());
          s->queue.pop_front();
        }
        task();
      }
    });
  }
  gPool = s;
}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(state_->mutex);
    state_->stop = true;
  }
  state_->cv.notify_all();
  for (auto& t : state_->threads) t.join();
  gPool = nullptr;
}

void runParallel(std::vector<std::function<void()>> tasks) {
  if (gPool == nullptr) {
    for (auto& t : tasks) t();
    return;
  }
  WorkerPool::State* s = gPool;
  auto batch = std::make_shared<Batch>();
  batch->remaining = tasks.size();
  {
    std::lock_guard lock(s->mutex);
    for (auto& t : tasks) {
      s->queue.push_back([batch, s, task = std::move(t)] {
        std::exception_ptr error;
        // The exception is kept for the caller, since one leaving a worker thread would end the
        // program.
        try {
          task();
        } catch (...) {
          error = std::current_exception();
        }
        {
          std::lock_guard batchLock(batch->mutex);
          if (error && !batch->error) batch->error = error;
        }
        {
          // Decrement under the pool lock so that waiters never miss the wake-up.
          std::lock_guard poolLock(s->mutex);
          std::lock_guard batchLock(batch->mutex);
          --batch->remaining;
        }
        s->cv.notify_all();
      });
    }
  }
  s->cv.notify_all();
  while (true) {
    std::function<void()> task;
    {
      std::unique_lock lock(s->mutex);
      s->cv.wait(lock, [&] {
        std::lock_guard batchLock(batch->mutex);
        return batch->remaining == 0 || !s->queue.empty();
      });
      {
        std::lock_guard batchLock(batch->mutex);
        if (batch->remaining == 0) break;
      }
      task = std::move(s->queue.front());
      s->queue.pop_front();
    }
    // This may belong to another batch; running it keeps nested calls from tying up every thread
    // in waits.
    task();
  }
  // No lock is needed: the zero count was read under the batch mutex, after the last write to
  // error.
  if (batch->error) std::rethrow_exception(batch->error);
}

}  // namespace assetgen
