/*
 * Checks how a file name gets a new extension, through a table of names, extensions and expected
 * results.
 */
#include "persistence/FileNames.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace virelon {
namespace {

TEST(FileNames, ChangeFileExtReplacesTheLastComponentsExtension)
{
    // Only the last dot of the last path component counts, so the dot in "run.b" stays. A dot that
    // starts the name is no extension: ".pic" becomes ".pic.png". A final dot is replaced, not
    // doubled.
    struct Case {
        const char* name;
        const char* extension;
        const char* expected;
    } const cases[] = {
        {"field.bmp", ".png", "field.png"},
        {"/data/run.b/picture", ".jpg", "/data/run.b/picture.jpg"},
        {"picture.tar.gz", ".bmp", "picture.tar.bmp"},
        {".pic", ".png", ".pic.png"},
        {"/home/u/.pic", ".png", "/home/u/.pic.png"},
        {"psth.csv", ".txt", "psth.txt"},
        {"params.dat", ".txt", "params.txt"},
        {"params", ".txt", "params.txt"},
        {"params.txt", ".txt", "params.txt"},
        {"name.", ".txt", "name.txt"},
        {"/usr/local/bin/virelon", ".ini", "/usr/local/bin/virelon.ini"},
        {"/opt/virelon-2.6/virelon.bin", ".ini", "/opt/virelon-2.6/virelon.ini"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ChangeFileExt(c.name, c.extension), c.expected) << c.name;
}

} // namespace
} // namespace virelon
