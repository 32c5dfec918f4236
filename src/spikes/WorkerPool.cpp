#include "spikes/WorkerPool.h"

#include <algorithm>
#include <cmath>

namespace virelon::spikes {

namespace {

// A drawing asks for a few runs in a row (count, draw, count the bins, the raster): a thread that
// has just finished one waits for the next awake for a while (some tens of microseconds), which
// is much less than being woken.
constexpr int SpinRounds = 2000;

void Pause()
{
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
}

} // namespace

WorkerPool& WorkerPool::Shared()
{
    // Never destroyed: a static pool's threads would be joined after main returns, when the
    // program may already be tearing down what they could touch.
    static WorkerPool* pool = new WorkerPool(static_cast<int>(std::max(1u, std::thread::hardware_concurrency())) - 1);
    return *pool;
}

WorkerPool::WorkerPool(int threads)
{
    threads_.reserve(static_cast<std::size_t>(std::max(0, threads)));
    for (int id = 1; id <= threads; ++id)
        threads_.emplace_back([this, id] { Serve(id); });
}

WorkerPool::~WorkerPool()
{
    {
        std::lock_guard lock(m_);
        stop_ = true;
    }
    wake_.notify_all();
    for (std::thread& t : threads_)
        t.join();
}

void WorkerPool::Serve(int id)
{
    std::uint64_t seen = 0;
    for (;;) {
        for (int spin = 0; spin < SpinRounds && round_.load(std::memory_order_acquire) == seen; ++spin)
            Pause();
        const std::function<void(int)>* work = nullptr;
        {
            std::unique_lock lock(m_);
            wake_.wait(lock, [&] { return stop_ || (round_ != seen && id < workers_); });
            if (stop_)
                return;
            seen = round_;
            work = work_;
        }
        (*work)(id);
        if (pending_.fetch_sub(1, std::memory_order_acq_rel) == 1) {
            std::lock_guard lock(m_); // so that the caller cannot miss the notification
            done_.notify_one();
        }
    }
}

void WorkerPool::Run(int workers, const std::function<void(int)>& work)
{
    workers = std::clamp(workers, 1, Workers());
    std::unique_lock run(run_, std::defer_lock);
    if (workers == 1 || !run.try_lock()) {
        for (int j = 0; j < workers; ++j)
            work(j);
        return;
    }
    {
        std::lock_guard lock(m_);
        work_ = &work;
        workers_ = workers;
        pending_ = workers - 1;
        ++round_;
    }
    wake_.notify_all();
    auto finish = [&] {
        for (int spin = 0; spin < SpinRounds && pending_.load(std::memory_order_acquire) != 0; ++spin)
            Pause();
        std::unique_lock lock(m_);
        done_.wait(lock, [&] { return pending_.load(std::memory_order_acquire) == 0; });
        workers_ = 0;
        work_ = nullptr;
    };
    try {
        work(0);
    } catch (...) {
        finish(); // the other workers still read `work`
        throw;
    }
    finish();
}

int WorkersFor(int threads, double items, double perWorker)
{
    const int most = threads > 0 ? threads : WorkerPool::Shared().Workers();
    const double worth = items / perWorker;
    return std::clamp(worth < most ? static_cast<int>(worth) + 1 : most, 1, most);
}

} // namespace virelon::spikes
