#pragma once
// The PSTH and the experiment's results as CSV that explains itself and that spreadsheets read: a
// header row with the columns' names and units first, then the rows, then after an empty line a
// block of "# name = value" lines with the program and every parameter (window caption, code name,
// unit), each one cell. Every number is in the shortest text that reads back to the same double,
// but the PSTH's times, which are given as the program's number text shows them. Comma-separated
// with "." decimals, or in the form decimal-comma locales expect: ";"-separated with "," decimals.
// A cell that holds the separator, a quote or a line end is quoted. The window's "CSV with header"
// saves and the console companion's --csv write these texts.

#include "model/Model.h"
#include "model/NumberText.h" // ExactNumberText
#include "model/ParameterSet.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace virelon {

// A CSV field: quoted when it holds a comma, a quote or a line end, its quotes doubled.
std::string CsvField(std::string_view text);

enum class CsvDialect {
    Comma,        // "," between cells, "." decimals
    DecimalComma, // ";" between cells, "," decimals: what spreadsheets in such locales expect
};

// A cell of a row. A cell that reads as a number takes the dialect's decimal sign, unless it is
// `Verbatim`: a text such as a file's name ("1.5") stays as it is.
struct CsvCell {
    std::string Text;
    bool Verbatim = false;
};

// One row in `dialect`: the cells between its separators, each quoted where it holds the
// separator, a quote or a line end, the row ended by CR LF. Every CSV line of the program is
// written by this rule.
std::string CsvRow(const std::vector<CsvCell>& cells, CsvDialect dialect);

// A text built as "# name = value" block lines, a header row and comma-separated rows (fields
// quoted by CsvField), laid out as above: header and rows first, the block after an empty line,
// each block line one cell, all in `dialect`. Every producer of such a text gives it this layout.
std::string SpreadsheetLayout(std::string_view text, CsvDialect dialect);

// The block every such text starts with: "# Data = " `data`, "# Program = " `program`, then every
// parameter of the model (what a lesson hides written as hidden); texts of other data add their
// own "# name = value" lines after it.
std::string CsvParameterBlock(const Model& m, std::string_view data, std::string_view program);
void AppendCsvBlockLine(std::string& text, std::string_view name, std::string_view value);

// `program`: the program's name and version, as the block names it.
std::string PsthCsvText(const Model& m, std::string_view program, CsvDialect dialect = CsvDialect::Comma);
// The radii the last sweep computed, first to last (only the block and header before a sweep);
// `analysis`, the curve's measures and fit as name=value pairs, follows the parameters in the
// block as "# analysis: name = value" lines.
std::string ExperimentCsvText(const Model& m, std::string_view program,
                              const std::vector<std::pair<std::string, std::string>>& analysis = {},
                              CsvDialect dialect = CsvDialect::Comma);

// One experiment curve of a CSV that sets several side by side.
struct CsvCurve {
    std::string Name;        // the window's label of a kept curve, or the parameter file's name
    ParameterSet Parameters; // what the sweep started from
    int FirstPoint = 0;      // the radius of Values[0]
    std::vector<double> Values;
    std::vector<std::pair<std::string, std::string>> Analysis;
    HiddenValues Hidden; // what a lesson hides of the curve's neuron
};

// The curve the model's last sweep computed.
CsvCurve ExperimentCurveOf(const Model& m, std::string name, const ParameterSet& parameters,
                           std::vector<std::pair<std::string, std::string>> analysis = {});

// Several curves as one table: "# curve N = name" and every parameter of each as
// "# curve N: ..." lines in the block (with its analysis, if any), then one column per curve after
// the radius, in the order given. A radius a curve did not compute leaves its cell empty.
std::string ExperimentComparisonCsvText(std::string_view program, const std::vector<CsvCurve>& curves,
                                        CsvDialect dialect = CsvDialect::Comma);

} // namespace virelon
