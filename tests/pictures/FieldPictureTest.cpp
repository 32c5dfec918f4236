#include "PictureTestSupport.h"

#include "pictures/Pictures.h"
#include "simulation/Literal.h"
#include "simulation/Psth.h"
#include "simulation/ReceptiveField.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace virelon;
using namespace virelon::pictures;
using namespace virelon::test;

namespace {

double Distance(int x, int y) { return std::hypot(250 - x, 250 - y); }

void SetWeight(Model& m, int x, int y, double w) { m.FieldWeight[static_cast<std::size_t>(PixelIndex(x, y))] = w; }

// A field of the given radius: a positive centre and a negative surround, zero outside, with a few
// hand-placed weights that probe the colour rule.
void FillFixtureField(Model& m, double radius)
{
    m.RadiusOfReceptiveField = radius;
    // Every weight of the plane is rewritten, so a model can be refilled with another radius and
    // nothing of the earlier field or its probes stays behind.
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y) {
            // The cosine changes sign at r = 30 * pi / 2, about 47. At r = 90 the weight is 0.3 *
            // cos(3), about -0.297, which is far enough below -0.1 to give full red.
            const double r = Distance(x, y);
            SetWeight(m, x, y, r <= radius ? 0.3 * std::cos(r / 30) : 0.0);
        }
}

// Call this after FillFixtureField, which would overwrite the probes. They sit at most 10 pixels
// from the centre, where the fixture's own weight is at least 0.28 if the radius reaches that far.
// An untouched pixel there would be full green, so black, red or half intensity can only come from
// a probe.
void PlaceProbeWeights(Model& m)
{
    SetWeight(m, 260, 250, 0.05);
    SetWeight(m, 240, 250, -0.05);
    SetWeight(m, 250, 260, NaN);
    SetWeight(m, 250, 240, 1e308);
    SetWeight(m, 245, 245, -Inf);
    SetWeight(m, 255, 255, -0.0);
    SetWeight(m, 255, 245, 0.1);
    SetWeight(m, 245, 255, -0.1);
}

// The start colour shows through wherever drawing skips a pixel. The chosen engine stays set in
// the model after the call.
QImage Drawn(Model& m, int engine, QRgb startColour)
{
    m.GraphicsEngine = engine;
    QImage picture = MakeStoredPicture();
    picture.fill(startColour);
    DrawReceptiveField(m, picture);
    return picture;
}

} // namespace

TEST(StoredPicture, IsBlackRgb32OfTheImageSize)
{
    const QImage picture = MakeStoredPicture();
    EXPECT_EQ(picture.format(), QImage::Format_RGB32);
    EXPECT_EQ(picture.size(), QSize(500, 500));
    EXPECT_EQ(At(picture, 0, 0), kBlack);
    EXPECT_EQ(At(picture, 499, 499), kBlack);
}

TEST(ReceptiveFieldPicture, ColoursRimAndOutsideOnBothAccessPaths)
{
    Model m;
    FillFixtureField(m, 106);
    PlaceProbeWeights(m);
    struct Case {
        int x, y;
        Rgb colour;
    };
    const Case cases[] = {
        {250, 250, kGreen},          // centre, weight 0.3
        {260, 250, {0, 127, 0}},     // 0.05 -> Floor(255 * 0.5)
        {240, 250, {127, 0, 0}},     // -0.05
        {255, 245, kGreen},          // 0.1 is already full intensity
        {245, 255, kRed},
        {250, 260, kBlack},          // NaN counts as 0
        {250, 240, kGreen},          // huge weight clamped
        {245, 245, kRed},            // -inf clamped
        {255, 255, kBlack},          // -0
        {250 + 106, 250, kBlue},     // exactly on the radius
        {250 + 105, 250, kBlue},
        {250 + 107, 250, kBlue},
        {250, 250 - 106, kBlue},
        {250 + 75, 250 + 75, kBlue}, // r = 106.07
        {250 + 108, 250, kBlack},    // outside the field and the rim
        {0, 0, kBlack},
        {499, 499, kBlack},
    };
    for (int engine : {1, 2}) {
        // The start colour (9, 9, 9) matches no expected colour, so even the black cases prove
        // that the pixel was written.
        const QImage picture = Drawn(m, engine, qRgb(9, 9, 9));
        for (const Case& c : cases)
            EXPECT_EQ(At(picture, c.x, c.y), c.colour) << "engine " << engine << " at " << c.x << "," << c.y;
        // Inside the field the surround of this fixture is negative: red.
        EXPECT_EQ(At(picture, 250 + 90, 250), kRed) << "engine " << engine;
    }
}

