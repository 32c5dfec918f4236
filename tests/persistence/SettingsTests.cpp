/*
 * Checks how a model's values travel to and from disk along two routes: the settings file, read at
 * start and written at close, and the parameter file, saved from texts and loaded on request. The
 * tests work in temporary folders and usually compare the exact bytes of the file, then read it
 * into a model that starts with other values, so that a field nobody assigned shows up. Both
 * routes take the same settings keys, so one file is often passed through both readers. The
 * failure tests also check that an error leaves the previous file, or the model, as it was.
 */
#include "persistence/Settings.h"

#include "model/Errors.h"
#include "persistence/AtomicFile.h"
#include "support/ErrorText.h"
#include "support/FileTestSupport.h"
#include "support/Unprivileged.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <unistd.h>

namespace virelon {
namespace {

using test::ReadFile;
using test::StatOf;
using test::TempFolder;
using test::WriteFile;

// Every value that the settings file carries, NaN equal to NaN.
void ExpectSamePersisted(const Model& a, const Model& b, const std::string& where = "")
{
    // NaN compares unequal to itself, so a plain EXPECT_EQ on the doubles would fail for two
    // models that both hold NaN. The integer fields below have no such value and are compared
    // directly.
    auto same = [](double x, double y) { return x == y || (std::isnan(x) && std::isnan(y)); };
    SCOPED_TRACE(where);
    EXPECT_PRED2(same, a.RadiusOfReceptiveField, b.RadiusOfReceptiveField);
    EXPECT_PRED2(same, a.ExponentialDecay, b.ExponentialDecay);
    EXPECT_PRED2(same, a.DistanceToSoma, b.DistanceToSoma);
    EXPECT_PRED2(same, a.Speed, b.Speed);
    EXPECT_PRED2(same, a.Period, b.Period);
    EXPECT_PRED2(same, a.RadiusOfStimulus, b.RadiusOfStimulus);
    EXPECT_PRED2(same, a.StimulusXOffset, b.StimulusXOffset);
    EXPECT_PRED2(same, a.StimulusYOffset, b.StimulusYOffset);
    EXPECT_PRED2(same, a.RotationOfStimulus, b.RotationOfStimulus);
    EXPECT_PRED2(same, a.SpontaneousActivity, b.SpontaneousActivity);
    EXPECT_PRED2(same, a.TimeScale, b.TimeScale);
    // A new persisted field has to be added here and in Changed(), or the round trips below pass
    // without testing it.
    EXPECT_EQ(a.StimulusType, b.StimulusType);
    EXPECT_EQ(a.InvertedStimulus, b.InvertedStimulus);
    EXPECT_EQ(a.ShownImage, b.ShownImage);
    EXPECT_EQ(a.TurnOffSignalPSTHResponse, b.TurnOffSignalPSTHResponse);
    EXPECT_EQ(a.PSTHbegin, b.PSTHbegin);
    EXPECT_EQ(a.PSTHend, b.PSTHend);
    EXPECT_EQ(a.GraphicsEngine, b.GraphicsEngine);
}

// A model in which every persisted value differs from its default.
Model Changed()
{
    // GraphicsEngine is left at its default on purpose: WriteSettings does not store it, so a
    // changed value would be lost in a round trip and ExpectSamePersisted would fail. The numbers
    // also cover different text forms, for example -250, 0.125 and 1e-6, which is written as 1E-6.
    Model m;
    m.RadiusOfReceptiveField = 120;
    m.ExponentialDecay = 0.125;
    m.DistanceToSoma = 1;
    m.Speed = 12.5;
    m.Period = 7;
    m.RadiusOfStimulus = 60;
    m.StimulusXOffset = -250;
    m.StimulusYOffset = 1e-6;
    m.StimulusType = 2;
    m.RotationOfStimulus = 45;
    m.InvertedStimulus = 1;
    m.ShownImage = 3;
    m.SpontaneousActivity = 12;
    m.TimeScale = 0.5;
    m.TurnOffSignalPSTHResponse = 400;
    m.PSTHbegin = 5;
    m.PSTHend = 200;
    return m;
}

// The model starts with changed values and an engine of 9, so the test passes only if ReadSettings
// assigns defaults for a missing file instead of leaving the fields alone.
TEST(Settings, FirstStartReadsDefaultsAndCreatesNothing)
{
    TempFolder dir;
    Model m = Changed();
    m.GraphicsEngine = 9;
    ReadSettings(m, dir.File("virelon.ini"));
    ExpectSamePersisted(m, Model());
    EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST(Settings, FirstCloseWritesOnlyWhatDiffersFromStartupDefaults)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    Model m;
    ReadSettings(m, path);
    // As the builds leave it: the field radius found equals its default, the PSTH sets its switch-off.
    m.RadiusOfReceptiveField = 106;
    m.TurnOffSignalPSTHResponse = 341;
    WriteSettings(m, path);
    // The comparison of the whole file shows that 106 was not written, as it equals the default,
    // and that no header appears for a section without keys.
    EXPECT_EQ(ReadFile(path), "[CircularStimulusExperiment]\nturn_off_signal_PSTH_response=341\n");

    Model restarted;
    ReadSettings(restarted, path);
    ExpectSamePersisted(restarted, m);
}

// With nothing to store, WriteSettings must finish before it creates a file, temporary or not.
TEST(Settings, CloseWithAllDefaultsCreatesNoFile)
{
    TempFolder dir;
    WriteSettings(Model(), dir.File("virelon.ini"));
    EXPECT_EQ(dir.EntryCount(), 0u);
}

TEST(Settings, CloseWritesKeysInOrderUnderTheirSections)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    Model m = Changed();
    // At 1 the image equals its default, so the expected text has no [VirelonDemo] section. The
    // second write below sets 4 and makes the section appear.
    m.ShownImage = 1;
    WriteSettings(m, path);
    // Sections are separated by one empty line, and the last one ends without it. Within
    // [ReceptiveField], DistanceToSoma comes before ExponentialDecay, the reverse of the order in
    // a parameter file.
    EXPECT_EQ(ReadFile(path),
              "[ReceptiveField]\nRadiusOfReceptiveField=120\nDistanceToSoma=1\nExponentialDecay=0.125\n"
              "Parameter1=12.5\nParameter2=7\n\n"
              "[Stimulus]\nRadiusOfStimulus=60\nStimulusXOffset=-250\nStimulusYOffset=1E-6\nStimulusType=2\n"
              "StimulusRotationAngle=45\nInvertedStimulus=1\n\n"
              "[PSTH]\nSpontaneousActivity=12\nTimeScale=0.5\n\n"
              "[CircularStimulusExperiment]\nturn_off_signal_PSTH_response=400\n"
              "begin_PSTH_circular_stimulus_of_variable_radius_experiment=5\n"
              "end_PSTH_circular_stimulus_of_variable_radius_experiment=200\n");

