#pragma once
// Stored pictures to PNG, JPEG or BMP files and to the clipboard. The format follows the save
// dialog's filter entry alone; the typed extension is replaced to match it.

#include <QByteArray>
#include <QImage>

#include <string>

namespace virelon {

// Filter entries of the picture save dialog, numbered from 1.
inline constexpr int PictureFilterPng = 1;
inline constexpr int PictureFilterJpeg = 2;
inline constexpr int PictureFilterBmp = 3;
inline constexpr int PictureJpegQuality = 75;
inline constexpr const char* PictureSaveFilter =
    QT_TRANSLATE_NOOP("FileFilters", "PNG image (*.png)|*.png|JPG image (*.jpg)|*.jpg|BMP image (*.bmp)|*.bmp|");

// The file bytes: 1 PNG, 2 JPEG at quality 75, anything else 24-bit BMP. Throws VirelonError
// when the encoder refuses the picture (only a null picture).
QByteArray EncodePicture(const QImage& picture, int filterIndex);

// The dialog's name with its extension replaced by ".png", ".jpg" or ".bmp".
std::string PictureFileName(const std::string& dialogName, int filterIndex);

// Encodes, then replaces the file in one step, so a failure leaves any previous file as it was.
// Throws FileWriteError (`Unable to create file "<name>": <reason>`, "Disk Full", ...).
void SavePicture(const QImage& picture, const std::string& dialogName, int filterIndex);

// Puts a copy of the picture on the system clipboard, replacing what it held.
void CopyPictureToClipboard(const QImage& picture);

} // namespace virelon
