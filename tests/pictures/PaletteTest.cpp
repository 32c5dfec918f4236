#include "ColourVision.h"
#include "PictureTestSupport.h"

#include "pictures/Palette.h"
#include "pictures/Pictures.h"
#include "simulation/FieldTable.h"
#include "simulation/ReceptiveField.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace virelon;
using namespace virelon::pictures;
using namespace virelon::test;

namespace {

// About ten times the just-noticeable difference (2.3): a pair this far apart is told apart at a
// glance also on a thin rim or a narrow bar. Grey-scale print keeps the lightness only, so the
// pairs must differ by as much in L* alone.
constexpr double MinimumDeltaE = 20;
constexpr double MinimumGreyDeltaL = 20;

struct Pair {
    std::string what;
    Rgb first, second;
};

// The colours that must differ, as the pictures draw them: the default neuron's field with its
// strongest ON and OFF pixels, the rim and the black outside it; the same pixels lit by a stimulus
// covering everything; the PSTH bars against each other, the white background and the black curve.
std::vector<Pair> PairsDrawnWith(int colourBlindSafe)
{
    Model m;
    m.ColourBlindSafe = colourBlindSafe;
    m.RadiusOfReceptiveField = sim::DeriveFieldRadius(m);
    sim::FillFieldPlanes(m);
    const sim::FieldWeights weights(m);
    const auto weightAt = [&](QPoint p) { return weights[PixelIndex(p.x(), p.y())]; };
    QPoint strongestOn(250, 250), strongestOff(250, 250);
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y) {
            if (weightAt({x, y}) > weightAt(strongestOn))
                strongestOn = {x, y};
            if (weightAt({x, y}) < weightAt(strongestOff))
                strongestOff = {x, y};
        }
    QImage field = MakeStoredPicture();
    DrawReceptiveField(m, field);
    QImage lit = field;
    std::fill(m.StimulusMask.begin(), m.StimulusMask.end(), 1.0);
    m.StimulusBrightening = 200;
    BrightenStimulus(m, lit);
    const QPoint rim(250 + static_cast<int>(m.RadiusOfReceptiveField), 250);
    const QPoint outside(rim.x() + 5, 250);
    const auto at = [](const QImage& p, QPoint q) { return At(p, q.x(), q.y()); };

    // Point 10 lies in the signal-on phase, 300 after it (the run's default time axis).
    m.TimeScale = 0.3;
    m.SignalOnDuration = 58.646;
    m.PSTHDuration = 117.292;
    m.TurnOffSignalPSTHResponse = 195;
    m.PSTHEndPoint = 390;
    std::fill(m.PSTHOutput.begin(), m.PSTHOutput.end(), 40.0);
    m.PSTHOutput[0] = 0;
    QImage psth = MakeStoredPicture();
    DrawPsthChart(m, psth);
    const Rgb on = At(psth, m.PlotLeft + 10, 300), off = At(psth, m.PlotLeft + 300, 300);

    return {
        {"field ON / OFF", at(field, strongestOn), at(field, strongestOff)},
        {"field ON / rim", at(field, strongestOn), at(field, rim)},
        {"field OFF / rim", at(field, strongestOff), at(field, rim)},
        {"field ON / outside", at(field, strongestOn), at(field, outside)},
        {"field OFF / outside", at(field, strongestOff), at(field, outside)},
        {"field rim / outside", at(field, rim), at(field, outside)},
        {"lit ON / lit OFF", at(lit, strongestOn), at(lit, strongestOff)},
        {"lit ON / ON", at(lit, strongestOn), at(field, strongestOn)},
        {"lit OFF / OFF", at(lit, strongestOff), at(field, strongestOff)},
        {"lit outside / outside", at(lit, outside), at(field, outside)},
        {"signal ON / signal OFF", on, off},
        {"signal ON / background", on, kWhite},
        {"signal OFF / background", off, kWhite},
        {"signal ON / curve", on, kBlack},
        {"signal OFF / curve", off, kBlack},
    };
}

// The pairs that fall below a threshold, as readable lines.
std::vector<std::string> TooClose(const std::vector<Pair>& pairs)
{
    std::vector<std::string> close;
    for (const Pair& p : pairs) {
        for (const Vision& v : Visions) {
            const double d = DeltaE76(Seen(p.first, v), Seen(p.second, v));
            if (d < MinimumDeltaE)
                close.push_back(p.what + " under " + v.name + ": " + std::to_string(d));
        }
        const double grey = std::fabs(Seen(p.first, Visions[0]).L - Seen(p.second, Visions[0]).L);
        if (grey < MinimumGreyDeltaL)
            close.push_back(p.what + " in grey: " + std::to_string(grey));
    }
    return close;
}

} // namespace

TEST(ColourBlindSafePalette, EveryPairStaysApartUnderEachDeficiencyAndInGrey)
{
    const std::vector<std::string> close = TooClose(PairsDrawnWith(1));
    EXPECT_TRUE(close.empty()) << ::testing::PrintToString(close);
}

// The check sees the fault the palette mends: the standard green and red, lit by the stimulus,
// merge under deuteranopia.
TEST(ColourBlindSafePalette, TheStandardPaletteFailsTheSameCheck)
{
    const std::vector<std::string> close = TooClose(PairsDrawnWith(0));
    const auto merged = std::find_if(close.begin(), close.end(), [](const std::string& line) {
        return line.starts_with("lit ON / lit OFF under deuteranopia");
    });
    EXPECT_NE(merged, close.end()) << ::testing::PrintToString(close);
}

// The chosen palette reaches both access paths, and the centre, rim and bars take its colours.
TEST(ColourBlindSafePalette, BothAccessPathsDrawThePalette)
{
    Model m;
    m.ColourBlindSafe = 1;
    m.RadiusOfReceptiveField = sim::DeriveFieldRadius(m);
    sim::FillFieldPlanes(m);
    QImage drawn[2];
    for (int engine : {1, 2}) {
        m.GraphicsEngine = engine;
        drawn[engine - 1] = MakeStoredPicture();
        DrawReceptiveField(m, drawn[engine - 1]);
    }
    EXPECT_TRUE(drawn[0] == drawn[1]);
    EXPECT_EQ(drawn[0].pixel(250, 250), ColourBlindSafePalette.onField);
    EXPECT_EQ(drawn[0].pixel(356, 250), ColourBlindSafePalette.rim);
}
