#pragma once
// Writing a whole file so that a failure never leaves a truncated file nor destroys the previous
// one: the bytes go to a temporary file in the same folder, which is then renamed over the target.
// A symbolic link is followed, also when its target does not exist yet: the file it points to is
// written and the link stays. A target that exists but is not a regular file (a device such as
// /dev/full) is written in place; an existing file the user may not write is left as it is and
// reported.

#include "model/Errors.h"

#include <string>
#include <string_view>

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

// Removes the temporary file of a write that is under way, if there is one. Async-signal-safe: a
// handler that ends the program on a signal calls it so that no half-written temporary file stays.
void RemovePendingTemporaryFile() noexcept;

} // namespace virelon
