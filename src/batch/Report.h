#pragma once
// The companion's lines on standard error: one line each, whatever a file name holds.

#include <ostream>
#include <string>
#include <string_view>

namespace virelon::batch {

// `text` with every control character written as an escape (\n, \r, \t, \x1b, ...), so that a
// file name with a newline cannot spread a message over several lines nor steer the terminal.
std::string OneLine(std::string_view text);

// "virelon-batch: <text>" as one line.
void ReportLine(std::ostream& err, std::string_view text);

} // namespace virelon::batch
