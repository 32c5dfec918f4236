/*
 * Paints a series of pages through a callback into one in-memory PDF.
 */
#include "export/PdfPages.h"

#include <QBuffer>
#include <QPageSize>
#include <QPdfWriter>

namespace virelon {

QByteArray PaintPdf(const QSizeF& pageSize, const QString& title, int pageCount,
                    const std::function<void(QPainter&, int)>& paintPage)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&buffer);
    pdf.setPageSize(QPageSize(pageSize, QPageSize::Point, QString(), QPageSize::ExactMatch));
    pdf.setPageMargins(QMarginsF(0, 0, 0, 0));
    pdf.setResolution(720); // fine enough that nothing snaps to a coarse grid
    pdf.setCreator(QStringLiteral("Virelon"));
    pdf.setTitle(title);
    QPainter painter(&pdf);
    // Maps points to device units, here 720 / 72 = 10 for each point. It is set once for all
    // pages, so paintPage must leave the painter's transform as it found it.
    painter.scale(pdf.resolution() / 72.0, pdf.resolution() / 72.0);
    for (int page = 0; page < pageCount; ++page) {
        // The writer opens with its first page, so a new one is needed only from the second on.
        if (page > 0)
            pdf.newPage();
        paintPage(painter, page);
    }
    painter.end();
    return bytes;
}

} // namespace virelon
