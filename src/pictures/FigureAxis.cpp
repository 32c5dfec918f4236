#include "pictures/FigureAxis.h"

#include "model/NumberText.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace virelon::pictures {

namespace {

// A tick value in fixed notation with the step's decimals; general number text for values that
// fixed notation would spell out at length.
std::string TickLabel(double value, int decimals)
{
    if (value == 0)
        value = 0; // no "-0"
    if (std::abs(value) >= 1E6 || decimals > 6)
        return FloatToText(value);
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    return std::string(buffer, result.ptr);
}

double NiceStep(double span, int targetTicks)
{
    const double raw = span / std::max(targetTicks, 1);
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    const double normal = raw / magnitude;
    const double factor = normal < 1.5 ? 1 : normal < 3 ? 2 : normal < 7 ? 5 : 10;
    return factor * magnitude;
}

} // namespace

FigureAxis MakeFigureAxis(double low, double high, int targetTicks)
{
    constexpr double Reach = 1E300; // leaves room for the widening to whole steps
    if (!std::isfinite(low))
        low = 0;
    if (!std::isfinite(high))
        high = 1;
    low = std::clamp(low, -Reach, Reach);
    high = std::clamp(high, -Reach, Reach);
    if (high < low)
        std::swap(low, high);
    // A range too narrow for its magnitude (or for the doubles at all) is widened around it.
    if (!(high - low > std::max({std::abs(low), std::abs(high), 1E-250}) * 1E-12)) {
        const double pad = std::max(1.0, std::abs(low) * 0.1);
        low -= pad;
        high += pad;
    }
    FigureAxis axis;
    axis.step = NiceStep(high - low, targetTicks);
    const double first = std::floor(low / axis.step);
    const double last = std::ceil(high / axis.step);
    axis.low = first * axis.step;
    axis.high = last * axis.step;
    const int decimals = std::max(0, -static_cast<int>(std::floor(std::log10(axis.step) + 1E-9)));
    // At most a few more ticks than asked for, whatever rounding did to first and last.
    for (double k = first; k <= last && axis.ticks.size() < static_cast<std::size_t>(targetTicks) * 3 + 3; ++k) {
        axis.ticks.push_back(k * axis.step);
        axis.labels.push_back(TickLabel(k * axis.step, decimals));
    }
    return axis;
}

} // namespace virelon::pictures