    // This write meets an existing file, in which only the image has changed, so the new section
    // goes to the end after an empty line.
    m.ShownImage = 4;
    WriteSettings(m, path);
    const std::string tail = "\nend_PSTH_circular_stimulus_of_variable_radius_experiment=200\n\n[VirelonDemo]\nActivePage=4\n";
    const std::string text = ReadFile(path);
    // The min keeps the start position from wrapping below zero when the text is shorter than the
    // tail. The comparison then fails with a readable message instead of substr throwing.
    EXPECT_EQ(text.substr(text.size() - std::min(text.size(), tail.size())), tail);
}

// All sessions share one file, so each starts from what the earlier ones left. A value set back to
// its default must replace the key already stored, because leaving it out would bring the old
// value back at the next start. The last session does this for the whole model.
TEST(Settings, EveryCloseIsRestoredByTheNextStart)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    // A run of sessions, each changing values, some back to their defaults.
    std::vector<std::function<void(Model&)>> sessions = {
        [](Model& m) { m.DistanceToSoma = 1; },
        [](Model& m) { m.DistanceToSoma = 2; m.ShownImage = 3; m.TimeScale = 1.0; },
        [](Model& m) { m = Changed(); },
        [](Model& m) { m.DistanceToSoma = 18; m.ShownImage = 1; m.StimulusType = 1; m.PSTHend = 30; },
        [](Model& m) { m.ExponentialDecay = 0.1 + 0.2; m.ShownImage = 0; m.PSTHbegin = -5; },
        [](Model& m) { m = Model(); },
    };
    // The index matters: 4 is the session that sets 0.1 + 0.2, so inserting a session before it
    // means changing the condition below.
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        Model m;
        ReadSettings(m, path);
        sessions[i](m);
        WriteSettings(m, path);
        Model next;
        ReadSettings(next, path);
        if (i == 4) // 0.30000000000000004 is stored with 15 significant digits
            m.ExponentialDecay = 0.3;
        ExpectSamePersisted(next, m, "session " + std::to_string(i));
    }
}

