// The companion's results for a few parameter files against the files checked in under
// tests/data/expected, reviewed by hand against the model description (see the README there):
// any change to the field, the stimulus, the PSTH, the sweep or the number text shows up here.

#include "support/BatchProcess.h"
#include "support/FileTestSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace virelon::test {
namespace {

namespace fs = std::filesystem;

const fs::path Data = VIRELON_TEST_DATA;

TEST(ExpectedOutputs, EveryCommandReproducesTheReviewedFilesByteForByte)
{
    std::string tmpl = (fs::temp_directory_path() / "virelon-expected-XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const fs::path folder = tmpl;
    for (const char* name : {"defaults", "off-centre", "turned-grating", "inverted-disc"})
        for (const char* command : {"psth", "experiment", "derived"}) {
            SCOPED_TRACE(std::string(name) + " " + command);
            const fs::path expected = Data / "expected" / (std::string(name) + "-" + command + ".txt");
            ASSERT_TRUE(fs::exists(expected));
            const BatchRun run = RunBatch({command, (Data / "params" / (std::string(name) + ".txt")).string()}, folder);
            EXPECT_EQ(run.status, 0);
            EXPECT_EQ(run.err, "");
            EXPECT_TRUE(run.out == ReadFile(expected.string())) << "the output differs from " << expected;
        }
    fs::remove_all(folder);
}

} // namespace
} // namespace virelon::test
