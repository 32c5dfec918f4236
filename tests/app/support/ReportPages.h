#pragma once
// The lab report's pages as the window would print them now, painted at one pixel a point, so a
// test can tell whether a feature changed the report.

#include "app/MainForm.h"

#include <QImage>
#include <QPageSize>
#include <QPainter>

#include <vector>

namespace virelon::test {

inline std::vector<QImage> ReportPages(const TVirelonMainForm& f)
{
    const pictures::LabReport report = f.Shown().Report("Virelon", "today", QPageSize(QPageSize::A4));
    std::vector<QImage> pages;
    for (int i = 0; i < report.PageCount(); ++i) {
        QImage page(report.PageSizePt().toSize(), QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter painter(&page);
        report.PaintPage(painter, i);
        painter.end();
        pages.push_back(page);
    }
    return pages;
}

} // namespace virelon::test
