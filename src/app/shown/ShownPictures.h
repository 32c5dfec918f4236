#pragma once
// The one owner of what the window shows: the four stored pictures and what each was drawn from,
// the lesson's true field, the kept runs drawn under the charts, the range markers over the PSTH.
// The builds, the palette, the lesson and the reveal tell it what changed; the picture area, the
// save and copy commands, the figures, the report and the picture's description ask it. The
// palette and the lesson's hiding are applied here and nowhere else, so every door that takes a
// picture from here follows both.

#include "app/lesson/LessonSession.h"
#include "controls/ImageView.h"
#include "model/KeptRuns.h"
#include "model/Model.h"
#include "pictures/FieldPictureMemo.h"
#include "pictures/KeptOverlay.h"
#include "pictures/Figure.h"
#include "pictures/LabReport.h"
#include "pictures/Pictures.h"
#include "analysis/SummationAnalysis.h"

#include "pictures/Palette.h"

#include <QImage>
#include <QMetaObject>

#include <functional>

#include <optional>
#include <string>
#include <vector>

namespace virelon {

// What the variable-radius sweep that ended last left for its picture, its analysis and the
// data commands.
struct SweptExperiment {
    sim::SummationCurve Curve;
    std::vector<double> Results; // every element, as the picture's value range covers them
    double FieldRadius = 0;
    int LastComputed = 0;        // the curve ends here (a stopped sweep)
    int FirstRadius = 0, EndRadius = 0; // the radii computed, as the data commands list them
    ParameterSet Parameters;     // what the sweep started from
};

class ShownPictures {
public:
    struct Stored {
        QImage ReceptiveField, Stimulus, Psth, Experiment;
        QImage Spikes; // the Spikes tab's raster and counted PSTH, once trials are drawn
    };
    // What ShownImage is while the Spikes tab is shown: no specified picture has this number.
    static constexpr int SpikesImage = 5;

    ShownPictures(Model& m, ImageView& view, const KeptCurves& kept);
    ~ShownPictures();
    ShownPictures(const ShownPictures&) = delete;
    ShownPictures& operator=(const ShownPictures&) = delete;

    // The four stored pictures, made once when the window is made; released when it closes.
    void Create();
    void Release();
    bool Released() const { return released_; }
    const Stored& Pictures() const { return stored_; }
    // The stored picture `shownImage` (1 to 4) names; null for any other number.
    const QImage* StoredPicture(int shownImage) const;

