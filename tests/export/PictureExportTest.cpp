/*
 * Checks the picture export in layers: the file name made from the dialog's answer, the encoded
 * bytes, the file on disk and the clipboard. Most tests start from the same generated picture,
 * encode or save it, then read the result back through Decode, which lets Qt recognise the format
 * from the bytes alone. The JPEG quality cannot be read back that way, so a small parser takes the
 * quantisation tables out of the file and looks for the quality that yields them. The
 * SavePictureTest cases work in a temporary folder and provoke failures through the file system,
 * then look at both the error text and what is left in the folder.
 */
#include "export/PictureExport.h"

#include "ExportTestSupport.h"
#include "model/Errors.h"
#include "support/ErrorText.h"
#include "support/FileTestSupport.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageReader>

#include <gtest/gtest.h>

#include "support/Unprivileged.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace virelon {
namespace {

using test::FileSizeLimit;
using test::FolderNames;
using test::MakeFieldLikePicture;
using test::ReadFile;
using test::WriteFile;

// One save dialog answer, as the typed name and the chosen filter entry, with the file name
// expected from it.
struct NameCase {
    const char* dialogName;
    int filterIndex;
    const char* written;
};

TEST(PictureFileName, ExtensionFollowsTheFilterEntryOnly)
{
    // The last extension of the last path part is replaced, so "picture.tar.gz" keeps ".tar" and
    // the dot in "/data/run.b" is left alone. A leading dot starts a name rather than an
    // extension, which is why ".pic" gains ".png". The backslash has to count as a separator too,
    // or "C:\run.v2\shot" would be cut at ".v2". Filter entries outside the known ones (0, 4, -1)
    // fall back to BMP.
    const NameCase cases[] = {
        {"field.bmp", PictureFilterPng, "field.png"},
        {"/data/run.b/picture", PictureFilterJpeg, "/data/run.b/picture.jpg"},
        {"picture.tar.gz", PictureFilterBmp, "picture.tar.bmp"},
        {".pic", PictureFilterPng, ".pic.png"},
        {"/tmp/.pic", PictureFilterJpeg, "/tmp/.pic.jpg"},
        {"shot.png", PictureFilterJpeg, "shot.jpg"},
        {"C:\\run.v2\\shot", PictureFilterPng, "C:\\run.v2\\shot.png"},
        {"shot.jpg", 0, "shot.bmp"},
        {"shot.jpg", 4, "shot.bmp"},
        {"shot", -1, "shot.bmp"},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(PictureFileName(c.dialogName, c.filterIndex), c.written)
            << c.dialogName << " with filter entry " << c.filterIndex;
}

// Reads encoded bytes back as RGB32. QImage equality also compares the pixel format, so without
// the conversion a file decoded to another format would differ from the picture even with the same
// colours. Bytes that cannot be decoded give a null image, which then fails the caller's
// comparison.
QImage Decode(const QByteArray& bytes, QByteArray* sniffedFormat = nullptr)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer); // no format given: the bytes must identify themselves
    // The format must be asked for before read(): once the image has been read, the reader may
    // have nothing left to identify and returns an empty name.
    if (sniffedFormat)
        *sniffedFormat = reader.format();
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

// Pairs a filter entry with the format name that Qt reports for the bytes, which is not
// necessarily the file extension: JPEG is "jpeg" here but ".jpg" in a name.
struct FormatCase {
    int filterIndex;
    const char* format;
};

TEST(EncodePicture, LosslessFormatsDecodeToTheStoredPicture)
{
    const QImage picture = MakeFieldLikePicture();
    // Entries 0 and 7 belong to no format and must encode as BMP, the same fallback that
    // PictureFileName uses, so that extension and content agree.
    for (FormatCase c : {FormatCase{PictureFilterPng, "png"}, FormatCase{PictureFilterBmp, "bmp"}, FormatCase{0, "bmp"},
                         FormatCase{7, "bmp"}}) {
        QByteArray sniffed;
        const QImage decoded = Decode(EncodePicture(picture, c.filterIndex), &sniffed);
        EXPECT_EQ(sniffed, c.format) << "filter entry " << c.filterIndex;
        EXPECT_EQ(decoded, picture) << "filter entry " << c.filterIndex;
    }
}

TEST(EncodePicture, BmpIsWrittenWith24BitsPerPixel)
{
    const QByteArray bmp = EncodePicture(MakeFieldLikePicture(), PictureFilterBmp);
    // Guards the two reads below, which need at least 30 bytes.
    ASSERT_GT(bmp.size(), 30);
    // The bit count is a little-endian 16-bit field at offset 28: 14 bytes of file header, then 14
    // bytes into the info header. For 24 bits the bytes are 24 and 0. The casts stop a signed char
    // from turning a byte above 127 negative.
    const int bitsPerPixel = static_cast<unsigned char>(bmp[28]) | (static_cast<unsigned char>(bmp[29]) << 8);
    EXPECT_EQ(bitsPerPixel, 24);
}

TEST(EncodePicture, JpegStaysCloseToTheStoredPicture)
{
    const QImage picture = MakeFieldLikePicture();
    QByteArray sniffed;
    const QImage decoded = Decode(EncodePicture(picture, PictureFilterJpeg), &sniffed);
    EXPECT_EQ(sniffed, "jpeg");
    // Fatal on a mismatch, because the loop below reads the decoded image at the coordinates of
    // the original.
    ASSERT_EQ(decoded.size(), picture.size());

    // Per channel, so a swapped red and blue would show (about 36 on either). Quality 75 with
    // chroma subsampling costs about 1.6, 0.7 and 2.9 on the sharp blue rim of this picture.
    std::array<double, 3> sumAbs{};
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb a = picture.pixel(x, y);
            const QRgb b = decoded.pixel(x, y);
            sumAbs[0] += std::abs(qRed(a) - qRed(b));
            sumAbs[1] += std::abs(qGreen(a) - qGreen(b));
            sumAbs[2] += std::abs(qBlue(a) - qBlue(b));
        }
    // Converted to double before multiplying, so the product is not formed in int. The limit of
    // 4.0 below leaves room above the usual loss of 2.9 and stays far under the 36 of swapped
    // channels.
    const double pixels = double(picture.width()) * picture.height();
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_LT(sumAbs[channel] / pixels, 4.0) << "channel " << channel;
}

