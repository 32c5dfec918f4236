// Every tooltip of the window in one table: what a control is in the model, its unit and range,
// and how a value takes effect, in short sentences for students.

#include "app/MainForm.h"

#include <QEvent>
#include <QLabel>
#include <QTabWidget>

namespace virelon {

namespace {

// What each parameter is, its unit and its range; shown on its label, edit and track bar.
struct ParameterTip {
    Param id;
    const char* text;
};
const ParameterTip ParameterTips[] = {
    {Param::RadiusOfReceptiveField,
     "The radius of the receptive field in pixels, 0 to 249. It is a result: the program finds it from the "
     "distance to the soma and parameters #1 and #2, so it cannot be typed."},
    {Param::ExponentialDecay,
     "Dendritic attenuation: how fast a signal fades on its way to the soma, per pixel of path, 0 to 1. "
     "Larger values make the outer parts of the field weaker."},
    {Param::DistanceToSoma,
     "How far beneath the centre of the field the soma lies, in pixels, 0 to 50. Signals travel from every "
     "point of the field to the soma."},
    {Param::Speed,
     "Parameter #1: the speed of a signal on its way to the soma, in pixels per time unit, 0 to 26. "
     "With parameter #2 it sets the size of the ON centre and the OFF ring."},
    {Param::Period,
     "Parameter #2: the period of the signal, in time units, 0 to 15. Speed times period is the wavelength "
     "that shapes the ON centre and the OFF ring."},
    {Param::RadiusOfStimulus,
     "The radius of the stimulus disc in pixels, 0 to 600; for a grating, half the width of one bar."},
    {Param::StimulusXOffset, "How far the stimulus centre lies right (+) or left (-) of the field centre, in pixels, "
                             "-250 to 250."},
    {Param::StimulusYOffset, "How far the stimulus centre lies below (+) or above (-) the field centre, in pixels, "
                             "-250 to 250."},
    {Param::RotationOfStimulus, "The angle of the grating's bars, in degrees, 0 to 180."},
    {Param::SpontaneousActivity,
     "The spikes per time unit the neuron fires without any stimulus, 0 to 100. It is added to every point "
     "of the PSTH."},
    {Param::TimeScale,
     "The time between two points of the PSTH, in time units, 0.001 to 1. Smaller values show the response "
     "in more detail but a shorter stretch of time."},
    {Param::PSTHbegin,
     "The first PSTH point of the range the experiment averages, 0 up to the point where the stimulus is "
     "switched off. The range is marked on the PSTH picture."},
    {Param::PSTHend,
     "The PSTH point where the averaged range ends; this point itself is not included. The range is marked "
     "on the PSTH picture."},
};

// How a typed value and a moved bar take effect, by what the parameter recomputes. The range of
// the experiment only takes effect in the next sweep; the field radius cannot be set at all.
const char* EditEffect(const ParameterRow& row)
{
    if (!row.Enabled)
        return "";
    if (row.Extra == ChangeExtra::RangeMarkers)
        return " Type a value and press Enter; the next experiment uses it.";
    switch (row.ReturnFollowUp) {
    case FollowUp::Neuron: return " Type a value and press Enter to rebuild the receptive field.";
    case FollowUp::Stimulus: return " Type a value and press Enter to rebuild the stimulus.";
    case FollowUp::Psth: return " Type a value and press Enter to recompute the PSTH.";
    case FollowUp::None: break;
    }
    return " Type a value and press Enter.";
}

const char* BarEffect(const ParameterRow& row)
{
    if (!row.Enabled)
        return "";
    if (row.Extra == ChangeExtra::RangeMarkers)
        return " Drag the slider; the next experiment uses the new value.";
    switch (row.ReleaseFollowUp) {
    case FollowUp::Neuron: return " Drag the slider; the receptive field is rebuilt when you let go.";
    case FollowUp::Stimulus: return " Drag the slider to preview; the stimulus is rebuilt when you let go.";
    case FollowUp::Psth: return " Drag the slider; the PSTH is recomputed when you let go.";
    case FollowUp::None: break;
    }
    return " Drag the slider.";
}

struct WidgetTip {
    const char* name;
    const char* text;
};
const WidgetTip WidgetTips[] = {
    {"MainMenu1", "File: load and save parameters, save pictures and data. Edit: copy them to the clipboard. "
                  "Help: about the program."},
    {"NeuronPageControl", "Each tab shows its own picture on the left. Ctrl+Tab moves to the next tab."},
    {"ReceptiveFieldTabSheet", "The neuron's receptive field: how the field is built from the dendrites."},
    {"StimulusTabSheet", "The light stimulus shown to the neuron: a disc or a grating."},
    {"CircularStimulusOfVariableRadiusExperimentTabSheet",
     "The experiment: a centred disc grows step by step and the mean response is recorded for every radius."},
    {"PSTHTabSheet", "The peri-stimulus time histogram: the neuron's spikes per time unit while the stimulus is on "
                     "and after it is switched off."},
    {"AboutTabSheet", "About the program and where it keeps its settings."},
    {"AboutMemo", "About the program and where it keeps its settings."},
    {"StimulusTypeRadioGroup", "The kind of stimulus: a bright disc or a grating of bright bars."},
    {"CircularStimulusRadioButton", "A bright disc of the given size at the given offset from the field centre."},
    {"GratingStimulusRadioButton", "Parallel bright bars, each twice the stimulus size wide, turned by the rotation "
                                   "angle."},
    {"InvertedStimulusCheckBox", "Swap light and dark: everything but the disc or the bars is lit."},
    {"ResetNeuronButton", "Put the receptive field's parameters back to their start values and rebuild it."},
    {"ResetStimulusButton", "Put the stimulus parameters back to their start values and rebuild it."},
    {"ResetPSTHButton", "Put the spontaneous activity and the time scale back to their start values."},
    {"ResetCircularExperimentButton", "Put the averaged range of PSTH points back to its start values."},
    {"CircularStimulusOfVariableRadiusExperimentButton",
     "Start the experiment: a centred disc from radius 0 (a grating from 1) up to the field radius, one PSTH per "
     "radius."},
    {"StopCircularStimulusOfVariableRadiusExperimentButton",
     "Stop the experiment after the radius being computed; the radii computed so far are kept."},
    {"ExperimentProgressLabel", "How far the running experiment has come."},
    {"ExperimentProgressBar", "How far the running experiment has come, as a share of the field radius."},
    {"Label1", "The experiment averages the PSTH over the points from the first up to, but not including, the last."},
    {"PSTHStringGrid", "One row per PSTH point: the point number and the spikes per time unit at that point."},
    {"CircularStimulusOfVariableRadiusExperimentStringGrid",
     "One row per stimulus radius in pixels: the mean spikes per time unit over the chosen range of PSTH points."},
    {"ShowAnalysisCheckBox",
     "Summarise the experiment's curve: preferred radius, suppression index and a fitted difference-of-Gaussians "
     "model, drawn as a dashed blue line over the picture."},
    {"AnalysisPanel",
     "The preferred radius is where the curve peaks. Suppression index: (peak - response at the largest radius) / "
     "(peak - spontaneous activity). The fit R0 + Kc(1 - exp(-(r/wc)\u00b2)) - Ks(1 - exp(-(r/ws)\u00b2)) "
     "integrates a Gaussian centre and surround over the disc; R0 is held at the spontaneous activity."},
    // The colour legend below the picture.
    {"ColourLegendLabel", "What the colours in the pictures mean."},
    {"StimulusLegend", "The stimulus is drawn as a brightened area over the receptive field."},
    {"PsthLegendLabel", "In the PSTH picture, the bar colour shows whether the stimulus is on. Silver lines mark "
                        "the switch-off and the end of the run."},
    {"SignalOnLegend", "Yellow bars: points while the stimulus is on."},
    {"SignalOffLegend", "Gray bars: points after the stimulus is switched off."},
    {"FieldLegendLabel", "In the receptive-field picture, the colour shows how light at a point acts on the neuron."},
    {"OnFieldLegend", "Green: light here raises the neuron's firing (ON field)."},
    {"OffFieldLegend", "Red: light here lowers the neuron's firing (OFF field)."},
    {"FieldEndLegend", "Blue: the rim where the receptive field ends."},
};

// Qt wraps a tooltip into lines only when it is rich text; plain sentences would run across the
// whole screen.
QString Paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

// The picture area describes what it shows, by the selector of the shown picture.
QString PictureTip(int shownImage)
{
    switch (shownImage) {
    case 2:
        return QStringLiteral("The stimulus, brightened over the receptive field. Drag inside the disc to move it; "
                              "drag near its edge to change its size.");
    case 3:
        return QStringLiteral("The PSTH: spikes per time unit against time. Yellow bars while the stimulus is on, "
                              "gray after; silver lines mark the switch-off and the end of the run.");
    case 4:
        return QStringLiteral("The experiment: the mean spikes per time unit against the radius of the centred "
                              "stimulus.");
    default:
        return QStringLiteral("The receptive field: green ON field, red OFF field, blue rim. Light on green raises "
                              "the firing, light on red lowers it.");
    }
}

// Refreshes the picture's tooltip just before it is shown.
class PictureTipFilter : public QObject {
public:
    PictureTipFilter(QWidget* picture, const Model& m) : QObject(picture), picture_(picture), m_(m) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == picture_ && event->type() == QEvent::ToolTip)
            picture_->setToolTip(Paragraph(PictureTip(m_.ShownImage)));
        return false;
    }

private:
    QWidget* picture_;
    const Model& m_;
};

} // namespace

