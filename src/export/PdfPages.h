#pragma once
// Pages painted in points into a PDF held in memory.

#include <QByteArray>
#include <QPainter>
#include <QSizeF>
#include <QString>

#include <functional>

namespace virelon {

// `pageCount` pages of `pageSize` points, each painted by paintPage(painter, index) with one
// painter unit a point and the page's top-left corner at the origin.
QByteArray PaintPdf(const QSizeF& pageSize, const QString& title, int pageCount,
                    const std::function<void(QPainter&, int)>& paintPage);

} // namespace virelon
