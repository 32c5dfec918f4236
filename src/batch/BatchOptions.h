#pragma once
// The command line of the console companion.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace virelon::batch {

enum class Command { Psth, Experiment, Derived, Help, Version };

struct Options {
    Command command = Command::Help;
    std::vector<std::string> files;
    std::optional<std::string> output; // -o: a file, or a folder for several results
    std::optional<std::int32_t> begin, end;
    bool csv = false; // --csv: the window's "CSV with header"
};

// Throws UsageError with a one-line text.
Options ParseArguments(const std::vector<std::string>& arguments);

struct UsageError {
    std::string text;
};

std::string HelpText();
std::string VersionText();

} // namespace virelon::batch
