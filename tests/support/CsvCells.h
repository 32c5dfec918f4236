#pragma once
// A CSV line as a spreadsheet splits it: at `separator` outside quotes, quotes taken off and a
// doubled quote read as one.

#include <string>
#include <vector>

namespace virelon::test {

inline std::vector<std::string> CsvCells(const std::string& line, char separator)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (quoted && line[i] == '"' && i + 1 < line.size() && line[i + 1] == '"')
            cells.back() += line[++i];
        else if (line[i] == '"')
            quoted = !quoted;
        else if (line[i] == separator && !quoted)
            cells.emplace_back();
        else
            cells.back() += line[i];
    }
    return cells;
}

} // namespace virelon::test