TEST(Settings, DistanceToSomaOfOneSurvivesRestart)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    Model m;
    m.DistanceToSoma = 1;
    WriteSettings(m, path);
    Model next;
    ReadSettings(next, path);
    EXPECT_EQ(next.DistanceToSoma, 1);
}

TEST(Settings, SecondCloseWithoutChangesRewritesNothing)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    WriteFile(path, "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n[ReceptiveField]\nDistanceToSoma=12\n");
    Model m = Changed();
    // A value that is not finite never reaches the file: the key keeps what it held, or stays out.
    m.DistanceToSoma = std::numeric_limits<double>::quiet_NaN();
    // Parameter1 and Parameter2 are not in the file yet, so for these two the rule means that the
    // keys stay out, while DistanceToSoma keeps its 12.
    m.Speed = std::numeric_limits<double>::infinity();
    m.Period = -std::numeric_limits<double>::infinity();
    WriteSettings(m, path);
    const std::string first = ReadFile(path);
    EXPECT_NE(first.find("DistanceToSoma=12\n"), std::string::npos) << first;
    for (const char* key : {"Parameter1=", "Parameter2=", "Nan", "Inf"})
        EXPECT_EQ(first.find(key), std::string::npos) << key << " in " << first;
    // The inode would change if the file were replaced by a new one, and the modification time if
    // it were written in place. Comparing both, down to nanoseconds, catches a rewrite even when
    // the bytes are the same.
    const struct stat before = StatOf(path);

    WriteSettings(m, path);
    const struct stat after = StatOf(path);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
    EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
    EXPECT_EQ(ReadFile(path), first);

    // The next start takes what the file held, or the defaults.
    Model next;
    // Speed was infinite when the file was written, so its key is missing and the default applies.
    ReadSettings(next, path);
    EXPECT_EQ(next.DistanceToSoma, 12);
    EXPECT_EQ(next.Speed, DefaultSpeed);
}

TEST(Settings, GraphicsEngineIsReadAndSurvivesEveryWrite)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    WriteFile(path, "; my machine\n[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n[Other]\nkeep=me\n");
    // Each session puts 7 in the model, and the next one must still read 2 from the file. The
    // speeds 20, 21 and 22 force a real write each time, so the last one leaves Parameter1=22.
    for (int session = 0; session < 3; ++session) {
        Model m;
        ReadSettings(m, path);
        EXPECT_EQ(m.GraphicsEngine, 2);
        m.GraphicsEngine = 7; // never written back
        m.Speed = 20 + session;
        WriteSettings(m, path);
    }
    const std::string text = ReadFile(path);
    // Searching backwards from position 0 can match only at the start, so this checks a prefix:
    // the comment, the foreign section and the engine key stay byte for byte, followed by the
    // empty line before the first added section.
    EXPECT_EQ(text.rfind("; my machine\n[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n[Other]\nkeep=me\n\n", 0), 0u)
        << text;
    EXPECT_NE(text.find("Parameter1=22\n"), std::string::npos);
}

// One input file with the result of reading it and the result of writing it back. The expected
// model is given as changes to the defaults, so an empty function means that nothing in the file
// was accepted.
struct MalformedCase {
    const char* name;
    std::string content;
    std::function<void(Model&)> expected; // applied to the defaults
    std::string afterClose;               // the file once a close has changed Parameter2 to 9
};

