// What a screen reader says: a name for every control, the grids and the picture, and the picture
// described in words, kept up to date with it. Descriptions otherwise come from the tooltips, which
// the accessibility interface reads when no description of its own is set.

#include "app/MainForm.h"
#include "app/spikes/SpikesPage.h"

#include "model/ParameterRanges.h"
#include "pictures/Translated.h"
#include "simulation/FieldTable.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace virelon {

namespace {

QString Number(double value, int decimals = -1)
{
    return decimals < 0 ? QString::number(value) : QString::number(value, 'f', decimals);
}

// The pictures are assigned before their stale flags are cleared: what they were drawn from is
// told by the builds that ran and the PSTH that was drawn.
QString DescribeField(const Model& m, bool built)
{
    if (!built)
        return QCoreApplication::translate("Accessibility", "Receptive field: not built yet");
    if (m.Hidden.Derived)
        return QCoreApplication::translate("Accessibility", "Receptive field: hidden until the reveal, field radius %1")
            .arg(Number(std::floor(m.RadiusOfReceptiveField)));
    const sim::FieldWeights weights(m);
    const auto weight = [&](int r) { return weights[PixelIndex(ImageWidth / 2 + r, ImageHeight / 2)]; };
    const double centre = weight(0);
    const QString radius = Number(std::floor(m.RadiusOfReceptiveField));
    if (centre == 0 || std::isnan(centre))
        return QCoreApplication::translate("Accessibility", "Receptive field: no response, field radius %1").arg(radius);
    // Along the row to the right: the centre ends at the first radius where the weight changes sign.
    int reach = 1;
    while (reach < ImageWidth / 2 && (weight(reach) > 0) == (centre > 0) && weight(reach) != 0)
        ++reach;
    const bool on = centre > 0;
    if (reach >= std::floor(m.RadiusOfReceptiveField))
        return QCoreApplication::translate("Accessibility", "Receptive field: %1 field to radius %2").arg(on ? "ON" : "OFF", radius);
    return QCoreApplication::translate("Accessibility", "Receptive field: %1 centre to radius %2, %3 surround to radius %4")
        .arg(on ? "ON" : "OFF", Number(reach), on ? "OFF" : "ON", radius);
}

QString DescribeStimulus(const Model& m, bool built)
{
    if (!built)
        return QCoreApplication::translate("Accessibility", "Stimulus: not built yet");
    const QString inverted = m.InvertedStimulus != 0 ? QCoreApplication::translate("Accessibility", ", inverted") : QString();
    if (m.StimulusType == 1)
        return QCoreApplication::translate("Accessibility", "Stimulus: disc of radius %1 at X offset %2, Y offset %3 over the receptive field%4")
            .arg(Number(m.RadiusOfStimulus), Number(m.StimulusXOffset), Number(m.StimulusYOffset), inverted);
    return QCoreApplication::translate("Accessibility", "Stimulus: grating of bars %1 pixels wide, turned by %2 degrees, over the receptive field%3")
        .arg(Number(m.GratingBarWidth), Number(m.RotationOfStimulus), inverted);
}

QString DescribePsth(const Model& m, bool drawn)
{
    if (!drawn)
        return QCoreApplication::translate("Accessibility", "PSTH: not computed yet");
    // The points the picture shows.
    const auto begin = m.PSTHOutput.begin() + 1;
    const auto end = m.PSTHOutput.begin() + std::min<std::ptrdiff_t>(500, std::ssize(m.PSTHOutput));
    const auto peak = std::max_element(begin, end);
    return QCoreApplication::translate("Accessibility", "PSTH: peak %1 at point %2; the stimulus is on until point %3, the run ends at point %4")
        .arg(Number(*peak, 1), Number(static_cast<double>(peak - m.PSTHOutput.begin())),
             Number(m.TurnOffSignalPSTHResponse), Number(m.PSTHEndPoint));
}

QString DescribeExperiment(const Model& m)
{
    if (m.ExperimentRadiiComputed <= 0)
        return QCoreApplication::translate("Accessibility", "Experiment: not run yet");
    const auto first = m.ExperimentResults.begin() + m.ExperimentFirstRadius;
    const auto last = first + m.ExperimentRadiiComputed;
    const auto peak = std::max_element(first, last);
    return QCoreApplication::translate("Accessibility", "Experiment: average spike frequency for stimulus radii %1 to %2; highest %3 at radius %4")
        .arg(Number(m.ExperimentFirstRadius), Number(m.ExperimentFirstRadius + m.ExperimentRadiiComputed - 1),
             Number(*peak, 1), Number(static_cast<double>(peak - m.ExperimentResults.begin())));
}

} // namespace

QString TVirelonMainForm::DescribeShownPicture() const
{
    // The kept runs drawn under the current one, by their legend's labels.
    auto withKept = [this](QString text, RunKind kind) {
        const std::vector<std::string> labels = shown_->KeptLabels(kind, InWindowLanguage);
        for (std::size_t i = 0; i < labels.size(); ++i)
            text += (i == 0 ? QCoreApplication::translate("Accessibility", "; kept for comparison: ") : QStringLiteral(", "))
                    + QString::fromStdString(labels[i]);
        return text;
    };
    switch (m.ShownImage) {
    case 1: return DescribeField(m, runs_.Neuron > 0);
    case 2: return DescribeStimulus(m, runs_.Stimulus > 0);
    case 3: return withKept(DescribePsth(m, shown_->PsthDrawn()), RunKind::Psth);
    case 4: return withKept(DescribeExperiment(m), RunKind::Experiment);
    case ShownPictures::SpikesImage: return spikesTab_->Describe();
    default: return {};
    }
}

void TVirelonMainForm::ApplyAccessibleNames()
{
    for (const ParameterRange& row : ParameterRanges) {
        ParameterControl& c = Control(row.Id);
        const QString caption = ParameterText(row.Caption);
        c.Edit()->setAccessibleName(caption);
        c.Bar()->setAccessibleName(tr("%1 slider").arg(caption));
    }
    const std::pair<QWidget*, const char*> named[] = {
        {OutputImage, QT_TR_NOOP("Picture")},
        {NeuronPageControl, QT_TR_NOOP("Pages")},
    };
    for (const auto& [widget, name] : named)
        widget->setAccessibleName(tr(name));
    NeuronPageControl->tabBar()->setAccessibleName(tr("Pages"));
    // Buttons, check boxes and labels are named by the text they show, which the interface reads.
    connect(OutputImage, &ImageView::Assigned, this, [this] { OutputImage->setAccessibleDescription(DescribeShownPicture()); });
    OutputImage->setAccessibleDescription(DescribeShownPicture());
}

} // namespace virelon
