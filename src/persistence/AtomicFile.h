#pragma once
// Writing a whole file so that a failure never leaves a truncated file nor destroys the previous
// one: the bytes go to a temporary file in the same folder, which is then renamed over the target.
// A symbolic link is followed, also when its target does not exist yet: the file it points to is
// written and the link stays. A target that exists but is not a regular file (a device such as
// /dev/full) is written in place; an existing file the user may not write is left as it is and
// reported.

#include "model/Errors.h"

#include <csignal>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace virelon {

class FileWriteError : public VirelonError {
public:
    enum class Stage { Create, Write };
    FileWriteError(Stage stage, int errnum, const std::string& path);
    Stage stage() const { return stage_; }
    int errnum() const { return errnum_; }
    const std::string& path() const { return path_; }

private:
    Stage stage_;
    int errnum_;
    std::string path_;
};

// Throws FileWriteError; its text is `Unable to create file "<path>": <reason>` when the file
// cannot be created and "Disk Full" or the system's reason when writing fails.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

// Several files written as WriteFileAtomically writes one, with one sync for all of them. Add
// writes a file's bytes to its temporary file; Commit brings every temporary to the disk at once
// (one syncfs per file system; an fsync where a file system holds a single one) and only then
// renames each over its target, in the order added. The promise stays that of a single write: a
// target is replaced by a rename only once its new bytes are on the disk, so a reader, also after
// a crash, finds it either as it was or whole as written. What changes is that the disk's flush,
// which costs far more than the writing, is paid once per group instead of once per file.
// Until Commit the temporaries are pending: RemovePendingTemporaryFile removes them all, and so
// does a group destroyed without a Commit. One group is under way at a time.
class AtomicFileGroup {
public:
    AtomicFileGroup();
    ~AtomicFileGroup();
    AtomicFileGroup(const AtomicFileGroup&) = delete;
    AtomicFileGroup& operator=(const AtomicFileGroup&) = delete;

    // Writes the temporary file of `path` (a target that is no regular file, such as a device, is
    // written in place at once). Throws FileWriteError as WriteFileAtomically does, and the file
    // then takes no part in the Commit.
    void Add(const std::string& path, std::string_view bytes);
    // Syncs and renames; one entry for each Add that did not throw, in the same order: the error
    // of that file, or nothing when its target holds the new bytes. A file whose sync failed keeps
    // its old contents.
    std::vector<std::optional<FileWriteError>> Commit();

    // The name of a temporary file, where a signal handler finds it.
    struct Name;

private:
    struct Pending;
    std::vector<Pending> pending_;
    std::vector<std::unique_ptr<Name>> retired_; // of failed files, still listed for the handler
    const Name* below_ = nullptr;                // the names listed before this group's
    bool linked_ = false;                        // whether this group has listed a name
    bool committed_ = false;
};

// Removes the temporary files of the writes under way, if there are any. Async-signal-safe: a
// handler that ends the program on a signal calls it so that no half-written temporary file stays.
void RemovePendingTemporaryFile() noexcept;

// The signals after which a program ends (SIGINT, SIGTERM, SIGHUP) wait in this thread while the
// object lives: while a temporary file is created and listed, so that a handler never meets a file
// it does not know of, and in threads that only compute, which a new thread inherits.
class EndSignalsBlocked {
public:
    EndSignalsBlocked();
    ~EndSignalsBlocked();
    EndSignalsBlocked(const EndSignalsBlocked&) = delete;
    EndSignalsBlocked& operator=(const EndSignalsBlocked&) = delete;

private:
    sigset_t saved_{};
};

} // namespace virelon