TEST(Settings, MalformedFilesGiveDefaultsOrTheirValues)
{
    const std::string bigLine = std::string(10 * 1024 * 1024, 'x') + "\n";
    std::string binary;
    // The step 37 is odd, so 256 steps pass through all byte values, and 2048 bytes hold each of
    // them eight times, zero and line ends included. The data is the same in every run. The last
    // byte is 230, which is why the junk has no line end of its own.
    for (int i = 0; i < 2048; ++i)
        binary += static_cast<char>((i * 37 + 11) % 256);
    // Files without the key get its section at the end, after an empty line.
    const std::string added = "\n[ReceptiveField]\nParameter2=9\n";
    // Both numbers are well formed but exceed the largest double, about 1.8e308, so they count as
    // unreadable and give defaults, not infinity.
    const std::string beyondRange = "[PSTH]\nTimeScale=1e400\nSpontaneousActivity=-1e999\n";
    const std::string hugeButFinite = "[Stimulus]\nRadiusOfStimulus=1e308\nStimulusXOffset=-1.7976931348623157e308\n";
    // 99999999999 and -2147483649 do not fit a 32-bit int, and 1.0 and 2e0 are not written as
    // integers, so these four give defaults. The two limits themselves are accepted. The case
    // below writes the lower one as -2147483647 - 1, because the literal 2147483648 is already too
    // large for an int.
    const std::string integers = "[Stimulus]\nStimulusType=99999999999\nInvertedStimulus=1.0\n[VirelonDemo]\nActivePage=2e0\n"
                                 "[CircularStimulusExperiment]\nturn_off_signal_PSTH_response=-2147483649\n"
                                 "begin_PSTH_circular_stimulus_of_variable_radius_experiment=2147483647\n"
                                 "end_PSTH_circular_stimulus_of_variable_radius_experiment=-2147483648\n";
    // Reading checks only that the text is a number of the right type. Whether it makes sense for
    // the model, such as a time scale of -3, is not decided here.
    const std::string notValidated = "[VirelonDemo]\nActivePage=7\n[Stimulus]\nStimulusType=-1\n[PSTH]\nTimeScale=-3\n";
    // The valid key stands between two very long lines, so the reader must get past the first to
    // find it, and the writer must copy both unchanged.
    const std::string bigLines = "[PSTH]\n" + bigLine + "TimeScale=0.7\n" + bigLine;
    const std::string junk = binary + "\n[PSTH]\nTimeScale=0.7\n" + binary;
    // The closing texts show where Parameter2=9 goes: in place of an existing value, else at the
    // end of its section, else in a new section at the end of the file. In the duplicate case both
    // spellings of the section are read, so Parameter1=3 counts, but the new key goes into the
    // first one. Added lines follow the file's own line ends.
    const MalformedCase cases[] = {
        {"nan and infinities", "[ReceptiveField]\nDistanceToSoma=NaN\nParameter1=inf\nParameter2=-Infinity\n",
         [](Model&) {}, "[ReceptiveField]\nDistanceToSoma=NaN\nParameter1=inf\nParameter2=9\n"},
        {"beyond the double range", beyondRange, [](Model&) {}, beyondRange + added},
        {"huge but finite", hugeButFinite,
         [](Model& m) { m.RadiusOfStimulus = 1e308; m.StimulusXOffset = -1.7976931348623157e308; },
         hugeButFinite + added},
        {"integers out of range or not integers", integers,
         [](Model& m) { m.PSTHbegin = 2147483647; m.PSTHend = -2147483647 - 1; }, integers + added},
        {"values not validated here", notValidated,
         [](Model& m) { m.ShownImage = 7; m.StimulusType = -1; m.TimeScale = -3; }, notValidated + added},
        {"comma, empty and text", "[ReceptiveField]\nDistanceToSoma=1,5\nParameter1=\nParameter2=fast\n",
         [](Model&) {}, "[ReceptiveField]\nDistanceToSoma=1,5\nParameter1=\nParameter2=9\n"},
        {"duplicate keys: first counts", "[ReceptiveField]\nDistanceToSoma=5\nDistanceToSoma=7\n[receptivefield]\nParameter1=3\n",
         [](Model& m) { m.DistanceToSoma = 5; m.Speed = 3; },
         "[ReceptiveField]\nDistanceToSoma=5\nDistanceToSoma=7\nParameter2=9\n[receptivefield]\nParameter1=3\n"},
        {"10 MB line", bigLines, [](Model& m) { m.TimeScale = 0.7; }, bigLines + added},
        // The junk ends without a line end; the file gets one before the new section.
        {"binary junk", junk, [](Model& m) { m.TimeScale = 0.7; }, junk + "\n" + added},
        {"missing final newline", "[ReceptiveField]\nDistanceToSoma=4", [](Model& m) { m.DistanceToSoma = 4; },
         "[ReceptiveField]\nDistanceToSoma=4\nParameter2=9\n"},
        {"CR LF", "[ReceptiveField]\r\nDistanceToSoma=4\r\n[LinuxGraphicsEngine]\r\nlinux_graphics_engine=2\r\n",
         [](Model& m) { m.DistanceToSoma = 4; m.GraphicsEngine = 2; },
         "[ReceptiveField]\r\nDistanceToSoma=4\r\nParameter2=9\r\n[LinuxGraphicsEngine]\r\nlinux_graphics_engine=2\r\n"},
    };
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    for (const MalformedCase& c : cases) {
        WriteFile(path, c.content);
        Model expected;
        c.expected(expected);
        Model m = Changed();
        ReadSettings(m, path);
        ExpectSamePersisted(m, expected, c.name);
        // The same file must give the same values when loaded as a parameter file, junk included.
        Model loaded = Changed();
        LoadParameterFile(loaded, path);
        // LoadParameterFile leaves the engine alone, while ReadSettings took 2 from the CR LF
        // case, so the field is set equal before the comparison.
        loaded.GraphicsEngine = expected.GraphicsEngine;
        ExpectSamePersisted(loaded, expected, std::string(c.name) + " (loaded)");

        // A close changes only the changed key, keeps the junk, and the next start agrees.
        m.Period = 9;
        WriteSettings(m, path);
        EXPECT_TRUE(ReadFile(path) == c.afterClose) << c.name; // not EXPECT_EQ: 20 MB would be printed
        Model next;
        ReadSettings(next, path);
        ExpectSamePersisted(next, m, std::string(c.name) + " (restart)");
    }
}

