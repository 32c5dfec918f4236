// The sweep's set-up, seen in what the sweep records, from a state unlike the one it leaves: an
// off-centre stimulus of another size, a range whose ends are reversed, and results of an earlier
// sweep still in place.

#include "batch/WindowStandIn.h"
#include "model/Errors.h"

#include "support/FileTestSupport.h"
#include "support/ParameterFiles.h"
#include "support/SweepMeans.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

class SweepSetUp : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string tmpl = (fs::temp_directory_path() / "virelon-sweep-XXXXXX").string();
        ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
        folder = tmpl;
    }
    void TearDown() override { fs::remove_all(folder); }

    // A small field (radius 13 or so), the stimulus off the centre and of another size.
    std::string File(const std::string& name, std::map<std::string, std::string> values)
    {
        values.insert({{"Parameter1", "2"}, {"Parameter2", "3"}, {"StimulusXOffset", "-20"},
                       {"StimulusYOffset", "45"}, {"RadiusOfStimulus", "52.5"}});
        const std::string path = (folder / name).string();
        WriteFile(path, ParameterFileText(values));
        return path;
    }

    void ExpectResults(const Model& m, const std::vector<double>& expected)
    {
        for (int r = 0; r < ExperimentPointCount; ++r)
            if (std::memcmp(&m.ExperimentResults[r], &expected[r], sizeof(double)) != 0) {
                ADD_FAILURE() << "radius " << r << ": " << m.ExperimentResults[r] << " instead of " << expected[r];
                return;
            }
    }

    fs::path folder;
};

TEST_F(SweepSetUp, ExchangesTheRangeCentresTheStimulusAndGrowsItFromTheSmallestRadius)
{
    auto window = std::make_unique<WindowStandIn>();
    window->Load(File("disc.txt", {}), 40, 10);
    const Model& m = window->model();
    const int radii = static_cast<int>(m.RadiusOfReceptiveField);
    ASSERT_GE(radii, 5);
    ASSERT_LE(radii, 30);
    ASSERT_GE(m.TurnOffSignalPSTHResponse, 40);
    ASSERT_EQ(window->bars().Position(Param::PSTHbegin), 40);
    ASSERT_EQ(window->bars().Position(Param::PSTHend), 10);
    ASSERT_EQ(window->bars().Position(Param::RadiusOfStimulus), 52);
    const std::vector<double> expected = IndependentMeans(m, radii, 10, 40);

    EXPECT_EQ(window->RunSweep(), 0);
    EXPECT_EQ(m.PSTHbegin, 10);
    EXPECT_EQ(m.PSTHend, 40);
    EXPECT_EQ(window->bars().Position(Param::PSTHbegin), 10);
    EXPECT_EQ(window->bars().Position(Param::PSTHend), 40);
    EXPECT_EQ(m.ExperimentFirstRadius, 0);
    EXPECT_EQ(m.ExperimentRadiiComputed, radii);
    ExpectResults(m, expected);
    EXPECT_EQ(m.RadiusOfStimulus, radii);
    EXPECT_EQ(window->bars().Position(Param::RadiusOfStimulus), radii);
    EXPECT_TRUE(m.PSTHNormalMode);

    // A grating after it starts at radius 1; the disc's result for radius 0 does not stay.
    ASSERT_NE(m.ExperimentResults[0], 0);
    window->Load(File("grating.txt", {{"CircularStimulus", "0"}, {"GratingStimulus", "1"}, {"RotationOfStimulus", "30"}}),
                 10, 40);
    const std::vector<double> grating = IndependentMeans(m, radii, 10, 40, 1);
    EXPECT_EQ(window->RunSweep(), 0);
    EXPECT_EQ(m.ExperimentFirstRadius, 1);
    EXPECT_EQ(m.ExperimentRadiiComputed, radii - 1);
    ExpectResults(m, grating);
}

TEST_F(SweepSetUp, EqualEndsAreNotExchangedAndRecordNothing)
{
    auto window = std::make_unique<WindowStandIn>();
    window->Load(File("disc.txt", {}), 12, 12);
    const Model& m = window->model();
    EXPECT_THROW(window->RunSweep(), VirelonError);
    EXPECT_EQ(m.PSTHbegin, 12);
    EXPECT_EQ(m.PSTHend, 12);
    EXPECT_EQ(m.ExperimentRadiiComputed, 0);
    EXPECT_TRUE(m.PSTHNormalMode);
}

} // namespace
} // namespace virelon::test