// The IJG scaling of the baseline tables (JPEG Annex K) at a quality of 1..100.
std::array<int, 64> ScaledTable(const std::array<int, 64>& base, int quality)
{
    // Quality 50 gives scale 100 and leaves the table as it is; quality 25 gives 200 and doubles
    // it. At 75 the scale is 50, so a base entry of 16 becomes (16 * 50 + 50) / 100 = 8 in integer
    // division. Quality 0 would divide by zero, hence the range starts at 1.
    const int scale = quality < 50 ? 5000 / quality : 200 - 2 * quality;
    std::array<int, 64> table{};
    // The lower bound matters at quality 100, where the scale is 0 and each entry would otherwise
    // be 0, which is no valid divisor. The upper bound keeps entries within one byte at low
    // qualities.
    for (int i = 0; i < 64; ++i)
        table[i] = std::clamp((base[i] * scale + 50) / 100, 1, 255);
    return table;
}

// Reads the quantisation tables of a JPEG (natural order) and returns the quality whose scaled
// standard tables they are, or 0 when none fits.
int QualityFromQuantisationTables(const QByteArray& jpeg)
{
    static constexpr std::array<int, 64> luminance = {
        16, 11, 10, 16, 24, 40, 51, 61, 12, 12, 14, 19, 26, 58, 60, 55, 14, 13, 16, 24, 40, 57, 69, 56,
        14, 17, 22, 29, 51, 87, 80, 62, 18, 22, 37, 56, 68, 109, 103, 77, 24, 35, 55, 64, 81, 104, 113, 92,
        49, 64, 78, 87, 103, 121, 120, 101, 72, 92, 95, 98, 112, 100, 103, 99};
    static constexpr std::array<int, 64> chrominance = {
        17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99, 99, 99,
        47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
        99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
    // Maps the position in the file to the row-by-row position in the 8 x 8 block. Entry 2 is 8,
    // so the third stored value belongs at the start of the second row.
    static constexpr std::array<int, 64> zigzagToNatural = {
        0, 1, 8, 16, 9, 2, 3, 10, 17, 24, 32, 25, 18, 11, 4, 5, 12, 19, 26, 33, 40, 48,
        41, 34, 27, 20, 13, 6, 7, 14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22,
        15, 23, 30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

    std::array<std::array<int, 64>, 4> tables{};
    std::array<bool, 4> present{};
    // Unsigned, because a plain char may be signed and 0xFF would then compare as -1.
    auto byte = [&](qsizetype i) { return static_cast<unsigned char>(jpeg[i]); };
    qsizetype pos = 2; // after SOI
    // Walks the segments: 0xFF, a marker byte, then a big-endian length that counts its own two
    // bytes but not the marker. The next segment therefore begins at pos + 2 + length.
    while (pos + 4 <= jpeg.size() && byte(pos) == 0xFF) {
        const int marker = byte(pos + 1);
        const qsizetype length = (byte(pos + 2) << 8) | byte(pos + 3);
        if (marker == 0xDA) // start of scan: no tables after this in a baseline file
            break;
        if (marker == 0xDB) {
            qsizetype p = pos + 4;
            const qsizetype end = pos + 2 + length;
            // One segment may hold several tables back to back, so reading goes on until the
            // segment's end.
            while (p < end && p < jpeg.size()) {
                // The first byte of a table packs two values: the high half is 0 for 8-bit entries
                // and non-zero for 16-bit ones, the low half is the table's number.
                const int precision = byte(p) >> 4;
                const int id = byte(p) & 0x0F;
                ++p;
                // A larger number would index past the four slots; the 0 returned makes the
                // quality test fail.
                if (id > 3)
                    return 0;
                for (int k = 0; k < 64; ++k) {
                    const int v = precision ? (byte(p) << 8) | byte(p + 1) : byte(p);
                    p += precision ? 2 : 1;
                    tables[id][zigzagToNatural[k]] = v;
                }
                present[id] = true;
            }
        }
        pos += 2 + length;
    }
    // The comparison takes table 0 as luminance and table 1 as chrominance, so both have to be
    // there.
    if (!present[0] || !present[1])
        return 0;
    // Both tables must fit the same quality. At 75 they begin with 8 and 9, scaled from 16 and 17.
    // If several qualities gave equal tables, the lowest would be returned.
    for (int quality = 1; quality <= 100; ++quality)
        if (tables[0] == ScaledTable(luminance, quality) && tables[1] == ScaledTable(chrominance, quality))
            return quality;
    return 0;
}

TEST(EncodePicture, JpegIsWrittenAtQuality75)
{
    // The decoder does not report the quality a file was written with, so it is recovered from
    // the quantisation tables the encoder scaled for it.
    const QByteArray jpeg = EncodePicture(MakeFieldLikePicture(), PictureFilterJpeg);
    EXPECT_EQ(QualityFromQuantisationTables(jpeg), 75);
}

TEST(EncodePicture, NullPictureIsRefusedWithAnError)
{
    EXPECT_EQ(test::ErrorText([] { EncodePicture(QImage(), PictureFilterPng); }), "Image is empty");
}

// GoogleTest builds a new fixture object for each test, so files and changes made by one test do
// not reach the next.
class SavePictureTest : public ::testing::Test {
protected:

    test::TempFolder dir_;
    QImage picture_ = MakeFieldLikePicture();
};

TEST_F(SavePictureTest, WritesTheChosenFormatUnderTheForcedExtension)
{
    SavePicture(picture_, dir_.File("field.bmp"), PictureFilterPng);
    // The listing shows that the typed "field.bmp" was not created beside the PNG.
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"field.png"}));
    const std::string bytes = ReadFile(dir_.File("field.png"));
    QByteArray sniffed;
    EXPECT_EQ(Decode(QByteArray::fromStdString(bytes), &sniffed), picture_);
    EXPECT_EQ(sniffed, "png");
}

