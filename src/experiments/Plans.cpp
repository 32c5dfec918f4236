/*
 * Turns the settings of an experiment into a list of probe steps, runs them and writes the results
 * as text. PlanOf checks the settings and throws on bad ones before it returns a plan; RunSteps
 * then collects one mean per step, in plan order. The text functions pair steps and means by
 * index, so they need the very plan that was run, and they accept fewer means than steps after an
 * early stop.
 */
#include "experiments/Plans.h"

#include "model/Errors.h"
#include "model/NumberText.h"
#include "model/ParameterRanges.h"
#include "persistence/CsvText.h"

#include <cmath>

namespace virelon::exp {

namespace {

void Require(bool ok, const std::string& text)
{
    if (!ok)
        throw VirelonError(text);
}

void RequireFinite(double v, const char* name)
{
    Require(std::isfinite(v), std::string(name) + " must be a finite number");
}

// Cosine and sine of the line's angle; exact on the four axes, so that a horizontal or vertical
// profile keeps the other offset at 0 (a product of -0.0 or of the cosine of 90 degrees, about
// 6E-17, would floor to -1 for a negative position).
std::pair<double, double> Direction(double degrees)
{
    double a = std::fmod(degrees, 360.0);
    // fmod keeps the sign, so -90 becomes 270 here and meets the exact case below.
    if (a < 0)
        a += 360;
    if (a == 0)
        return {1, 0};
    if (a == 90)
        return {0, 1};
    if (a == 180)
        return {-1, 0};
    if (a == 270)
        return {0, -1};
    const double r = RadiansOf(degrees);
    return {std::cos(r), std::sin(r)};
}

// A product of a position and a direction, with a zero direction giving +0.
double Along(double position, double direction) { return direction == 0 ? 0.0 : position * direction; }

// Counts the positions from + n * step up to and including `to`: from -1 to 1 by 0.5 gives 5.
// PlanOf forms its positions by the same expression, so the two agree in rounding. The step must
// be above 0.
std::size_t CountFromTo(double from, double to, double step)
{
    Require(from <= to, "the start must not lie after the end");
    std::size_t n = 0;
    while (from + static_cast<double>(n) * step <= to) {
        ++n;
        // The limit also ends the loop when the step is too small to change `from` in double
        // precision.
        Require(n <= MaxSteps, "more than " + IntToText(MaxSteps) + " steps: choose a larger step");
    }
    return n;
}

} // namespace

Settings DefaultSettings(Kind kind)
{
    Settings s;
    if (kind == Kind::Map)
        s.Step = 5;
    if (kind == Kind::Frequency) {
        // The same range that PlanOf falls back to when the ends are not set.
        s.From = 2;
        s.To = 256;
    }
    return s;
}

// At this distance the near edge of the disc lies beyond the field: radius 40.7 and size 3.5 give
// 40 + 4 + 1 = 45, and 45 - 3.5 is above 40.7.
double DefaultProfileEnd(double size, double fieldRadius) { return std::floor(fieldRadius) + std::ceil(size) + 1; }

std::vector<Step> PlanOf(Kind kind, const Settings& s, double fieldRadius)
{
    std::vector<Step> steps;
    if (kind == Kind::Frequency) {
        const double from = s.From.value_or(2);
        const double to = s.To.value_or(256);
        RequireFinite(from, "the narrowest bar width");
        RequireFinite(to, "the widest bar width");
        Require(from >= 1, "the narrowest bar width must be at least 1 pixel");
        Require(from <= to, "the narrowest bar width must not exceed the widest");
        Require(s.Steps >= 1 && s.Steps <= 1024, "the number of bar widths must lie between 1 and 1024");
        for (int i = 0; i < s.Steps; ++i) {
            // The widths grow by a constant factor: 8 steps from 2 to 256 give 2, 4, 8 and so on,
            // doubling up to 256. A single step is treated apart because i / (Steps - 1) would be
            // 0 / 0.
            const double w = s.Steps == 1 ? from : from * std::pow(to / from, double(i) / (s.Steps - 1));
            // Narrow neighbours can round to the same width; they remain separate steps.
            const double width = std::nearbyint(w);
            steps.push_back({width, 0, Probe{2, width / 2, 0, 0}});
        }
        return steps;
    }
    RequireFinite(s.Size, "the disc's radius");
    RequireFinite(s.Step, "the step");
    Require(s.Size >= 0, "the disc's radius must not be negative");
    Require(s.Step > 0, "the step must be above 0");
    if (kind == Kind::Profile) {
        RequireFinite(s.Angle, "the angle");
        // A field radius that is not finite counts as 0, so a disc of size 3 then runs from -4 to
        // 4.
        const double end = DefaultProfileEnd(s.Size, std::isfinite(fieldRadius) ? fieldRadius : 0);
        const double from = s.From.value_or(-end);
        const double to = s.To.value_or(end);
        RequireFinite(from, "the first position");
        RequireFinite(to, "the last position");
        const std::size_t n = CountFromTo(from, to, s.Step);
        const auto [c, sn] = Direction(s.Angle);
        for (std::size_t k = 0; k < n; ++k) {
            // Computed from the index, not by adding up steps, so rounding errors do not
            // accumulate.
            const double p = from + static_cast<double>(k) * s.Step;
            steps.push_back({p, 0, Probe{1, s.Size, Along(p, c), Along(p, sn)}});
        }
        return steps;
    }
    const double reach = std::isfinite(fieldRadius) && fieldRadius > 0 ? fieldRadius : 0;
    // Whole steps that fit into the radius on each side of 0: radius 12 and step 5 give 2, hence a
    // grid of 5 by 5 from -10 to 10.
    const double half = std::floor(reach / s.Step);
    Require((2 * half + 1) * (2 * half + 1) <= double(MaxSteps),
            "more than " + IntToText(MaxSteps) + " positions: choose a larger step");
    // Converted after the limit is checked, since a double too large for int has no defined
    // conversion.
    const auto n = static_cast<int>(half);
    // The top row comes first and x ascends within a row; MatrixCsvText relies on this order.
    for (int j = n; j >= -n; --j)
        for (int i = -n; i <= n; ++i) {
            const double x = i * s.Step;
            const double y = j * s.Step;
            steps.push_back({x, y, Probe{1, s.Size, x, y}});
        }
    return steps;
}

std::vector<double> RunSteps(ProbeResponses& responses, const std::vector<Step>& steps,
                             const std::function<bool(std::size_t)>& afterStep)
{
    std::vector<double> means;
    means.reserve(steps.size());
    for (const Step& step : steps) {
        means.push_back(responses.MeanOf(step.Stimulus));
        // The callback receives the number of finished steps and stops the run by returning false;
        // the mean just measured is kept. Without a callback the whole plan runs.
        if (afterStep && !afterStep(means.size()))
            break;
    }
    return means;
}

std::string DataText(Kind kind, const std::vector<Step>& steps, const std::vector<double>& means)
{
    std::string text;
    // Stops at the shorter list, so a run that was cut short gives just its finished lines.
    for (std::size_t i = 0; i < means.size() && i < steps.size(); ++i) {
        text += FloatToText(steps[i].X) + ", ";
        if (kind == Kind::Map)
            text += FloatToText(steps[i].Y) + ", ";
        text += FloatToText(means[i]) + "\r\n";
    }
    return text;
}

std::string CsvText(Kind kind, const std::vector<Step>& steps, const std::vector<double>& means, CsvDialect dialect)
{
    const std::string mean = "mean spike frequency (spikes per time unit)";
    std::string text = kind == Kind::Profile ? CsvRow({{"position (pixels)"}, {mean}}, dialect)
                       : kind == Kind::Map   ? CsvRow({{"x (pixels)"}, {"y (pixels)"}, {mean}}, dialect)
                                             : CsvRow({{"bar width (pixels)"}, {"cycles per 100 pixels"}, {mean}}, dialect);
    for (std::size_t i = 0; i < means.size() && i < steps.size(); ++i) {
        // The cells must follow the order of the header chosen above: position or width, then y or
        // frequency, then the mean.
        std::vector<CsvCell> cells{{FloatToText(steps[i].X)}};
        if (kind == Kind::Map)
            cells.push_back({FloatToText(steps[i].Y)});
        // Widths from PlanOf are at least 1, so the division is defined.
        if (kind == Kind::Frequency)
            cells.push_back({FloatToText(100 / (2 * steps[i].X))});
        cells.push_back({FloatToText(means[i])});
        text += CsvRow(cells, dialect);
    }
    return text;
}

std::string MatrixCsvText(const std::vector<Step>& steps, const std::vector<double>& means, CsvDialect dialect)
{
    // The plan's rows run from the top, each from the left, so the first row gives the columns.
    std::size_t side = 0;
    // Counts the leading steps that share the first y: 25 steps of a 5 by 5 grid give 5. An empty
    // plan leaves 0, which the row loop has to exclude because row * side would not advance.
    while (side < steps.size() && steps[side].Y == steps[0].Y)
        ++side;
    std::vector<CsvCell> header{{"y \\ x (pixels)"}};
    for (std::size_t i = 0; i < side; ++i)
        header.push_back({FloatToText(steps[i].X)});
    std::string text = CsvRow(header, dialect);
    for (std::size_t row = 0; side > 0 && row * side < steps.size(); ++row) {
        std::vector<CsvCell> cells{{FloatToText(steps[row * side].Y)}};
        // Positions that were not reached get an empty cell, so the columns stay aligned with the
        // header.
        for (std::size_t i = row * side; i < (row + 1) * side && i < steps.size(); ++i)
            cells.push_back({i < means.size() ? FloatToText(means[i]) : std::string()});
        text += CsvRow(cells, dialect);
    }
    return text;
}

} // namespace virelon::exp
