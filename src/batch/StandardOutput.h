#pragma once
// Standard output, written so that no failure goes unnoticed: every write is checked, and so is
// the close at the end (where a full disk or a lost connection may show only then). A standard
// output that was closed when the program started fails its first write.

#include <string>
#include <string_view>

namespace virelon::batch {

class StandardOutput {
public:
    // Call before anything else opens a file: a closed descriptor 0, 1 or 2 is taken by /dev/null,
    // so that no file opened later writes into the place of standard output; standard output then
    // counts as closed.
    static StandardOutput Claim();
    // For a descriptor known to be open.
    explicit StandardOutput(int fd) : fd_(fd) {}

    // Writes the whole text; false once a write has failed (nothing more is written then).
    bool Write(std::string_view text);
    // Closes the descriptor. False when it or a write failed.
    bool Close();
    // The system's reason for the first failure.
    std::string Reason() const;
    int Descriptor() const { return fd_; }

private:
    int fd_;
    bool closedAtStart_ = false;
    int errno_ = 0; // of the first failure
};

} // namespace virelon::batch
