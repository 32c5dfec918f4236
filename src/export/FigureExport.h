#pragma once
// Report figures to SVG, PDF or PNG files. The format follows the save dialog's filter entry, as
// for the stored pictures, and the typed extension is replaced to match it.

#include "pictures/Figure.h"

#include <QByteArray>

#include <functional>
#include <string>

namespace virelon {

// Filter entries of the figure save dialog, numbered from 1; any other index writes SVG.
inline constexpr int FigureFilterSvg = 1;
inline constexpr int FigureFilterPdf = 2;
inline constexpr int FigureFilterPng300 = 3;
inline constexpr int FigureFilterPng150 = 4;
inline constexpr int FigureFilterPng600 = 5;
inline constexpr const char* FigureSaveFilter =
    QT_TRANSLATE_NOOP("FileFilters", "SVG figure (*.svg)|*.svg|PDF figure (*.pdf)|*.pdf|PNG figure, 300 dpi (*.png)|*.png|"
                                     "PNG figure, 150 dpi (*.png)|*.png|PNG figure, 600 dpi (*.png)|*.png|");

// The dialog's name with its extension replaced by ".svg", ".pdf" or ".png".
std::string FigureFileName(const std::string& dialogName, int filterIndex);

// Any figure drawn in points: its size, the title and caption an SVG file names, and its drawing
// with the top-left corner at the painter's origin.
struct PaintedFigure {
    QSizeF Size;
    QString Title, Caption;
    std::function<void(QPainter&)> Paint;
};
PaintedFigure PaintedFigureOf(const pictures::Figure& figure);
QByteArray EncodeFigure(const PaintedFigure& figure, int filterIndex);
void SaveFigure(const PaintedFigure& figure, const std::string& dialogName, int filterIndex);

// The file bytes of the figure in the entry's format.
QByteArray EncodeFigure(const pictures::Figure& figure, int filterIndex);
QByteArray FigureSvg(const pictures::Figure& figure);
QByteArray FigurePdf(const pictures::Figure& figure);
QByteArray FigurePng(const pictures::Figure& figure, int dotsPerInch);

// Encodes, then replaces the file in one step; a failure throws FileWriteError (the texts of the
// picture saves) and leaves any previous file as it was.
void SaveFigure(const pictures::Figure& figure, const std::string& dialogName, int filterIndex);

} // namespace virelon
