/*
 * Turns model data into CSV in two steps. The text functions first build a plain intermediate
 * form: "# name = value" lines, then a header and comma-separated rows with "." decimals, with CR
 * LF at the line ends. SpreadsheetLayout then reads that form back, moves the block below the
 * table and rewrites the cells through CsvRow in the wanted dialect. So the code that gathers
 * parameters, PSTH points or curves writes the intermediate form alone and passes the dialect on
 * untouched. Nothing is kept between calls, and the model is only read.
 */
#include "persistence/CsvText.h"

#include "model/ExperimentRadii.h"
#include "model/NumberText.h"
#include "model/ParameterLabels.h"

#include <algorithm>
#include <charconv>

namespace virelon {

namespace {

// CR LF, as the program's other data files end their lines.
constexpr std::string_view LineEnd = "\r\n";

constexpr std::string_view ExperimentData =
    "variable-radius experiment: mean spike frequency over PSTH points PSTHbegin to PSTHend - 1 for each radius";
constexpr std::string_view RadiusColumn = "radius [pixels]";
constexpr std::string_view MeanColumn = "mean spike frequency [spikes per time unit]";

// Name and value go in unquoted: SpreadsheetLayout later quotes the finished line as one cell, and
// quotes added here would come out doubled.
void AppendLine(std::string& text, std::string_view name, std::string_view value)
{
    text.append("# ").append(name).append(" = ").append(value).append(LineEnd);
}

// Every parameter of `set`, each line's name after `prefix`. `sweep`: the radii of an experiment,
// whose stimulus the sweep centres and grows whatever the window shows afterwards; those values
// are given as the sweep used them. What a lesson hides is written as hidden.
void AppendParameters(std::string& text, const ParameterSet& set, const HiddenValues& hidden, const RadiusRange* sweep,
                      std::string_view prefix)
{
    for (const LabelledValue& v : LabelledValues(set, hidden)) {
        const std::string name =
            std::string(prefix) + v.Label.Caption + " (" + v.Label.CodeName + ") [" + v.Label.Unit + "]";
        // The hidden test comes first, so a radius that is both hidden and swept does not give
        // itself away through the sweep's range. The range's end is exclusive: first 5 and end 8
        // read "swept from 5 to 7".
        if (v.Hidden)
            AppendLine(text, name, HiddenText);
        else if (sweep && v.Swept)
            AppendLine(text, name, std::string_view(v.Label.CodeName) == "RadiusOfStimulus"
                                       ? "swept from " + IntToText(sweep->first) + " to " + IntToText(sweep->end - 1)
                                       : "0");
        else
            AppendLine(text, name, v.Integer ? IntToText(static_cast<std::int64_t>(v.Value)) : ExactNumberText(v.Value));
    }
}

// With a null `sweep` the swept mark has no effect, and parameters that are not hidden show the
// value the model holds now.
std::string ParameterBlock(const Model& m, std::string_view data, std::string_view program,
                           const RadiusRange* sweep = nullptr)
{
    std::string text;
    AppendLine(text, "Data", data);
    AppendLine(text, "Program", program);
    AppendParameters(text, ParameterSetOf(m), m.Hidden, sweep, "");
    return text;
}

} // namespace

namespace {

// The cells of a row as CsvField wrote them, unquoted.
std::vector<std::string> Cells(std::string_view row)
{
    // Starting with one cell makes an empty row one empty cell, and a trailing comma a last empty
    // cell, which a comparison row may end in.
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < row.size(); ++i) {
        const char c = row[i];
        if (quoted) {
            // A doubled quote inside quotes stands for one, and the extra step of `i` skips its
            // second half: "a ""b"", c",2 gives the cells a "b", c and 2.
            if (c == '"' && i + 1 < row.size() && row[i + 1] == '"')
                cells.back() += row[++i];
            else if (c == '"')
                quoted = false;
            else
                cells.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

char Separator(CsvDialect dialect) { return dialect == CsvDialect::Comma ? ',' : ';'; }

std::string Quoted(std::string_view cell, char separator)
{
    // Only the given separator forces quotes, not the other dialect's: 1,5 stays bare where ";"
    // separates, and is quoted where "," does.
    if (cell.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(cell);
    std::string field = "\"";
    for (char c : cell)
        field.append(c == '"' ? "\"\"" : std::string(1, c));
    return field + "\"";
}

// A number cell with "," for its "."; any other cell as it is.
std::string InDialect(std::string cell, CsvDialect dialect)
{
    // The whole cell must read as a number, so the points in ordinary text such as a column
    // heading are left alone.
    if (dialect == CsvDialect::DecimalComma && (ReadFloat(cell) || cell == "nan" || cell == "inf" || cell == "-inf"))
        std::replace(cell.begin(), cell.end(), '.', ',');
    return cell;
}

} // namespace

std::string CsvField(std::string_view text) { return Quoted(text, ','); }

std::string CsvRow(const std::vector<CsvCell>& cells, CsvDialect dialect)
{
    std::string row;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            row += Separator(dialect);
        // The decimal sign is changed before quoting, so that the test for quotes sees the
        // characters that are really written.
        row.append(Quoted(cells[i].Verbatim ? cells[i].Text : InDialect(cells[i].Text, dialect), Separator(dialect)));
    }
    return row.append(LineEnd);
}

// A last line without CR LF is still taken whole and gets its line end from CsvRow. Lines are
// sorted by their start alone, so a data row must not begin with "# ".
std::string SpreadsheetLayout(std::string_view text, CsvDialect dialect)
{
    std::string table, block;
    while (!text.empty()) {
        const std::size_t end = text.find(LineEnd);
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + LineEnd.size());
        if (line.starts_with("# ")) {
            // Being verbatim and one cell, a block line keeps the "." of its numbers in both
            // dialects.
            block.append(CsvRow({{std::string(line), true}}, dialect));
            continue;
        }
        std::vector<CsvCell> cells;
        // Cells are unquoted and quoted anew because the need depends on the separator: "a,b" in
        // quotes loses them under DecimalComma, while a field with ";" gains them.
        for (std::string& cell : Cells(line))
            cells.push_back({std::move(cell)});
        table.append(CsvRow(cells, dialect));
    }
    return block.empty() ? table : table + std::string(LineEnd) + block;
}

std::string CsvParameterBlock(const Model& m, std::string_view data, std::string_view program)
{
    return ParameterBlock(m, data, program);
}

void AppendCsvBlockLine(std::string& text, std::string_view name, std::string_view value)
{
    AppendLine(text, name, value);
}

std::string PsthCsvText(const Model& m, std::string_view program, CsvDialect dialect)
{
    std::string text = ParameterBlock(m, "PSTH: spike frequency at each output point", program);
    text.append("point,time [time units],spike frequency [spikes per time unit]").append(LineEnd);
    for (int i = 0; i < PSTHPointCount; ++i) {
        // A time as the window's grid shows it (0.9, not 0.8999999999999999); the values stay exact.
        text.append(IntToText(i)).append(",").append(FloatToText(i * m.TimeScale)).append(",");
        text.append(ExactNumberText(m.PSTHOutput[static_cast<std::size_t>(i)])).append(LineEnd);
    }
    return SpreadsheetLayout(text, dialect);
}

std::string ExperimentCsvText(const Model& m, std::string_view program,
                              const std::vector<std::pair<std::string, std::string>>& analysis, CsvDialect dialect)
{
    const RadiusRange radii = ComputedRadii(m);
    // Passing the radii makes the block describe the sweep instead of the stimulus values the
    // model holds now.
    std::string text = ParameterBlock(m, ExperimentData, program, &radii);
    for (const auto& [name, value] : analysis)
        AppendLine(text, "analysis: " + name, value);
    text.append(RadiusColumn).append(",").append(MeanColumn).append(LineEnd);
    for (int r = radii.first; r < radii.end; ++r)
        text.append(IntToText(r)).append(",").append(ExactNumberText(m.ExperimentResults[static_cast<std::size_t>(r)])).append(LineEnd);
    return SpreadsheetLayout(text, dialect);
}

// `parameters` comes from the caller and not from the model, whose values may have changed since
// the sweep. ExperimentResults is indexed by radius, so the copy starts at radii.first and
// FirstPoint keeps that offset.
CsvCurve ExperimentCurveOf(const Model& m, std::string name, const ParameterSet& parameters,
                           std::vector<std::pair<std::string, std::string>> analysis)
{
    const RadiusRange radii = ComputedRadii(m);
    return {std::move(name), parameters, radii.first,
            std::vector<double>(m.ExperimentResults.begin() + radii.first, m.ExperimentResults.begin() + radii.end),
            std::move(analysis)};
}

std::string ExperimentComparisonCsvText(std::string_view program, const std::vector<CsvCurve>& curves,
                                        CsvDialect dialect)
{
    std::string text;
    AppendLine(text, "Data", std::string(ExperimentData) + ", one column per curve");
    AppendLine(text, "Program", program);
    // These bounds form an empty range, so without any values the row loop does not run and the
    // header and block remain.
    int first = ExperimentPointCount, end = 0;
    for (std::size_t i = 0; i < curves.size(); ++i) {
        const CsvCurve& c = curves[i];
        const std::string prefix = "curve " + IntToText(static_cast<std::int64_t>(i + 1)) + ": ";
        AppendLine(text, "curve " + IntToText(static_cast<std::int64_t>(i + 1)), c.Name);
        // Rebuilt from the stored values, again with an exclusive end: FirstPoint 5 with three
        // values gives 5 to 8.
        const RadiusRange radii{c.FirstPoint, c.FirstPoint + static_cast<int>(c.Values.size())};
        AppendParameters(text, c.Parameters, c.Hidden, &radii, prefix);
        for (const auto& [name, value] : c.Analysis)
            AppendLine(text, prefix + "analysis: " + name, value);
        // A curve without values must not count: its FirstPoint, 0 by default, could pull `first`
        // down and add rows with no values.
        if (!c.Values.empty()) {
            first = std::min(first, radii.first);
            end = std::max(end, radii.end);
        }
    }
    text.append(RadiusColumn);
    // A curve's name is free text and may hold a comma, which would split the heading in two when
    // Cells reads it back.
    for (const CsvCurve& c : curves)
        text.append(",").append(CsvField(std::string(MeanColumn) + ": " + c.Name));
    text.append(LineEnd);
    // Rows cover the span from the lowest to the highest radius. With one curve at 0 to 2 and
    // another at 2 to 4, row 0 lacks the second value, row 2 has both and row 3 reads "3,," and
    // the second value.
    for (int r = first; r < end; ++r) {
        text.append(IntToText(r));
        for (const CsvCurve& c : curves) {
            text.append(",");
            // Negative when the curve starts at a larger radius, so the sign is tested before the
            // cast to an unsigned index. The comma is already written by then, which keeps later
            // curves in their columns.
            const int at = r - c.FirstPoint;
            if (at >= 0 && at < static_cast<int>(c.Values.size()))
                text.append(ExactNumberText(c.Values[static_cast<std::size_t>(at)]));
        }
        text.append(LineEnd);
    }
    return SpreadsheetLayout(text, dialect);
}

} // namespace virelon
