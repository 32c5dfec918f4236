#include "export/FigureExport.h"

#include "model/Errors.h"
#include "persistence/AtomicFile.h"
#include "persistence/FileNames.h"

#include <QBuffer>
#include <QImageWriter>
#include <QPageSize>
#include <QPdfWriter>
#include <QSvgGenerator>

#include <cmath>
#include <string_view>

namespace virelon {

namespace {

int PngResolution(int filterIndex)
{
    switch (filterIndex) {
    case FigureFilterPng150: return 150;
    case FigureFilterPng600: return 600;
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

QByteArray FigureSvg(const pictures::Figure& figure)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const QSizeF size = figure.Size();
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // One SVG unit a point: the file's width and height come out in millimetres on paper.
    svg.setResolution(72);
    svg.setSize(QSize(static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))));
    svg.setViewBox(QRectF(QPointF(0, 0), size));
    svg.setTitle(figure.Title());
    svg.setDescription(figure.Caption());
    QPainter painter(&svg);
    figure.Paint(painter);
    painter.end();
    return bytes;
}

QByteArray FigurePdf(const pictures::Figure& figure)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(figure.Size(), QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(720);
    pdf.setCreator(QStringLiteral("Virelon"));
    pdf.setTitle(figure.Title());
    QPainter painter(&pdf);
    painter.scale(pdf.resolution() / 72.0, pdf.resolution() / 72.0);
    figure.Paint(painter);
    painter.end();
    return bytes;
}

QByteArray FigurePng(const pictures::Figure& figure, int dotsPerInch)
{
    const double scale = dotsPerInch / 72.0;
    const QSizeF size = figure.Size();
    QImage image(static_cast<int>(std::ceil(size.width() * scale)), static_cast<int>(std::ceil(size.height() * scale)),
                 QImage::Format_RGB32);
    image.fill(Qt::white);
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

QByteArray EncodeFigure(const pictures::Figure& figure, int filterIndex)
{
    if (filterIndex == FigureFilterPdf)
        return FigurePdf(figure);
    if (IsPng(filterIndex))
        return FigurePng(figure, PngResolution(filterIndex));
    return FigureSvg(figure);
}

void SaveFigure(const pictures::Figure& figure, const std::string& dialogName, int filterIndex)
{
    const QByteArray bytes = EncodeFigure(figure, filterIndex);
    WriteFileAtomically(FigureFileName(dialogName, filterIndex),
                        std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

} // namespace virelon