TEST(Settings, WriteFailuresThrowAndKeepThePreviousFile)
{
    TempFolder dir;
    Model m = Changed();
    // The folder is missing, so the file cannot be created, and the error names the full path with
    // the system's reason.
    const std::string missing = dir.File("no-such-folder/virelon.ini");
    try {
        WriteSettings(m, missing);
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + missing + "\": No such file or directory");
    }

    try {
        // This Linux device can be opened, but writes to it fail for lack of space, so the error
        // comes from the write and not from the opening.
        WriteSettings(m, "/dev/full");
        FAIL() << "no error";
    } catch (const VirelonError& e) {
        EXPECT_EQ(std::string(e.what()), "Disk Full");
    }

    const std::string path = dir.File("virelon.ini");
    const std::string previous = "[ReceptiveField]\nDistanceToSoma=3\n";
    WriteFile(path, previous);
    {
        // The previous text has 34 bytes, so the limit is 44. The changed model needs far more,
        // and the write breaks off partway, when a writer working directly on the file would
        // already have damaged it.
        test::FileSizeLimit limit(previous.size() + 10);
        EXPECT_EQ(test::ErrorText([&] { WriteSettings(m, path); }), "File too large");
    }
    EXPECT_EQ(ReadFile(path), previous);
    EXPECT_EQ(dir.EntryCount(), 1u) << "no temporary file left behind";

}

// The texts are as a user might type them. 36.50 and 0.000001 are not in the form the file uses,
// so a save has to parse and format them again, to 36.5 and 1E-6, instead of copying them.
ParameterTexts GratingTexts()
{
    ParameterTexts t;
    t.RadiusOfReceptiveField = "98";
    t.ExponentialDecay = "0.075";
    t.DistanceToSoma = "1";
    t.Speed = "14";
    t.Period = "9.5";
    t.CircularStimulus = false;
    t.GratingStimulus = true;
    t.RadiusOfStimulus = "36.50";
    t.StimulusXOffset = "-12";
    t.StimulusYOffset = "0.000001";
    t.RotationOfStimulus = "135";
    t.InvertedStimulus = true;
    t.SpontaneousActivity = "0";
    t.TimeScale = "0.25";
    return t;
}

