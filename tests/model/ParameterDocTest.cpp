// docs/parameters.md is the parameter table as this test renders it, so the documentation cannot
// go stale: when the table changes, the test fails and leaves the new text beside itself.

#include "model/NumberText.h"
#include "model/ParameterRanges.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace virelon {
namespace {

// Escapes "|", which would otherwise end the table cell early and shift the columns after it.
std::string Cell(const std::string& text)
{
    std::string escaped;
    for (char c : text)
        escaped += c == '|' ? std::string("\\|") : std::string(1, c);
    return escaped;
}

std::string Code(const char* name) { return std::string("`") + name + "`"; }

std::string FileKey(const ParameterRange& p)
{
    // A null ParameterFileKey marks a value that parameter files do not keep. It has to be tested
    // first, since a string_view must not be built from null. The comparison is by content, so the
    // second key is mentioned just where its text differs.
    std::string key = Code(p.Section) + " / " + Code(p.SettingsKey);
    if (!p.ParameterFileKey)
        key += " (settings file only)";
    else if (std::string_view(p.ParameterFileKey) != p.SettingsKey)
        key += " (parameter file: " + Code(p.ParameterFileKey) + ")";
    return key;
}

std::string ParameterTableMarkdown()
{
    // This introduction is fixed text, including the count of thirteen, and does not follow the
    // table: after adding or removing a parameter it has to be edited by hand.
    std::string text =
        "# Parameters\n"
        "\n"
        "<!-- Generated from the parameter table in src/model/ParameterRanges.h by\n"
        "     tests/model/ParameterDocTest.cpp: edit the table, not this file. -->\n"
        "\n"
        "The thirteen parameters that the window shows, each in an edit and a track bar. The window's\n"
        "tooltips say the same from the same table. \"File key\" is the section and key under which the\n"
        "settings file (`virelon.ini`) and a saved parameter file keep the value. The range is what the\n"
        "edit and the track bar accept. Distances are in pixels of the 500 x 500 field picture, times in\n"
        "the model's time units.\n"
        "\n"
        "| Window name | Code name | File key | Unit | Range | Start value | Meaning |\n"
        "|---|---|---|---|---|---|---|\n";
    // One row for each parameter in table order, so reordering the table also changes the document
    // and fails the test.
    for (const ParameterRange& p : ParameterRanges)
        text += "| " + Cell(p.Caption) + " | " + Code(p.Name) + " | " + FileKey(p) + " | " + Cell(p.Unit) + " | "
                + Cell(RangeText(p)) + " | " + FloatToText(p.Default) + " | " + Cell(Description(p)) + " |\n";
    return text;
}

TEST(ParameterDoc, TheCheckedInFileIsWhatTheTableGives)
{
    const std::string path = std::string(VIRELON_SOURCE_DIR) + "/docs/parameters.md";
    // Opened as binary so that the comparison is byte for byte, line ends included. A file that
    // cannot be opened yields an empty text, which is then reported as a difference.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream checkedIn;
    checkedIn << in.rdbuf();
    const std::string generated = ParameterTableMarkdown();
    if (checkedIn.str() != generated) {
        // The temporary stream is closed at the end of the statement, so the new text is complete
        // on disk before the failure message points to it.
        std::ofstream("parameters.md", std::ios::binary) << generated;
        ADD_FAILURE() << path << " differs from the parameter table; the generated text is in parameters.md in "
                      << "the test's working folder: copy it over the checked-in file.";
    }
}

} // namespace
} // namespace virelon
