#include "batch/FilesInOrder.h"

#include "batch/WindowStandIn.h"
#include "persistence/AtomicFile.h"

#include <algorithm>
#include <sched.h>

namespace virelon::batch {

int DefaultJobs()
{
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0)
        return 1;
    return std::clamp(CPU_COUNT(&set), 1, MaxJobs);
}

FilesInOrder::FilesInOrder(const Options& options, const std::vector<bool>& skipped, int jobs)
    : options_(options), skipped_(skipped), slots_(options.files.size())
{
    const auto toCompute = static_cast<std::size_t>(std::count(skipped_.begin(), skipped_.end(), false));
    const auto workers = std::min<std::size_t>(static_cast<std::size_t>(std::max(jobs, 1)), toCompute);
    if (workers <= 1)
        return;
    // Results wait in memory until their turn; a few per worker keep every worker busy while one
    // slow file holds up the output, without holding a whole long list.
    lead_ = 4 * workers;
    // The signals that end the program stay with the thread that writes the results, whose
    // handler removes the pending temporary files: the workers start with them blocked.
    EndSignalsBlocked blocked;
    for (std::size_t w = 0; w < workers; ++w)
        workers_.emplace_back([this] { Work(); });
}

FilesInOrder::~FilesInOrder()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ahead_.notify_all();
    for (std::thread& t : workers_)
        t.join();
}

std::optional<std::size_t> FilesInOrder::Claim()
{
    std::unique_lock lock(mutex_);
    for (;;) {
        while (next_ < skipped_.size() && skipped_[next_])
            ++next_;
        if (stopping_ || next_ >= skipped_.size())
            return std::nullopt;
        if (next_ < taken_ + lead_)
            return next_++;
        ahead_.wait(lock);
    }
}

void FilesInOrder::Work()
{
    WindowStandIn window;
    while (const std::optional<std::size_t> i = Claim()) {
        Slot slot;
        try {
            slot.result = RunCommand(options_, options_.files[*i], window);
        } catch (...) {
            slot.error = std::current_exception();
        }
        {
            std::lock_guard lock(mutex_);
            slot.done = true;
            slots_[*i] = std::move(slot);
        }
        done_.notify_all();
    }
}

FileResult FilesInOrder::Take(std::size_t i)
{
    Slot slot;
    if (workers_.empty()) {
        if (!inline_)
            inline_ = std::make_unique<WindowStandIn>();
        return RunCommand(options_, options_.files[i], *inline_);
    }
    {
        std::unique_lock lock(mutex_);
        done_.wait(lock, [&] { return slots_[i].done; });
        slot = std::move(slots_[i]);
        taken_ = i + 1;
    }
    ahead_.notify_all();
    if (slot.error)
        std::rethrow_exception(slot.error);
    return std::move(slot.result);
}

} // namespace virelon::batch
