/*
 * Selects the fitted curves of an analysis and supplies what a chart needs to stroke and name
 * them. DrawnFits yields model and parameter pairs; FitPen and FitLabel look up line and text from
 * the model alone, and FitPath samples the parameters into a path in the caller's coordinates.
 */
#include "pictures/FitStyle.h"

#include <QCoreApplication>

#include <cmath>

namespace virelon::pictures {

std::vector<DrawnFit> DrawnFits(const sim::SummationAnalysis& analysis)
{
    std::vector<DrawnFit> fits;
    for (const sim::ModelFit* fit : {&analysis.Fit, &analysis.Ratio})
        if (fit->Drawn())
            fits.push_back({fit->Model, fit->Parameters});
    return fits;
}

QPen FitPen(sim::SummationModel model, double width)
{
    // Dark grey and wine are not among the kept runs' colours, and the two dash patterns not among
    // their line styles; they stay apart in grey print by the dashes.
    if (model == sim::SummationModel::DifferenceOfGaussians)
        return QPen(QColor(80, 80, 80), width, Qt::DashDotDotLine, Qt::FlatCap, Qt::RoundJoin);
    QPen pen(QColor(136, 34, 85), width, Qt::CustomDashLine, Qt::FlatCap, Qt::RoundJoin);
    // Qt counts these lengths in pen widths, dash and gap alternating: one long dash and three
    // dots, 18 widths per repeat, or 36 units at width 2.
    pen.setDashPattern({7, 2, 1, 2, 1, 2, 1, 2});
    return pen;
}

QString FitLabel(sim::SummationModel model)
{
    return model == sim::SummationModel::DifferenceOfGaussians
               ? QCoreApplication::translate("FitStyle", "difference-of-Gaussians fit")
               : QCoreApplication::translate("FitStyle", "ratio-of-Gaussians fit");
}

QPainterPath FitPath(const DrawnFit& fit, double lastRadius, int steps,
                     const std::function<QPointF(double, double)>& place)
{
    QPainterPath path;
    bool drawing = false;
    for (int i = 0; i <= steps; ++i) {
        const double r = lastRadius * i / steps;
        const double v = sim::ModelResponse(fit.Model, fit.Parameters, r);
        const QPointF point = std::isfinite(v) ? place(r, v) : QPointF();
        if (!std::isfinite(v) || !std::isfinite(point.y())) {
            // Ends the current piece, so the next finite sample starts with moveTo and no line
            // bridges the gap.
            drawing = false;
            continue;
        }
        if (drawing)
            path.lineTo(point);
        else
            path.moveTo(point);
        drawing = true;
    }
    return path;
}

} // namespace virelon::pictures
