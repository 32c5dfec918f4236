/*
 * Draws a figure into SVG, PDF or PNG bytes and saves them under a matching extension. A
 * pictures::Figure is first wrapped as a PaintedFigure, so both kinds share the same three
 * encoders. The filter index picks the encoder in EncodeFigure and the extension in
 * FigureFileName; the two choices must agree, or a file's name would not fit its content.
 */
#include "export/FigureExport.h"

#include "export/PdfPages.h"
#include "export/WriteBytes.h"
#include "model/Errors.h"
#include "persistence/FileNames.h"

#include <QBuffer>
#include <QImageWriter>
#include <QSvgGenerator>

#include <cmath>

namespace virelon {

namespace {

int PngResolution(int filterIndex)
{
    switch (filterIndex) {
    case FigureFilterPng150: return 150;
    case FigureFilterPng600: return 600;
    // Covers the 300 dpi entry as well as any index without a resolution of its own.
    default: return 300;
    }
}

bool IsPng(int filterIndex)
{
    return filterIndex == FigureFilterPng300 || filterIndex == FigureFilterPng150 || filterIndex == FigureFilterPng600;
}

} // namespace

std::string FigureFileName(const std::string& dialogName, int filterIndex)
{
    const char* extension = filterIndex == FigureFilterPdf ? ".pdf" : IsPng(filterIndex) ? ".png" : ".svg";
    return ChangeFileExt(dialogName, extension);
}

// The drawing function holds a reference to the figure, so the result must not outlive it. The
// callers here use it up within a single call.
PaintedFigure PaintedFigureOf(const pictures::Figure& figure)
{
    return {figure.Size(), figure.Title(), figure.Caption(), [&figure](QPainter& p) { figure.Paint(p); }};
}

namespace {

QByteArray PaintedSvg(const PaintedFigure& figure)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF size = figure.Size;
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // One SVG unit a point: the file's width and height come out in millimetres on paper.
    svg.setResolution(72);
    // The size takes whole units and is rounded up, while the view box keeps the exact size: a
    // width of 200.4 gives 201 and a view box of 200.4.
    svg.setSize(QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(figure.Title);
    svg.setDescription(figure.Caption);
    QPainter painter(&svg);
    figure.Paint(painter);
    // Ending the painter completes the SVG in the buffer; bytes returned before that would be an
    // unfinished document.
    painter.end();
    return bytes;
}

QByteArray PaintedPdf(const PaintedFigure& figure)
{
    return PaintPdf(figure.Size, figure.Title, 1, [&figure](QPainter& painter, int) { figure.Paint(painter); });
}

QByteArray PaintedPng(const PaintedFigure& figure, int dotsPerInch)
{
    // Figures are drawn in points, 72 to the inch. At 300 dpi a width of 200 points becomes 833.3
    // pixels, rounded up to 834 so the edge is not cut off.
    const double scale = dotsPerInch / 72.0;
    const QSizeF size = figure.Size;
    QImage image(static_cast<int>(std::ceil(size.width() * scale)), static_cast<int>(std::ceil(size.height() * scale)),
                 QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so whatever the figure leaves unpainted needs this
    // background.
    image.fill(Qt::white);
    // PNG stores its resolution per metre: 300 dpi becomes 11811.
    const int dotsPerMetre = static_cast<int>(std::lround(dotsPerInch / 0.0254));
    image.setDotsPerMeterX(dotsPerMetre);
    image.setDotsPerMeterY(dotsPerMetre);
    QPainter painter(&image);
    painter.scale(scale, scale);
    figure.Paint(painter);
    painter.end();

    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (!writer.write(image))
        throw VirelonError(writer.errorString().toStdString());
    return bytes;
}

} // namespace

QByteArray FigureSvg(const pictures::Figure& figure) { return PaintedSvg(PaintedFigureOf(figure)); }
QByteArray FigurePdf(const pictures::Figure& figure) { return PaintedPdf(PaintedFigureOf(figure)); }
QByteArray FigurePng(const pictures::Figure& figure, int dotsPerInch)
{
    return PaintedPng(PaintedFigureOf(figure), dotsPerInch);
}

// An index that is neither PDF nor PNG falls through to SVG, as it does in FigureFileName.
QByteArray EncodeFigure(const PaintedFigure& figure, int filterIndex)
{
    if (filterIndex == FigureFilterPdf)
        return PaintedPdf(figure);
    if (IsPng(filterIndex))
        return PaintedPng(figure, PngResolution(filterIndex));
    return PaintedSvg(figure);
}

QByteArray EncodeFigure(const pictures::Figure& figure, int filterIndex)
{
    return EncodeFigure(PaintedFigureOf(figure), filterIndex);
}

void SaveFigure(const PaintedFigure& figure, const std::string& dialogName, int filterIndex)
{
    // Encoding finishes before the write is called, so an error while encoding leaves the disk
    // untouched.
    WriteBytesAtomically(FigureFileName(dialogName, filterIndex), EncodeFigure(figure, filterIndex));
}

void SaveFigure(const pictures::Figure& figure, const std::string& dialogName, int filterIndex)
{
    SaveFigure(PaintedFigureOf(figure), dialogName, filterIndex);
}

} // namespace virelon
