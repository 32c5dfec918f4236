#include "PictureTestSupport.h"

#include "pictures/Pictures.h"
#include "simulation/ReceptiveField.h"
#include "simulation/Stimulus.h"

#include <gtest/gtest.h>

using namespace virelon;
using namespace virelon::pictures;
using namespace virelon::test;

// The default neuron and stimulus through the simulation, drawn on both access paths.
TEST(DefaultNeuronPicture, CentreGreenRimBlueStimulusBrightened)
{
    Model m;
    m.RadiusOfReceptiveField = sim::DeriveFieldRadius(m);
    sim::FillFieldPlanes(m);
    m.GratingBarWidth = m.RadiusOfStimulus * 2;
    sim::FillStimulusMask(m);
    m.StimulusBrightening = 200;
    ASSERT_EQ(m.RadiusOfReceptiveField, 106);

    QImage pictures[2];
    for (int engine : {1, 2}) {
        m.GraphicsEngine = engine;
        QImage& p = pictures[engine - 1];
        p = MakeStoredPicture();
        DrawReceptiveField(m, p);
        EXPECT_EQ(At(p, 250, 250), kGreen);
        EXPECT_EQ(At(p, 356, 250), kBlue);
        EXPECT_EQ(At(p, 250, 144), kBlue);
        EXPECT_EQ(At(p, 360, 250), kBlack);
        BrightenStimulus(m, p);
        // The disc of radius 36 around (250, 220) covers the field centre but not (250, 260).
        EXPECT_EQ(At(p, 250, 250), Rgb(200, 255, 200));
        EXPECT_EQ(At(p, 250, 260), kGreen);
    }
    EXPECT_TRUE(pictures[0] == pictures[1]);
}
