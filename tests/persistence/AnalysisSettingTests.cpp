// The experiment's "Show analysis" box in the settings file: a section of its own, written only
// when the box differs from the file, so that with the box never checked the file stays as it was.

#include "persistence/Settings.h"

#include "model/Errors.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace virelon {
namespace {

using test::ReadFile;
using test::TempFolder;
using test::WriteFile;

const std::string Written = "; hand notes\r\n[VirelonDemo]\r\nActivePage=4\r\n\r\n[Unknown]\r\nkept=yes\r\n";

struct Case {
    const char* name;
    std::string before;
    int showAnalysis;
    std::string after;
};

TEST(AnalysisSetting, WrittenInItsOwnSectionOnlyWhenItDiffersFromTheFile)
{
    const Case cases[] = {
        {"unchecked, never stored: the file as it was", Written, 0, Written},
        {"checked: a new section at the end", Written, 1, Written + "\r\n[Analysis]\r\nShowAnalysis=1\r\n"},
        {"unchecked again: the key is updated in place", Written + "\r\n[Analysis]\r\nShowAnalysis=1\r\n", 0,
         Written + "\r\n[Analysis]\r\nShowAnalysis=0\r\n"},
        {"checked as stored: untouched", "[Analysis]\nShowAnalysis=1\n[PSTH]\nTimeScale=0.3\n", 1,
         "[Analysis]\nShowAnalysis=1\n[PSTH]\nTimeScale=0.3\n"},
        {"no file, unchecked: still no file", "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        const std::string path = folder.File("virelon.ini");
        if (!c.before.empty())
            WriteFile(path, c.before);
        auto m = std::make_unique<Model>();
        ReadSettings(*m, path);
        m->ShowAnalysis = c.showAnalysis;
        WriteSettings(*m, path);
        EXPECT_EQ(ReadFile(path), c.after);
    }
}

TEST(AnalysisSetting, ReadFromTheSettingsFileButNotFromParameterFiles)
{
    TempFolder folder;
    const std::string path = folder.File("virelon.ini");
    auto m = std::make_unique<Model>();
    for (const auto& [text, expected] : {std::pair<const char*, int>{"[Analysis]\nShowAnalysis=1\n", 1},
                                         {"[Analysis]\nShowAnalysis=yes\n", 0},
                                         {"[analysis]\nshowanalysis=0\n", 0},
                                         {"[PSTH]\nShowAnalysis=1\n", 0}}) {
        SCOPED_TRACE(text);
        WriteFile(path, text);
        m->ShowAnalysis = 7;
        ReadSettings(*m, path);
        EXPECT_EQ(m->ShowAnalysis, expected);
    }

    // A parameter file is about the neuron: its [Analysis] neither counts as a parameter nor
    // switches the display.
    const std::string params = folder.File("params.txt");
    WriteFile(params, "[Analysis]\nShowAnalysis=1\n");
    m->ShowAnalysis = 0;
    EXPECT_THROW(LoadParameterFile(*m, params), VirelonError);
    WriteFile(params, "[PSTH]\nTimeScale=0.5\n[Analysis]\nShowAnalysis=1\n");
    LoadParameterFile(*m, params);
    EXPECT_EQ(m->ShowAnalysis, 0);
}

} // namespace
} // namespace virelon