TEST(ReceptiveFieldPicture, BothAccessPathsGiveIdenticalPictures)
{
    Model m;
    for (double radius : {106.0, 0.0, 2.0, 249.0, NaN}) {
        // A NaN radius would fail every r <= radius comparison and leave the plane at zero, so the
        // weights are built for 50 and the NaN goes into the model afterwards. At radii 0 and 2
        // the probes lie outside the field, and at 249 the rim reaches the last column, 250 + 249
        // = 499.
        FillFixtureField(m, std::isnan(radius) ? 50 : radius);
        m.RadiusOfReceptiveField = radius;
        PlaceProbeWeights(m);
        // Different start contents: every pixel must be overwritten.
        const QImage direct = Drawn(m, 1, qRgb(255, 255, 255));
        const QImage canvas = Drawn(m, 2, qRgb(1, 2, 3));
        EXPECT_TRUE(direct == canvas) << "radius " << radius;
    }
}

// After a field build the picture is drawn from the build's per-distance values, while the planes
// may still hold the field before: both access paths must draw what the per-pixel path draws from
// the literal build's planes, also once the delay order has moved the delays and once the planes
// have been written for their readers.
TEST(ReceptiveFieldPicture, ABuiltFieldDrawsAsThePerPixelPath)
{
    struct Field {
        double DistanceToSoma, Speed, Period, Decay;
    };
    Model m; // one model for all: each build finds the planes of the field before
    for (const Field f : {Field{18, 11, 13, 0.05}, Field{50, 26, 13, 0.05}, Field{0, 11, 13, 0.05},
                          Field{18, 26, 15, 0.05}, Field{18, 11, 13, -2}, Field{18, 11, 13, NaN}}) {
        Model literal;
        for (Model* model : {&m, &literal}) {
            model->DistanceToSoma = f.DistanceToSoma;
            model->Speed = f.Speed;
            model->Period = f.Period;
            model->ExponentialDecay = f.Decay;
            model->RadiusOfReceptiveField = sim::DeriveFieldRadius(*model);
        }
        sim::FillFieldPlanesLiteral(literal);
        const QImage expected = Drawn(literal, 2, qRgb(9, 9, 9));
        sim::FillFieldPlanes(m);
        for (const char* state : {"built", "after the delay order", "with the planes written"}) {
            if (state[0] == 'a')
                sim::OrderByDelay(m);
            if (state[0] == 'w')
                sim::HoldFieldPlanes(m);
            EXPECT_TRUE(Drawn(m, 1, qRgb(255, 255, 255)) == expected)
                << "D " << f.DistanceToSoma << ", speed " << f.Speed << ", decay " << f.Decay << ", " << state;
            EXPECT_TRUE(Drawn(m, 2, qRgb(1, 2, 3)) == expected)
                << "per pixel, D " << f.DistanceToSoma << ", speed " << f.Speed << ", decay " << f.Decay << ", " << state;
        }
    }
}

// The rim takes pixels whose distance from the centre is within 1 of the radius. For radius 0
// these are the centre and its four direct neighbours, while the diagonal ones at 1.41 stay black.
// The centre's weight of 0.3 would give green, so this also shows that the rim wins over the field
// colour.
TEST(ReceptiveFieldPicture, RadiusZeroIsFiveBluePixels)
{
    Model m;
    FillFixtureField(m, 0);
    const QImage picture = Drawn(m, 1, qRgb(0, 0, 0));
    EXPECT_EQ(CountOther(picture, 0, 0, 499, 499, kBlack), 5);
    for (auto [x, y] : {std::pair{250, 250}, {249, 250}, {251, 250}, {250, 249}, {250, 251}})
        EXPECT_EQ(At(picture, x, y), kBlue);
}

TEST(ReceptiveFieldPicture, WrongSizedPictureIsReplacedNotOverrun)
{
    Model m;
    FillFixtureField(m, 106);
    QImage small(10, 10, QImage::Format_RGB888);
    DrawReceptiveField(m, small);
    EXPECT_EQ(small.size(), QSize(500, 500));
    EXPECT_EQ(At(small, 250, 250), kGreen);
}