    // --- Told ---
    // A field build refilled the planes: the field picture is drawn unless it already shows these
    // values, in the lesson's way while one is open, and shown while the field tab is.
    void FieldBuilt();
    // The next field build draws the picture anew (a lesson opened or closed).
    void ForgetFieldPicture() { fieldMemo_ = {}; }
    // A stimulus build: the field picture as the stimulus picture's ground, then the stimulus over
    // it. `later`: a running sweep leaves a stimulus picture nobody looks at for later.
    void StimulusStarted(bool later);
    void StimulusRefused();
    void StimulusBuilt();
    bool StimulusPending() const { return stimulusPending_; }
    // Draws the stimulus picture a sweep left for later, if any.
    void DrawPendingStimulus();
    // The PSTH picture blanked, or drawn from the PSTH held now (with the kept runs).
    void PsthDiscarded();
    void PsthComputed();
    // "Fixed scale": the PSTH chart keeps its value range from now on, growing it only to show
    // what would not fit; off, each PSTH has its own. The picture is drawn again in it.
    void SetFixedScale(bool on);
    // Whether the PSTH picture shows the PSTH held now; whether one is drawn at all.
    bool PsthShowsCurrent() const { return psthDrawnFrom_ && *psthDrawnFrom_ == m_.PSTHOutput; }
    bool PsthDrawn() const { return psthDrawnFrom_.has_value(); }
    const std::optional<std::vector<double>>& PsthDrawnFrom() const { return psthDrawnFrom_; }
    ParameterSet PsthDrawnWith() const;
    // A sweep ended with `swept`, or its results were forgotten (a new sweep starts).
    void ExperimentSwept(SweptExperiment swept);
    void ForgetExperiment() { swept_.reset(); }
    const std::optional<SweptExperiment>& Experiment() const { return swept_; }
    // Draws the experiment picture from the last sweep with the kept curves; `analysis`, when
    // given, draws its fitted curve over it.
    void DrawExperiment();
    void ShowAnalysis(const sim::SummationAnalysis* analysis);
    // The kept runs of `kind` changed: the picture that shows them is drawn again.
    void KeptChanged(RunKind kind, bool sweepRunning);
    // The palette the model names changed: the pictures of the current results are drawn again
    // from what they were drawn from; nothing is computed again.
    void PaletteChanged(bool sweepRunning);
    // The Spikes tab drew trials: `draw` paints its picture in a palette, now and whenever the
    // palette changes; shown while the tab is.
    void SpikesDrawn(std::function<void(const pictures::Palette&, QImage&)> draw);
    bool SpikesShown() const { return static_cast<bool>(drawSpikes_); }
    // The profile, map and frequency window drew a run (its picture and measures), or withdrew it
    // (an empty picture): the lab report gives it a section while there is one.
    void ProbeDrawn(const QImage& picture, const QStringList& lines);
    // A lesson opened (the session), closed (null), its marks or cursor changed, or its field was
    // revealed: the field picture follows.
    void LessonChanged(const LessonSession* lesson);
    void MarksChanged();
    const QImage& TrueField() const { return trueField_; }
    // Called whenever the lesson's field picture (empty or true, with the marks) is drawn anew.
    void WhenLessonFieldDrawn(std::function<void()> drawn) { lessonFieldDrawn_ = std::move(drawn); }

    // --- Asked ---
    // Shows the stored picture `shownImage` in the picture area.
    void Show(int shownImage);
    // The PSTH with the range markers over it, on the shown copy, until another picture is shown.
    void ShowRangeMarkers();
    bool RangeMarkersShown() const { return rangeMarkersShown_; }
    // The labels of the kept runs of `kind` against the run now shown, as the charts, legends,
    // grids, descriptions and the CSV name them, in the language `in` gives: the window's own
    // (InWindowLanguage) on screen and in the pictures, English (InEnglish) in the CSV.
    std::vector<std::string> KeptLabels(RunKind kind, TextIn in) const;
    pictures::Comparison KeptOverlay(RunKind kind) const;
    // The figure of the picture tab `kind` and the lab report, as "Save figure..." and "Save lab
    // report..." write them; `program`: the program's name and version.
    pictures::Figure FigureOf(pictures::FigureKind kind, const QString& program) const;
    pictures::LabReport Report(const QString& program, const QString& when, const QPageSize& pageSize) const;

private:
    void DrawFieldPicture();
    // The lesson's field picture (empty or true, with the marks) from the true one.
    void ComposeLessonField();

    Model& m_;
    ImageView& view_;
    const KeptCurves& kept_;
    const LessonSession* lesson_ = nullptr;
    QMetaObject::Connection assigned_;

    Stored stored_;
    bool released_ = false;
    pictures::FieldPictureMemo fieldMemo_;
    QImage trueField_; // the lesson's field as the model draws it
    std::function<void()> lessonFieldDrawn_;
    bool stimulusPending_ = false;
    // The PSTH the PSTH picture was last drawn from, and with which parameters; empty once the
    // picture is blanked.
    std::optional<std::vector<double>> psthDrawnFrom_;
    std::optional<ParameterSet> psthDrawnWith_;
    std::optional<SweptExperiment> swept_;
    QImage experimentBase_; // the experiment picture (with any kept curves) without the analysis
    std::function<void(const pictures::Palette&, QImage&)> drawSpikes_;
    QImage probe_;
    QStringList probeLines_;
    bool rangeMarkersShown_ = false;
    std::optional<pictures::HeldRange> psthScale_; // while "Fixed scale" is on
};

} // namespace virelon