TEST(ParameterFile, SaveWritesEveryParameterInOrder)
{
    TempFolder dir;
    const std::string path = dir.File("run.txt");
    SaveParameterFile(path, GratingTexts());
    // Unlike the settings file, this one stores the stimulus type as two flags and the angle as
    // RotationOfStimulus.
    EXPECT_EQ(ReadFile(path),
              "[ReceptiveField]\nRadiusOfReceptiveField=98\nExponentialDecay=0.075\nDistanceToSoma=1\n"
              "Parameter1=14\nParameter2=9.5\n\n"
              "[Stimulus]\nCircularStimulus=0\nGratingStimulus=1\nRadiusOfStimulus=36.5\nStimulusXOffset=-12\n"
              "StimulusYOffset=1E-6\nRotationOfStimulus=135\nInvertedStimulus=1\n\n"
              "[PSTH]\nSpontaneousActivity=0\nTimeScale=0.25\n");
}

TEST(ParameterFile, SaveThenLoadRestoresEveryNeuronParameter)
{
    TempFolder dir;
    ParameterTexts circular = GratingTexts();
    circular.CircularStimulus = true;
    circular.GratingStimulus = false;
    circular.InvertedStimulus = false;
    circular.RotationOfStimulus = "0";
    for (const ParameterTexts& t : {GratingTexts(), circular}) {
        const std::string path = dir.File("run.txt");
        // SaveParameterFile merges into an existing file, so without this the second round would
        // start from the content of the first.
        std::filesystem::remove(path);
        SaveParameterFile(path, t);
        Model m = Changed();
        m.GraphicsEngine = 2;
        LoadParameterFile(m, path);
        EXPECT_EQ(m.RadiusOfReceptiveField, 98);
        EXPECT_EQ(m.ExponentialDecay, 0.075);
        EXPECT_EQ(m.DistanceToSoma, 1);
        EXPECT_EQ(m.Speed, 14);
        EXPECT_EQ(m.Period, 9.5);
        // The two flags become one number on loading: grating gives 2, circular gives 1.
        EXPECT_EQ(m.StimulusType, t.GratingStimulus ? 2 : 1);
        EXPECT_EQ(m.RadiusOfStimulus, 36.5);
        EXPECT_EQ(m.StimulusXOffset, -12);
        EXPECT_EQ(m.StimulusYOffset, 1e-6);
        EXPECT_EQ(m.RotationOfStimulus, t.GratingStimulus ? 135 : 0);
        EXPECT_EQ(m.InvertedStimulus, t.InvertedStimulus ? 1 : 0);
        EXPECT_EQ(m.SpontaneousActivity, 0);
        EXPECT_EQ(m.TimeScale, 0.25);
        // Not in a parameter file: start-up defaults. The drawing path is not a parameter.
        EXPECT_EQ(m.ShownImage, DefaultShownImage);
        EXPECT_EQ(m.TurnOffSignalPSTHResponse, DefaultTurnOffSignalPSTHResponse);
        EXPECT_EQ(m.PSTHbegin, DefaultPSTHbegin);
        EXPECT_EQ(m.PSTHend, DefaultPSTHend);
        EXPECT_EQ(m.GraphicsEngine, 2);
    }
}

// A file may hold both spellings of a value. Here GratingStimulus=1 alone would give 2 and
// RotationOfStimulus=20 would give 20, but StimulusType=1 and StimulusRotationAngle=10 win.
TEST(ParameterFile, SettingsKeysTakePrecedenceOverParameterKeys)
{
    TempFolder dir;
    const std::string path = dir.File("mixed.txt");
    WriteFile(path, "[Stimulus]\nStimulusType=1\nGratingStimulus=1\nStimulusRotationAngle=10\nRotationOfStimulus=20\n");
    Model m;
    LoadParameterFile(m, path);
    EXPECT_EQ(m.StimulusType, 1);
    EXPECT_EQ(m.RotationOfStimulus, 10);

    WriteFile(path, "[Stimulus]\nCircularStimulus=1\nGratingStimulus=0\n");
    // Starting from 2 shows that the 1 comes from the flag in the file and not from the earlier
    // load.
    m.StimulusType = 2;
    LoadParameterFile(m, path);
    EXPECT_EQ(m.StimulusType, 1);

    WriteFile(path, "[Stimulus]\nCircularStimulus=0\nGratingStimulus=0\n");
    // With both flags at 0 no type is chosen, and the result is the default, not the 2 the model
    // held.
    m.StimulusType = 2;
    LoadParameterFile(m, path);
    EXPECT_EQ(m.StimulusType, DefaultStimulusType);
}