void TVirelonMainForm::ApplyTooltips()
{
    for (const ParameterTip& tip : ParameterTips) {
        ParameterControl& c = Control(tip.id);
        const ParameterRow& row = RowOf(tip.id);
        const QString what = QString::fromUtf8(tip.text);
        c.Label()->setToolTip(Paragraph(what));
        c.Edit()->setToolTip(Paragraph(what + QString::fromUtf8(EditEffect(row))));
        c.Bar()->setToolTip(Paragraph(what + QString::fromUtf8(BarEffect(row))));
    }
    // A legend entry's colour square carries its label's name with "Square" appended.
    for (const WidgetTip& tip : WidgetTips)
        for (const QString& name : {QString::fromUtf8(tip.name), QString::fromUtf8(tip.name) + "Square"})
            if (auto* w = findChild<QWidget*>(name))
                w->setToolTip(Paragraph(QString::fromUtf8(tip.text)));
    for (int i = 0; i < NeuronPageControl->count(); ++i)
        NeuronPageControl->setTabToolTip(i, NeuronPageControl->widget(i)->toolTip());
    OutputImage->setToolTip(Paragraph(PictureTip(m.ShownImage)));
    OutputImage->installEventFilter(new PictureTipFilter(OutputImage, m));
}

} // namespace virelon
