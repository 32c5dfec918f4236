/*
 * Escapes control bytes one by one, then sends the finished line to the stream in one insertion
 * and flushes it.
 */
#include "batch/Report.h"

namespace virelon::batch {

std::string OneLine(std::string_view text)
{
    static constexpr char Hex[] = "0123456789abcdef";
    std::string line;
    line.reserve(text.size());
    for (const char c : text) {
        // Unsigned, so that UTF-8 bytes from 0x80 up pass unchanged where char is signed.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && u != 0x7f) {
            line += c;
            continue;
        }
        switch (c) {
        case '\n': line += "\\n"; break;
        case '\r': line += "\\r"; break;
        case '\t': line += "\\t"; break;
        default:
            line += "\\x";
            // High digit first: 0x1b gives 1, then b.
            line += Hex[u >> 4];
            line += Hex[u & 0xf];
        }
    }
    return line;
}

void ReportLine(std::ostream& err, std::string_view text) { err << "virelon-batch: " + OneLine(text) + "\n" << std::flush; }

} // namespace virelon::batch