TEST(ParameterFile, SaveKeepsOtherContentOfAnExistingFile)
{
    TempFolder dir;
    const std::string path = dir.File("run.txt");
    WriteFile(path, "; notes\r\n[ReceptiveField]\r\nDistanceToSoma=40\r\nComment=mine\r\n[CircularStimulusExperiment]\r\n"
                    "turn_off_signal_PSTH_response=300\r\n");
    SaveParameterFile(path, GratingTexts());
    const std::string text = ReadFile(path);
    // DistanceToSoma is replaced where it stood, ahead of the user's own key, and the keys that
    // were missing follow at the end of the section. All of them take the CR LF of the file.
    EXPECT_EQ(text.rfind("; notes\r\n[ReceptiveField]\r\nDistanceToSoma=1\r\nComment=mine\r\nRadiusOfReceptiveField=98\r\n", 0),
              0u)
        << text;
    EXPECT_NE(text.find("[CircularStimulusExperiment]\r\nturn_off_signal_PSTH_response=300\r\n"), std::string::npos);
    Model m;
    LoadParameterFile(m, path);
    // A parameter file can also carry keys that only the settings file normally has, and loading
    // takes them.
    EXPECT_EQ(m.TurnOffSignalPSTHResponse, 300);
}

TEST(ParameterFile, BadTextStopsAtItsKeyAfterSavingThoseBefore)
{
    TempFolder dir;
    const std::string path = dir.File("run.txt");
    ParameterTexts t = GratingTexts();
    // The comma makes the text no number. RadiusOfStimulus, the text before it, is still stored,
    // while StimulusYOffset and all later keys are missing.
    t.StimulusXOffset = "1,5";
    try {
        SaveParameterFile(path, t);
        FAIL() << "no error";
    } catch (const VirelonError& e) {
        EXPECT_EQ(std::string(e.what()), "\"1,5\" is an invalid float");
    }
    EXPECT_EQ(ReadFile(path),
              "[ReceptiveField]\nRadiusOfReceptiveField=98\nExponentialDecay=0.075\nDistanceToSoma=1\n"
              "Parameter1=14\nParameter2=9.5\n\n"
              "[Stimulus]\nCircularStimulus=0\nGratingStimulus=1\nRadiusOfStimulus=36.5\n");

    // A bad first text writes nothing, so no file appears.
    const std::string untouched = dir.File("new.txt");
    // The bad offset is still in place, but the texts are handled in order, so the error names the
    // empty first one.
    t.RadiusOfReceptiveField = "";
    EXPECT_EQ(test::ErrorText([&] { SaveParameterFile(untouched, t); }), "\"\" is an invalid float");
    EXPECT_FALSE(std::filesystem::exists(untouched));
}

TEST(ParameterFile, SaveToMissingFolderThrows)
{
    TempFolder dir;
    const std::string path = dir.File("gone/run.txt");
    try {
        SaveParameterFile(path, GratingTexts());
        FAIL() << "no error";
    } catch (const FileWriteError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + path + "\": No such file or directory");
    }
}

TEST(ParameterFile, LoadingACopyOfTheSettingsRestoresEverything)
{
    TempFolder dir;
    const std::string settings = dir.File("virelon.ini");
    const std::string copy = dir.File("copy.txt");
    Model saved = Changed();
    WriteSettings(saved, settings);
    std::filesystem::copy_file(settings, copy);
    Model m;
    // Loading does not set the engine, so it is made equal beforehand to keep the comparison about
    // the file.
    m.GraphicsEngine = saved.GraphicsEngine;
    LoadParameterFile(m, copy);
    ExpectSamePersisted(m, saved);
    EXPECT_EQ(ReadFile(copy), ReadFile(settings)) << "loading does not write";
}

