/*
 * Encodes a picture as PNG, JPEG or BMP in memory, then writes it to a file, or puts it on the
 * clipboard as an image without encoding it here. Encoding comes first, so a writer error throws
 * before the file is touched.
 */
#include "export/PictureExport.h"

#include "model/Errors.h"
#include "export/WriteBytes.h"
#include "persistence/FileNames.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImageWriter>


namespace virelon {

namespace {

struct PictureFormat {
    const char* writerFormat;
    const char* extension;
};

// Keeps the encoder name and the extension together so that content and file name can't disagree;
// an index other than PNG or JPEG means BMP.
PictureFormat FormatFor(int filterIndex)
{
    switch (filterIndex) {
    case PictureFilterPng:
        return {"png", ".png"};
    case PictureFilterJpeg:
        return {"jpeg", ".jpg"};
    default:
        return {"bmp", ".bmp"};
    }
}

} // namespace

QByteArray EncodePicture(const QImage& picture, int filterIndex)
{
    PictureFormat format = FormatFor(filterIndex);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The format is named explicitly: the writer must not guess it from anything else.
    QImageWriter writer(&buffer, format.writerFormat);
    // Only JPEG gets an explicit quality; the other formats keep the writer's default.
    if (filterIndex == PictureFilterJpeg)
        writer.setQuality(PictureJpegQuality);
    if (!writer.write(picture))
        throw VirelonError(writer.errorString().toStdString());
    return bytes;
}

std::string PictureFileName(const std::string& dialogName, int filterIndex)
{
    return ChangeFileExt(dialogName, FormatFor(filterIndex).extension);
}

void SavePicture(const QImage& picture, const std::string& dialogName, int filterIndex)
{
    WriteBytesAtomically(PictureFileName(dialogName, filterIndex), EncodePicture(picture, filterIndex));
}

void CopyPictureToClipboard(const QImage& picture)
{
    QGuiApplication::clipboard()->setImage(picture);
}

} // namespace virelon