TEST_F(SavePictureTest, ReplacesAnExistingFileWhole)
{
    // Long filler, so that a save which wrote over the old file without truncating it would leave
    // x's behind and fail the comparison.
    WriteFile(dir_.File("shot.jpg"), std::string(2'000'000, 'x'));
    SavePicture(picture_, dir_.File("shot"), PictureFilterJpeg);
    const QByteArray expected = EncodePicture(picture_, PictureFilterJpeg);
    EXPECT_EQ(ReadFile(dir_.File("shot.jpg")), expected.toStdString());
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"shot.jpg"}));
}

TEST_F(SavePictureTest, MissingFolderNamesTheFileAndTheReason)
{
    // The message must name the file that would have been written, with the forced ".png", and not
    // the ".bmp" that was typed.
    const std::string name = dir_.File("missing/shot.png");
    try {
        SavePicture(picture_, dir_.File("missing/shot.bmp"), PictureFilterPng);
        FAIL() << "no error";
    } catch (const VirelonError& e) {
        EXPECT_EQ(std::string(e.what()), "Unable to create file \"" + name + "\": No such file or directory");
    }
    EXPECT_TRUE(FolderNames(dir_.Path()).empty());
}

TEST_F(SavePictureTest, FullDeviceReportsDiskFull)
{
    // Writing to /dev/full fails with "no space left" although opening it succeeds, so this
    // reaches the write step. The link carries the name that "full" becomes with the BMP filter.
    std::filesystem::create_symlink("/dev/full", dir_.File("full.bmp"));
    try {
        SavePicture(picture_, dir_.File("full"), PictureFilterBmp);
        FAIL() << "no error";
    } catch (const VirelonError& e) {
        EXPECT_EQ(std::string(e.what()), "Disk Full");
    }
    // The link is still there, so a failed save neither removes the target nor leaves a second
    // file.
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"full.bmp"}));
}