TEST(ParameterFile, AFileWithoutParametersOrThatCannotBeReadIsRefusedAndChangesNothing)
{
    TempFolder dir;
    struct Case {
        const char* name;
        std::string text; // written to the file; nullptr-like "absent" cases below
        // The message contains the path in the temporary folder, which is known only when the case
        // runs, so the case holds a function instead of a text.
        std::function<std::string(const std::string&)> error;
    };
    auto notParameters = [](const std::string& p) { return "\"" + p + "\" holds no neuron parameters; nothing was loaded."; };
    // The engine key alone does not count as a parameter, and neither does TimeScale under a
    // section that is not its own.
    const Case cases[] = {
        {"letter.txt", "Dear reader,\nthis is no parameter file.\n", notParameters},
        {"psth.txt", "0, 30\r\n1, 30\r\n2, 31.5\r\n", notParameters},
        {"engine.txt", "[LinuxGraphicsEngine]\nlinux_graphics_engine=2\n", notParameters},
        {"elsewhere.txt", "[Other]\nTimeScale=0.5\n", notParameters},
        {"empty.txt", "", notParameters},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File(c.name);
        WriteFile(path, c.text);
        Model m = Changed();
        try {
            LoadParameterFile(m, path);
            ADD_FAILURE() << c.name << " was loaded";
        } catch (const VirelonError& e) {
            EXPECT_EQ(std::string(e.what()), c.error(path)) << c.name;
        }
        // A load that reset the model before it checked the file would leave defaults here, so the
        // file must be judged first.
        ExpectSamePersisted(m, Changed(), c.name);
    }

    // Files that are not there or cannot be read.
    std::filesystem::create_symlink("/proc/self/mem", dir.File("unreadable.txt"));
    // The link leads to the memory of the process, which opens normally but fails when read at
    // address 0. This gives a read error even for root, whom file permissions would not stop.
    const std::pair<std::string, const char*> unreadable[] = {
        {dir.File("absent.txt"), "No such file or directory"},
        {dir.File("unreadable.txt"), "Input/output error"},
    };
    for (const auto& [path, reason] : unreadable) {
        Model m = Changed();
        try {
            LoadParameterFile(m, path);
            ADD_FAILURE() << path << " was loaded";
        } catch (const VirelonError& e) {
            EXPECT_EQ(std::string(e.what()), "Unable to read file \"" + path + "\": " + reason);
        }
        ExpectSamePersisted(m, Changed(), path);
    }
    // A failed load must not create the file it was looking for.
    EXPECT_FALSE(std::filesystem::exists(dir.File("absent.txt")));

    // One key of the program in one of its sections is enough.
    WriteFile(dir.File("one.txt"), "[psth]\ntimescale=0.5\n");
    // The section and key are in lower case, so this also shows that names match without regard to
    // case. Parameters that are not in the file take their defaults.
    Model m = Changed();
    LoadParameterFile(m, dir.File("one.txt"));
    EXPECT_EQ(m.TimeScale, 0.5);
    EXPECT_EQ(m.Speed, DefaultSpeed);
}

TEST(Settings, AnUnreadableFileGivesDefaultsAndIsLeftAsItIs)
{
    TempFolder dir;
    const std::string path = dir.File("virelon.ini");
    const std::string text = "; my notes\n[Mine]\nkeep=this\n[PSTH]\nTimeScale=0.5\n";
    WriteFile(path, text);
    test::GiveToUnprivileged(dir.Path());
    ::chmod(path.c_str(), 0);
    // Root can read a file with mode 0, so the attempt runs as an unprivileged user. What happened
    // is collected in one string, which the test checks afterwards.
    const test::ChildRun run = test::RunUnprivileged([&] {
        Model m;
        // The 7 must give way to the default of 0.3, which to_string prints with six decimals as
        // 0.300000.
        m.TimeScale = 7;
        const SettingsRead read = ReadSettings(m, path);
        std::string out = (read.Readable ? "readable " : "unreadable ") + read.Reason + " " + std::to_string(m.TimeScale);
        m.Speed = 2;
        try {
            // The write has to fail too. Treating the unreadable file as an empty one would
            // replace the user's notes with a file that holds only the new speed.
            WriteSettings(m, path);
        } catch (const VirelonError& e) {
            out += std::string(" | ") + e.what();
        }
        return out;
    });
    ::chmod(path.c_str(), 0600);
    SKIP_UNLESS_RAN(run);
    EXPECT_EQ(run.Result, "unreadable Permission denied 0.300000 | Unable to create file \"" + path + "\": Permission denied");
    EXPECT_EQ(ReadFile(path), text);
}

} // namespace
} // namespace virelon
