#pragma once
// Threads kept waiting for work, so that drawing and counting trials side by side costs no thread
// starts: starting a dozen threads takes about as long as drawing a hundred trials.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace virelon::spikes {

class WorkerPool {
public:
    // The process's pool: a thread per core but the caller's, started on first use.
    static WorkerPool& Shared();

    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    // The most workers a run can have: the pool's threads and the caller.
    int Workers() const { return static_cast<int>(threads_.size()) + 1; }

    // Runs work(0), ..., work(workers - 1) at once, each on a thread of its own (work(0) on the
    // caller's), and returns when all have returned. While another thread's run holds the pool,
    // or with one worker, the work runs in order on the caller's thread: the work must give the
    // same result either way (which the callers' per-trial generators ensure).
    void Run(int workers, const std::function<void(int)>& work);

private:
    void Serve(int id);

    std::mutex run_; // held through a run
    std::mutex m_;
    std::condition_variable wake_, done_;
    const std::function<void(int)>* work_ = nullptr;
    int workers_ = 0;       // of the current run, the caller's included
    std::atomic<int> pending_ = 0;         // pool threads of the current run not yet done
    std::atomic<std::uint64_t> round_ = 0; // counts the runs, so a waiting thread knows a new one has come
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

// The number of workers for `threads` (0: the machine's cores) and `items` that each are worth at
// least `perWorker` of them: no more workers than there is work for.
int WorkersFor(int threads, double items, double perWorker);

} // namespace virelon::spikes