TEST_F(SavePictureTest, FailedWriteKeepsThePreviousFileAndLeavesNoPart)
{
    const std::string previous = "previous picture bytes";
    WriteFile(dir_.File("field.png"), previous);
    {
        FileSizeLimit limit(4096); // far below the encoded picture
        // The two filters cover two situations: BMP goes to "field.bmp", which does not exist yet
        // and must not appear, while PNG goes to the existing "field.png", which must keep its
        // bytes.
        for (int filter : {PictureFilterBmp, PictureFilterPng})
            EXPECT_EQ(test::ErrorText([&] { SavePicture(picture_, dir_.File("field.png"), filter); }), "File too large");
    }
    EXPECT_EQ(ReadFile(dir_.File("field.png")), previous);
    EXPECT_EQ(FolderNames(dir_.Path()), (std::vector<std::string>{"field.png"}));
}

TEST_F(SavePictureTest, ReadOnlyFolderOrFileIsReported)
{
    const test::ChildRun run = test::SaveOverReadOnlyTargets(dir_.Path(), "shot", "shot.png", [&](const std::string& path) {
        return test::ErrorText([&] { SavePicture(picture_, path, PictureFilterPng); });
    });
    SKIP_UNLESS_RAN(run);
    // Both answers arrive in one string, joined by "|": first the target in the locked folder,
    // then the read-only file in the open one.
    EXPECT_EQ(run.Result, "Unable to create file \"" + dir_.File("locked/shot.png") + "\": Permission denied|"
                              + "Unable to create file \"" + dir_.File("open/shot.png") + "\": Permission denied");
    EXPECT_EQ(ReadFile(dir_.File("locked/shot.png")), "kept");
    EXPECT_EQ(ReadFile(dir_.File("open/shot.png")), "kept");
}

TEST(CopyPictureToClipboard, ClipboardHoldsThePicture)
{
    QImage picture = MakeFieldLikePicture();
    CopyPictureToClipboard(picture);
    picture.fill(Qt::white); // the clipboard keeps what it was given, not a live view
    // Compared with a newly made picture, since the local one is white by now. This relies on
    // MakeFieldLikePicture giving the same pixels on each call.
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), MakeFieldLikePicture());
}

} // namespace
} // namespace virelon