namespace {

struct LitPixel {
    int x, y;
    Rgb before, after;
};

// Each channel becomes min(255, before + 200): 0 gives 200, 40 gives 240 and 255 stays 255.
const LitPixel kLitPixels[] = {
    {10, 10, kGreen, {200, 255, 200}},
    {11, 10, kBlack, {200, 200, 200}},
    {12, 10, kBlue, {200, 200, 255}},
    {13, 10, kRed, {255, 200, 200}},
    {14, 10, {0, 40, 0}, {200, 240, 200}},
};

} // namespace

TEST(StimulusPicture, LitPixelsBrightenedCappedAndUnlitUnchanged)
{
    for (int engine : {1, 2}) {
        Model m;
        m.GraphicsEngine = engine;
        m.StimulusBrightening = 200;
        QImage picture = MakeStoredPicture();
        picture.fill(QColor(0, 255, 0));
        for (const LitPixel& p : kLitPixels) {
            picture.setPixel(p.x, p.y, qRgb(p.before.red, p.before.green, p.before.blue));
            m.StimulusMask[static_cast<std::size_t>(PixelIndex(p.x, p.y))] = 1.0;
        }
        // The mask is a switch and not a factor: 0.5 adds the full 200. NaN fails the comparison
        // with 0 and so stays unlit, like the negative value.
        m.StimulusMask[static_cast<std::size_t>(PixelIndex(20, 20))] = 0.5;   // any value above 0 lights
        m.StimulusMask[static_cast<std::size_t>(PixelIndex(21, 20))] = -1.0;
        m.StimulusMask[static_cast<std::size_t>(PixelIndex(22, 20))] = NaN;

        BrightenStimulus(m, picture);
        for (const LitPixel& p : kLitPixels)
            EXPECT_EQ(At(picture, p.x, p.y), p.after) << "engine " << engine << " at " << p.x;
        EXPECT_EQ(At(picture, 20, 20), Rgb(200, 255, 200)) << "engine " << engine;
        EXPECT_EQ(At(picture, 21, 20), kGreen) << "engine " << engine;
        EXPECT_EQ(At(picture, 22, 20), kGreen) << "engine " << engine;
        // The lit points are all in rows 10 and 20, so from row 100 down nothing may differ from
        // the green fill.
        EXPECT_EQ(CountOther(picture, 0, 100, 499, 499, kGreen), 0) << "engine " << engine;
    }
}

TEST(StimulusPicture, BothAccessPathsGiveIdenticalPictures)
{
    Model m;
    FillFixtureField(m, 106);
    m.StimulusBrightening = 200;
    // The disc of radius 120 around (250, 220) cuts across the rim: (356, 250) is about 110 away
    // and lit, (250, 356) is 136 away and unlit.
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y)
            m.StimulusMask[static_cast<std::size_t>(PixelIndex(x, y))] = std::hypot(250 - x, 220 - y) <= 120 ? 1.0 : 0.0;
    // A scattered pattern over the picture's edges, its last columns and rows among them.
    for (int x = 0; x < ImageWidth; ++x)
        for (int y = 0; y < ImageHeight; ++y)
            if ((x < 20 || x >= ImageWidth - 20 || y < 20 || y >= ImageHeight - 20) && (x * 7 + y * 3) % 5 == 0)
                m.StimulusMask[static_cast<std::size_t>(PixelIndex(x, y))] = 1.0;
    QImage direct = Drawn(m, 1, 0);
    // Both brightenings start from the same drawn field, copied before either runs, so a
    // difference can only come from BrightenStimulus.
    QImage canvas = direct;
    m.GraphicsEngine = 1;
    BrightenStimulus(m, direct);
    m.GraphicsEngine = 2;
    BrightenStimulus(m, canvas);
    EXPECT_TRUE(direct == canvas);
    EXPECT_EQ(At(direct, 250, 220), Rgb(200, 255, 200));
    EXPECT_EQ(At(direct, 250 + 106, 250), Rgb(200, 200, 255)); // rim under the stimulus
    EXPECT_EQ(At(direct, 250, 250 + 106), kBlue);               // rim outside it
}
