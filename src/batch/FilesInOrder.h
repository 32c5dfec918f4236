#pragma once
// The files' results computed by several workers at once and handed out in the files' order, so
// that what is printed and written does not depend on how many workers there are. Each worker has
// its own stand-in, reused from file to file. With one worker nothing runs beside the caller: each
// result is computed when it is asked for.

#include "batch/BatchOptions.h"
#include "batch/BatchRun.h"

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace virelon {
class WindowStandIn;
}

namespace virelon::batch {

// How many workers -j leaves to the default: the cores this process may run on.
int DefaultJobs();

class FilesInOrder {
public:
    // The files of `options` whose `skipped` entry is false, with up to `jobs` workers.
    FilesInOrder(const Options& options, const std::vector<bool>& skipped, int jobs);
    // Stops the workers after the files they are computing.
    ~FilesInOrder();
    FilesInOrder(const FilesInOrder&) = delete;
    FilesInOrder& operator=(const FilesInOrder&) = delete;

    // The result of file `i`, waiting for it; asked for in ascending order, never for a skipped
    // file. Throws what RunCommand throws for it.
    FileResult Take(std::size_t i);

private:
    struct Slot {
        bool done = false;
        FileResult result;
        std::exception_ptr error;
    };
    void Work();
    std::optional<std::size_t> Claim();

    const Options& options_;
    std::vector<bool> skipped_;
    std::vector<Slot> slots_;
    std::unique_ptr<WindowStandIn> inline_; // with one worker: the caller's stand-in
    std::mutex mutex_;
    std::condition_variable done_;  // a result is in
    std::condition_variable ahead_; // a worker may claim further
    std::size_t next_ = 0;          // the next file to claim
    std::size_t taken_ = 0;         // files before this one have been taken
    std::size_t lead_ = 0;          // how far past taken_ the workers may claim
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

} // namespace virelon::batch
