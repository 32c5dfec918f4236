// The profile's, map's and frequency tuning's CSV texts, in both forms, against lines written by
// hand for a few steps: the comma form as it always was, the decimal-comma form with ";" between
// cells and "," decimals, and a stopped map's missing positions left empty.

#include "experiments/Plans.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace virelon {
namespace {

using exp::Kind;

std::vector<exp::Step> Steps(std::vector<std::pair<double, double>> xy)
{
    std::vector<exp::Step> steps;
    for (const auto& [x, y] : xy)
        steps.push_back({x, y, {}});
    return steps;
}

TEST(ProbeCsv, BothFormsOfEveryTextHoldTheStepsAsWrittenByHand)
{
    const auto profile = Steps({{-2, 0}, {0, 0}, {2.5, 0}});
    const std::vector<double> profileMeans{0.1, 12.25, -3};
    // Two rows of two, from the top; a run stopped after three positions.
    const auto map = Steps({{-1, 1}, {1, 1}, {-1, -1}, {1, -1}});
    const std::vector<double> mapMeans{0.5, 1.5, 2};
    const auto frequency = Steps({{4, 0}, {10, 0}});
    const std::vector<double> frequencyMeans{7.75, 1};
    const std::string mean = "mean spike frequency (spikes per time unit)";
    struct Case {
        const char* name;
        std::string comma, decimalComma;
    };
    const Case cases[] = {
        {"profile", "position (pixels)," + mean + "\r\n-2,0.1\r\n0,12.25\r\n2.5,-3\r\n",
         "position (pixels);" + mean + "\r\n-2;0,1\r\n0;12,25\r\n2,5;-3\r\n"},
        {"map", "x (pixels),y (pixels)," + mean + "\r\n-1,1,0.5\r\n1,1,1.5\r\n-1,-1,2\r\n",
         "x (pixels);y (pixels);" + mean + "\r\n-1;1;0,5\r\n1;1;1,5\r\n-1;-1;2\r\n"},
        {"matrix", "y \\ x (pixels),-1,1\r\n1,0.5,1.5\r\n-1,2,\r\n", "y \\ x (pixels);-1;1\r\n1;0,5;1,5\r\n-1;2;\r\n"},
        {"frequency", "bar width (pixels),cycles per 100 pixels," + mean + "\r\n4,12.5,7.75\r\n10,5,1\r\n",
         "bar width (pixels);cycles per 100 pixels;" + mean + "\r\n4;12,5;7,75\r\n10;5;1\r\n"},
    };
    for (const CsvDialect dialect : {CsvDialect::Comma, CsvDialect::DecimalComma}) {
        const std::string texts[] = {
            exp::CsvText(Kind::Profile, profile, profileMeans, dialect),
            exp::CsvText(Kind::Map, map, mapMeans, dialect),
            exp::MatrixCsvText(map, mapMeans, dialect),
            exp::CsvText(Kind::Frequency, frequency, frequencyMeans, dialect),
        };
        for (std::size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(cases[i].name);
            EXPECT_EQ(texts[i], dialect == CsvDialect::Comma ? cases[i].comma : cases[i].decimalComma);
        }
    }
    // The comma form is what the functions give when no form is named.
    EXPECT_EQ(exp::MatrixCsvText(map, mapMeans), cases[2].comma);
}

} // namespace
} // namespace virelon
