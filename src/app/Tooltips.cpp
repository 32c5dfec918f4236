// Every tooltip of the window: what a control is in the model, its unit and range, and how a
// value takes effect, in short sentences for students. A parameter's text comes from the parameter
// table, so that its range and unit cannot go stale.

#include "app/Tooltips.h"

#include "controls/ParameterTable.h"
#include "pictures/Palette.h"
#include "pictures/Translated.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QTabWidget>
#include <QWidget>

#include <string_view>
#include <utility>

namespace virelon {

namespace {

// How a typed value and a moved bar take effect, by what the parameter recomputes. The range of
// the experiment only takes effect in the next sweep; the field radius cannot be set at all.
const char* EditEffect(const ParameterRow& row)
{
    // Null means "no sentence": the caller's helper turns it into an empty string, so a control
    // that is not enabled shows the parameter's description alone.
    if (!row.Enabled)
        return nullptr;
    // This test comes before the switch because it overrides the follow-up: a row with
    // RangeMarkers gets the sentence about the next experiment whatever its ReturnFollowUp says.
    if (row.Extra == ChangeExtra::RangeMarkers)
        return QT_TRANSLATE_NOOP("Tooltips", "Type a value and press Enter; the next experiment uses it.");
    // There is no default label; None leaves the switch and takes the plain sentence after it.
    // QT_TRANSLATE_NOOP only marks a text for the translation files and returns it unchanged, so
    // what leaves here is still the source text, to be translated by the caller.
    switch (row.ReturnFollowUp) {
    case FollowUp::Neuron: return QT_TRANSLATE_NOOP("Tooltips", "Type a value and press Enter to rebuild the receptive field.");
    case FollowUp::Stimulus: return QT_TRANSLATE_NOOP("Tooltips", "Type a value and press Enter to rebuild the stimulus.");
    case FollowUp::Psth: return QT_TRANSLATE_NOOP("Tooltips", "Type a value and press Enter to recompute the PSTH.");
    case FollowUp::None: break;
    }
    return QT_TRANSLATE_NOOP("Tooltips", "Type a value and press Enter.");
}

// The edits take digits and a point only; a range below 0 is reached otherwise.
const char* NegativeValues(const ParameterRow& row)
{
    // Only the lower bound decides. A row with Min = 0 gets no sentence, while one with Min = -10
    // does, even if its present value is positive.
    if (!row.Enabled || row.Min >= 0)
        return nullptr;
    return row.Extra == ChangeExtra::StimulusPreview
               ? QT_TRANSLATE_NOOP("Tooltips", "The edit takes no minus sign: set a negative value with the slider or "
                                               "by dragging the stimulus in the picture.")
               : QT_TRANSLATE_NOOP("Tooltips", "The edit takes no minus sign: set a negative value with the slider.");
}

// The counterpart of EditEffect for the slider. It reads ReleaseFollowUp where the edit reads
// ReturnFollowUp, so one row may describe different effects for its two controls; a change to
// either column of the table changes only that control's text.
const char* BarEffect(const ParameterRow& row)
{
    if (!row.Enabled)
        return nullptr;
    // As for the edit, this case must be settled before the follow-up is looked at, or the row
    // would get a sentence chosen by its ReleaseFollowUp.
    if (row.Extra == ChangeExtra::RangeMarkers)
        return QT_TRANSLATE_NOOP("Tooltips", "Drag the slider; the next experiment uses the new value.");
    switch (row.ReleaseFollowUp) {
    case FollowUp::Neuron: return QT_TRANSLATE_NOOP("Tooltips", "Drag the slider; the receptive field is rebuilt when you let go.");
    case FollowUp::Stimulus:
        // Only the size and the offsets draw the disc while the bar moves.
        return row.Extra == ChangeExtra::StimulusPreview
                   ? QT_TRANSLATE_NOOP("Tooltips", "Drag the slider to preview; the stimulus is rebuilt when you let go.")
                   : QT_TRANSLATE_NOOP("Tooltips", "Drag the slider; the stimulus is rebuilt when you let go.");
    case FollowUp::Psth: return QT_TRANSLATE_NOOP("Tooltips", "Drag the slider; the PSTH is recomputed when you let go.");
    case FollowUp::None: break;
    }
    return QT_TRANSLATE_NOOP("Tooltips", "Drag the slider.");
}

// Both members point at string literals, so the table needs no clean-up. The name must equal the
// widget's object name exactly, and the text is the untranslated key that is looked up when the
// tooltips are set.
struct WidgetTip {
    const char* name;
    const char* text;
};
// An entry whose name matches no widget is passed over silently, so renaming a control without
// changing its entry here loses the tooltip with no error. Nothing is filled into these texts
// except a key appended at the end; texts that need a colour name belong in PaletteTips.
const WidgetTip WidgetTips[] = {
    {"MainMenu1", QT_TRANSLATE_NOOP("Tooltips", "File: load and save parameters, save pictures and data. Edit: copy them to the clipboard. "
                  "Help: about the program.")},
    {"NeuronPageControl", QT_TRANSLATE_NOOP("Tooltips", "Each tab shows its own picture on the left. Ctrl+Tab moves to the next tab.")},
    {"ReceptiveFieldTabSheet", QT_TRANSLATE_NOOP("Tooltips", "The neuron's receptive field: how the field is built from the dendrites.")},
    {"StimulusTabSheet", QT_TRANSLATE_NOOP("Tooltips", "The light stimulus shown to the neuron: a disc or a grating.")},
    {"CircularStimulusOfVariableRadiusExperimentTabSheet",
     QT_TRANSLATE_NOOP("Tooltips", "The experiment: a centred stimulus grows step by step, a disc by its radius or a grating by its "
                                   "half bar width, and the mean response is recorded for every step.")},
    {"PSTHTabSheet", QT_TRANSLATE_NOOP("Tooltips", "The peri-stimulus time histogram: the neuron's spikes per time unit while the stimulus is on "
                     "and after it is switched off.")},
    {"AboutTabSheet", QT_TRANSLATE_NOOP("Tooltips", "About the program and where it keeps its settings.")},
    {"AboutMemo", QT_TRANSLATE_NOOP("Tooltips", "About the program and where it keeps its settings.")},
    {"StimulusTypeRadioGroup", QT_TRANSLATE_NOOP("Tooltips", "The kind of stimulus: a bright disc or a grating of bright bars.")},
    {"CircularStimulusRadioButton", QT_TRANSLATE_NOOP("Tooltips", "A bright disc of the given size at the given offset from the field centre.")},
    {"GratingStimulusRadioButton", QT_TRANSLATE_NOOP("Tooltips", "Parallel bright bars, each twice the stimulus size wide, turned by the rotation "
                                   "angle.")},
    {"InvertedStimulusCheckBox", QT_TRANSLATE_NOOP("Tooltips", "Swap light and dark: everything but the disc or the bars is lit.")},
    {"ResetNeuronButton", QT_TRANSLATE_NOOP("Tooltips", "Put the receptive field's parameters back to their start values and rebuild it.")},
    {"ResetStimulusButton", QT_TRANSLATE_NOOP("Tooltips", "Put the stimulus parameters back to their start values and rebuild it.")},
    {"ResetPSTHButton", QT_TRANSLATE_NOOP("Tooltips", "Put the spontaneous activity and the time scale back to their start values.")},
    {"ResetCircularExperimentButton", QT_TRANSLATE_NOOP("Tooltips", "Put the averaged range of PSTH points back to its start values.")},
    {"CircularStimulusOfVariableRadiusExperimentButton",
     QT_TRANSLATE_NOOP("Tooltips", "Start the experiment: a centred disc from radius 0 (a grating from 1) up to one pixel less than the field "
     "radius, one PSTH per radius.")},
    {"StopCircularStimulusOfVariableRadiusExperimentButton",
     QT_TRANSLATE_NOOP("Tooltips", "Stop the experiment after the radius being computed; the radii computed so far are kept.")},
    {"ExperimentProgressLabel", QT_TRANSLATE_NOOP("Tooltips", "How far the running experiment has come.")},
    {"ExperimentProgressBar", QT_TRANSLATE_NOOP("Tooltips", "How far the running experiment has come, as a share of the field radius.")},
    {"Label1", QT_TRANSLATE_NOOP("Tooltips", "The experiment averages the PSTH over the points from the first up to, but not including, the last.")},
    {"PSTHStringGrid", QT_TRANSLATE_NOOP("Tooltips", "One row per PSTH point: the point number and the spikes per time unit at that point.")},
    {"CircularStimulusOfVariableRadiusExperimentStringGrid",
     QT_TRANSLATE_NOOP("Tooltips", "One row per stimulus radius in pixels: the mean spikes per time unit over the chosen range of PSTH points.")},
    {"ShowAnalysisCheckBox",
     QT_TRANSLATE_NOOP("Tooltips", "Summarise the experiment's curve and every kept one: preferred radius, suppression "
     "indices, the sizes the papers report, and two fitted models, drawn over the picture in their own colours and "
     "dashes and named in the legend.")},
    {"AnalysisPanel",
     QT_TRANSLATE_NOOP("Tooltips", "The preferred radius is where the curve peaks. Suppression index: (peak - response "
     "at the largest radius) / (peak - spontaneous activity); the floored index takes the rates at no less than 0, as "
     "a real neuron's are, and lies in 0 to 1. Diameters are twice the radius. The difference of Gaussians R0 + "
     "Kc(1 - exp(-(r/wc)\u00b2)) - Ks(1 - exp(-(r/ws)\u00b2)) and the ratio R0 + Kc(1 - exp(-(r/wc)\u00b2)) / (1 + Ks(1 - "
     "exp(-(r/ws)\u00b2))) integrate a Gaussian centre and surround over the disc, with Kc, Ks >= 0, ws >= wc and R0 "
     "held at the spontaneous activity. A fit on a bound, or with no finite best point, says why and is not drawn. "
     "The \u00b1 values are standard errors scaled by the misfit: the model neuron has no noise, so they tell how "
     "sharply the curve pins a parameter, not how a repeated measurement would scatter. The smaller AIC names the "
     "better model.")},
    {"KeepCurveButton", QT_TRANSLATE_NOOP("Tooltips", "Keep this curve to compare with the next runs (Ctrl+K): it is drawn in colour under the "
                        "current one and listed in a column of its own. Up to eight; a ninth replaces the oldest.")},
    {"ClearKeptCurvesButton", QT_TRANSLATE_NOOP("Tooltips", "Remove every kept curve.")},
    {"KeepPSTHButton", QT_TRANSLATE_NOOP("Tooltips", "Keep this PSTH to compare with the next runs (Ctrl+K): it is drawn in colour over the bars "
                       "and listed in a column of its own. Up to eight; a ninth replaces the oldest.")},
    {"ClearKeptPSTHButton", QT_TRANSLATE_NOOP("Tooltips", "Remove every kept PSTH.")},
    {"KeptPSTHNote", QT_TRANSLATE_NOOP("Tooltips", "Which kept PSTH a ninth one replaced.")},
    // The colour legend below the picture.
    {"ColourLegendLabel", QT_TRANSLATE_NOOP("Tooltips", "What the colours in the pictures mean.")},
    {"StimulusLegend", QT_TRANSLATE_NOOP("Tooltips", "The stimulus is drawn as a brightened area over the receptive field.")},
    {"PsthLegendLabel", QT_TRANSLATE_NOOP("Tooltips", "In the PSTH picture, the bar colour shows whether the stimulus is on. Silver lines mark "
                        "the switch-off and the end of the run.")},
    {"FieldLegendLabel", QT_TRANSLATE_NOOP("Tooltips", "In the receptive-field picture, the colour shows how light at a point acts on the neuron.")},
};

// The legend entries that name a colour of the palette shown: "%1" is its name, capitalised.
struct PaletteTip {
    const char* name;
    const char* text;
    // A pointer to member names which colour of a palette is meant, not a value. The constant
    // table can thus serve whichever palette is in use: the name is read only when it is applied
    // to a concrete Palette object.
    const char* pictures::Palette::*colour;
};
// Each text holds one %1, which ApplyPaletteTooltips fills. These names are kept out of
// WidgetTips, since that table's loop would show the %1 unreplaced.
const PaletteTip PaletteTips[] = {
    {"SignalOnLegend", QT_TRANSLATE_NOOP("Tooltips", "%1 bars: points while the stimulus is on."), &pictures::Palette::signalOnName},
    {"SignalOffLegend", QT_TRANSLATE_NOOP("Tooltips", "%1 bars: points after the stimulus is switched off."), &pictures::Palette::signalOffName},
    {"OnFieldLegend", QT_TRANSLATE_NOOP("Tooltips", "%1: light here raises the neuron's firing (ON field)."), &pictures::Palette::onFieldName},
    {"OffFieldLegend", QT_TRANSLATE_NOOP("Tooltips", "%1: light here lowers the neuron's firing (OFF field)."), &pictures::Palette::offFieldName},
    {"FieldEndLegend", QT_TRANSLATE_NOOP("Tooltips", "%1: the rim where the receptive field ends."), &pictures::Palette::rimName},
};

// A colour name of the palette, in the window's language, with a capital.
QString Capitalised(const char* word)
{
    // The word is translated before its first letter is raised, so the capital lands on the
    // translated word and the lookup still uses the spelling the palette holds.
    QString text = pictures::ColourName(word);
    // Indexing the first character of an empty string is out of range, so an empty name is
    // returned as it is.
    if (!text.isEmpty())
        text[0] = text[0].toUpper();
    return text;
}

// Qt wraps a tooltip into lines only when it is rich text; plain sentences would run across the
// whole screen.
QString Paragraph(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

// The picture area describes what it shows, by the selector of the shown picture, in the colours
// of the palette shown.
QString PictureTip(const Model& m)
{
    // Looked up on every call rather than remembered, so the text follows the model's palette
    // choice at that moment.
    const pictures::Palette& palette = pictures::PaletteOf(m);
    // Only 2, 3 and 4 have a text of their own; every other value gets the receptive-field text of
    // the default branch.
    switch (m.ShownImage) {
    case 2:
        return QCoreApplication::translate("Tooltips", "The stimulus, brightened over the receptive field. Drag inside "
                                                       "the disc to move it; drag near its edge to change its size.");
    case 3:
        // The first colour begins a sentence and is capitalised, the second stands inside it and
        // is not. Passing both names in one arg call replaces them in a single pass, so a name
        // containing a percent sign could not be taken for a placeholder.
        return QCoreApplication::translate("Tooltips", "The PSTH: spikes per time unit against time. %1 bars while the "
                                                       "stimulus is on, %2 after; silver lines mark the switch-off and "
                                                       "the end of the run.")
            .arg(Capitalised(palette.signalOnName), pictures::ColourName(palette.signalOffName));
    case 4:
        return QCoreApplication::translate("Tooltips", "The experiment: the mean spikes per time unit against the "
                                                       "radius of the centred stimulus.");
    default:
        // %1 and %2 each occur twice, and arg replaces every occurrence, so three names fill five
        // places. All stand inside a sentence and keep their small letter.
        return QCoreApplication::translate("Tooltips", "The receptive field: %1 ON field, %2 OFF field, %3 rim. Light "
                                                       "on %1 raises the firing, light on %2 lowers it.")
            .arg(pictures::ColourName(palette.onFieldName), pictures::ColourName(palette.offFieldName),
                 pictures::ColourName(palette.rimName));
    }
}

// Refreshes the picture's tooltip just before it is shown.
class PictureTipFilter : public QObject {
public:
    // The picture is also the QObject parent, so Qt deletes the filter together with it. The model
    // is held by reference and must outlive the picture.
    PictureTipFilter(QWidget* picture, const Model& m) : QObject(picture), picture_(picture), m_(m) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt sends the ToolTip event before the text appears, so setting it here is early enough.
        // setToolTip itself sends a ToolTipChange event through this filter, but that is another
        // type and does not lead back into this branch.
        if (watched == picture_ && event->type() == QEvent::ToolTip)
            picture_->setToolTip(Paragraph(PictureTip(m_)));
        // False lets the event go on to the widget, which then shows the text just set. Returning
        // true would swallow the event and no tooltip would appear.
        return false;
    }

private:
    QWidget* picture_;
    // A reference rather than a copy: the shown picture and the palette are read anew at each
    // tooltip.
    const Model& m_;
};

// The controls a menu command with a key of its own works, and that command.
constexpr std::pair<const char*, const char*> KeyedControls[] = {
    {"CircularStimulusOfVariableRadiusExperimentButton", "MenuRunExperiment"},
    {"StopCircularStimulusOfVariableRadiusExperimentButton", "MenuStopExperiment"},
    {"ShowAnalysisCheckBox", "MenuShowAnalysis"},
};

// " (F5)" for a control its command's key works, as the key is named on this desktop; else empty.
QString KeyOf(const QWidget& window, const char* control)
{
    // The string_view makes this a comparison of characters; two plain char pointers would be
    // compared by address. The action is looked up by object name, so the menus must exist before
    // the tooltips are applied, or the key is left out.
    for (const auto& [name, command] : KeyedControls)
        if (std::string_view(name) == control)
            if (auto* action = window.findChild<QAction*>(QString::fromUtf8(command)))
                return QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    // Reached for a control without a keyed command and also when the command's action is not
    // found; the tooltip then ends after its description.
    return {};
}

} // namespace

// Expects the window's controls and menus to be built, since everything is found by object name at
// the time of the call; a widget added later gets nothing. Each call installs another event filter
// on the picture, so a palette switch goes through ApplyPaletteTooltips instead of repeating this.
void ApplyTooltips(QWidget& window, const Model& m)
{
    // A name without a widget is skipped, which lets the loops below try names that need not
    // exist, such as the "Square" of a control that is no legend entry.
    const auto setTip = [&](const QString& name, const QString& tip) {
        if (auto* w = window.findChild<QWidget*>(name))
            w->setToolTip(Paragraph(tip));
    };
    // Sentences after the description, each translated on its own.
    const auto then = [](const char* sentence) {
        // The leading space separates the sentence from the text before it. It is added only when
        // there is a sentence, so a null leaves no trailing blank.
        return sentence ? QLatin1Char(' ') + QCoreApplication::translate("Tooltips", sentence) : QString();
    };
    // One row serves up to three widgets: the label, the edit and the slider. All begin with the
    // same description; the edit and the slider add how their own kind of input takes effect.
    for (const ParameterRow& row : ParameterTable) {
        // The description arrives in the window's language already and is not sent through
        // translate again, unlike the sentences appended to it.
        const QString what = QString::fromStdString(Description(row, InWindowLanguage));
        // The label's name is built from EditName but the slider's from Name, so both columns of
        // the table must agree with the object names in the window.
        const QString edit = QString::fromUtf8(row.EditName);
        setTip(edit + "_Label", what);
        setTip(edit, what + then(EditEffect(row)) + then(NegativeValues(row)));
        setTip(QString::fromUtf8(row.Name) + "TrackBar", what + then(BarEffect(row)));
    }
    // A legend entry's colour square carries its label's name with "Square" appended.
    for (const WidgetTip& tip : WidgetTips)
        for (const QString& name : {QString::fromUtf8(tip.name), QString::fromUtf8(tip.name) + "Square"})
            setTip(name, QCoreApplication::translate("Tooltips", tip.text) + KeyOf(window, tip.name));
    // This must follow the loop over WidgetTips, because it copies the tooltips that loop gave the
    // pages onto their tabs. They are already wrapped as paragraphs and are passed on as they are;
    // wrapping them again would escape the tags and show them as text.
    if (auto* pages = window.findChild<QTabWidget*>(QStringLiteral("NeuronPageControl")))
        for (int i = 0; i < pages->count(); ++i)
            pages->setTabToolTip(i, pages->widget(i)->toolTip());
    // The filter is not kept here: the picture, given as its parent, owns it.
    if (auto* picture = window.findChild<QWidget*>(QStringLiteral("OutputImage")))
        picture->installEventFilter(new PictureTipFilter(picture, m));
    // Fills in the legend entries left out above and gives the picture its first text, before any
    // tooltip event has reached the filter.
    ApplyPaletteTooltips(window, m);
}

// Reads the palette from the model, so the model's choice must be changed before the call, as
// ColourBlindSafeClick does. It only replaces texts, so it can be repeated at will.
void ApplyPaletteTooltips(QWidget& window, const Model& m)
{
    const pictures::Palette& palette = pictures::PaletteOf(m);
    // The text is made once per entry and given to both the label and its colour square:
    // "SignalOnLegend" and "SignalOnLegendSquare" show the same sentence.
    for (const PaletteTip& tip : PaletteTips) {
        // The colour name is filled in before Paragraph escapes the text, so special characters in
        // a translated name are escaped too.
        const QString text =
            Paragraph(QCoreApplication::translate("Tooltips", tip.text).arg(Capitalised(palette.*tip.colour)));
        for (const QString& name : {QString::fromUtf8(tip.name), QString::fromUtf8(tip.name) + "Square"})
            if (auto* w = window.findChild<QWidget*>(name))
                w->setToolTip(text);
    }
    // Renews the stored text at once, so that it names the new colours even before the filter next
    // rewrites it.
    if (auto* picture = window.findChild<QWidget*>(QStringLiteral("OutputImage")))
        picture->setToolTip(Paragraph(PictureTip(m)));
}

} // namespace virelon
