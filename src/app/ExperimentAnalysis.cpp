// The analysis of the experiment's curve, shown while "Show analysis" is checked: the measures in
// a small panel under a shortened grid, the fitted model as a dashed line over the experiment
// picture. With the box unchecked the tab and the picture are those of the experiment alone.

#include "app/MainForm.h"

#include "model/ExperimentRadii.h"
#include "pictures/SummationOverlay.h"

#include <QCheckBox>
#include <QLabel>

#include <set>

namespace virelon {

namespace {

constexpr int GridHeight = 224;
constexpr int GridHeightBesidePanel = 80;

QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }

// The measures as caption and value pairs, the fit as a table of its parameters with their
// standard errors, then the reasons for what is undefined and the hint about the range. The values
// are the texts the console companion prints.
QString PanelText(const sim::SummationAnalysis& analysis)
{
    const auto values = sim::AnalysisValues(analysis);
    std::set<std::string> reasons;
    auto value = [&](std::size_t i) -> QString {
        const std::string& v = values[i].second;
        constexpr std::string_view undefined = "undefined: ";
        if (!v.starts_with(undefined))
            return Html(v);
        reasons.insert(v.substr(undefined.size()));
        return QStringLiteral("undefined");
    };
    auto row = [](std::initializer_list<QString> cells) {
        QString html = QStringLiteral("<tr>");
        for (const QString& cell : cells)
            html += QStringLiteral("<td style=\"padding-right:8px\">%1</td>").arg(cell);
        return html + QStringLiteral("</tr>");
    };
    const QString gap = QStringLiteral("&nbsp;");
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\">");
    html += row({QStringLiteral("Preferred radius"), value(0), gap, QStringLiteral("Peak response"), value(1)});
    html += row({QStringLiteral("Suppression index"), value(3), gap, QStringLiteral("Largest-radius response"), value(2)});
    html += row({QStringLiteral("Radius at 95 % of peak"), value(4), gap, QString(), QString()});
    html += QStringLiteral("</table><table cellspacing=\"0\" cellpadding=\"1\" style=\"margin-top:4px\">");
    html += row({QStringLiteral("Fit"), QStringLiteral("R0"), QStringLiteral("Kc"), QStringLiteral("wc"),
                 QStringLiteral("Ks"), QStringLiteral("ws"), QStringLiteral("R\u00b2")});
    html += row({QString(), value(5), value(6), value(7), value(8), value(9), value(10)});
    html += row({QStringLiteral("\u00b1"), QStringLiteral("held"), value(11), value(12), value(13), value(14),
                 QString()});
    html += QStringLiteral("</table>");
    for (const std::string& reason : reasons)
        html += QStringLiteral("<div>Undefined: %1.</div>").arg(Html(reason));
    if (!analysis.Hint.empty())
        html += QStringLiteral("<div>Note: %1.</div>").arg(Html(analysis.Hint));
    return html;
}

} // namespace

void TVirelonMainForm::ShowAnalysisCheckBoxClick()
{
    m.ShowAnalysis = ShowAnalysisCheckBox->isChecked() ? 1 : 0;
    ShowExperimentAnalysis();
    if (sweptExperiment_ && m.ShownImage == 4 && !sweepRunning_)
        OutputImage->Assign(pictures_.Experiment);
}

void TVirelonMainForm::KeepSweptExperiment(int lastComputed)
{
    const RadiusRange radii = ComputedRadii(m);
    sweptExperiment_ = SweptExperiment{sim::SweptCurve(m), m.ExperimentResults, m.RadiusOfReceptiveField, lastComputed,
                                       radii.first, radii.end, sweepParameters_, pictures_.Experiment};
}

void TVirelonMainForm::ForgetSweptExperiment()
{
    sweptExperiment_.reset();
    ShowExperimentAnalysis();
    SetKeepButtonsEnabled();
}

void TVirelonMainForm::PlaceAnalysisPanel()
{
    const bool shown = m.ShowAnalysis != 0;
    CircularStimulusOfVariableRadiusExperimentStringGrid->setGeometry(8, 4, 488,
                                                                      shown ? GridHeightBesidePanel : GridHeight);
    AnalysisPanel->setVisible(shown);
}

void TVirelonMainForm::ShowExperimentAnalysis()
{
    PlaceAnalysisPanel();
    const bool shown = m.ShowAnalysis != 0;
    if (!sweptExperiment_) {
        AnalysisPanel->setText(QStringLiteral("The analysis follows when the experiment has run."));
        return;
    }
    // The picture starts from the experiment's own, whatever was drawn over it before; a picture
    // released at the close stays released.
    if (!pictures_.Experiment.isNull())
        pictures_.Experiment = sweptExperiment_->Picture;
    if (!shown)
        return;
    const sim::SummationAnalysis analysis = sim::AnalyseCurve(sweptExperiment_->Curve);
    AnalysisPanel->setText(PanelText(analysis));
    if (analysis.Fit.Undefined.empty() && !pictures_.Experiment.isNull()) {
        // In the frame the picture was drawn in, grown for the kept curves.
        const pictures::Comparison kept = ComparisonFor(RunKind::Experiment, KeptLabels(RunKind::Experiment));
        pictures::DrawSummationFit(pictures_.Experiment, pictures::FrameValues(sweptExperiment_->Results, kept),
                                   sweptExperiment_->FieldRadius, analysis.Fit.Parameters);
    }
}

} // namespace virelon
