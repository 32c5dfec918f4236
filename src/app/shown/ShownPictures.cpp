#include "app/shown/ShownPictures.h"

#include "pictures/Overlays.h"
#include "pictures/Palette.h"
#include "pictures/PictureCopy.h"
#include "pictures/Pictures.h"
#include "pictures/SummationOverlay.h"
#include "pictures/Translated.h"

#include <QPainter>

namespace virelon {

ShownPictures::ShownPictures(Model& m, ImageView& view, const KeptCurves& kept) : m_(m), view_(view), kept_(kept)
{
    // Whatever is assigned next replaces the copy the markers were drawn on.
    assigned_ = QObject::connect(&view_, &ImageView::Assigned, &view_, [this] { rangeMarkersShown_ = false; });
}

ShownPictures::~ShownPictures() { QObject::disconnect(assigned_); }

void ShownPictures::Create()
{
    stored_.ReceptiveField = pictures::MakeStoredPicture();
    view_.Assign(stored_.ReceptiveField);
    stored_.Stimulus = pictures::MakeStoredPicture();
    stored_.Psth = pictures::MakeStoredPicture();
    stored_.Experiment = pictures::MakeStoredPicture();
}

void ShownPictures::Release()
{
    stored_ = {};
    drawSpikes_ = {};
    experimentBase_ = QImage();
    released_ = true;
}

const QImage* ShownPictures::StoredPicture(int shownImage) const
{
    switch (shownImage) {
    case 1: return &stored_.ReceptiveField;
    case 2: return &stored_.Stimulus;
    case 3: return &stored_.Psth;
    case 4: return &stored_.Experiment;
    case SpikesImage: return drawSpikes_ ? &stored_.Spikes : nullptr;
    default: return nullptr;
    }
}

void ShownPictures::Show(int shownImage)
{
    if (const QImage* picture = StoredPicture(shownImage))
        view_.Assign(*picture);
}

// --- The field ---

void ShownPictures::DrawFieldPicture()
{
    pictures::DrawReceptiveField(m_, stored_.ReceptiveField);
    if (lesson_) {
        trueField_ = stored_.ReceptiveField.copy();
        ComposeLessonField();
    }
    fieldMemo_.Remember(m_, stored_.ReceptiveField);
}

void ShownPictures::FieldBuilt()
{
    if (!fieldMemo_.UpToDate(m_, stored_.ReceptiveField)) {
        DrawFieldPicture();
        if (lesson_ && m_.ShownImage == 1) {
            MarksChanged(); // shows the lesson's picture with the cursor
            return;
        }
    }
    if (m_.ShownImage == 1)
        view_.Assign(stored_.ReceptiveField);
}

void ShownPictures::ComposeLessonField()
{
    const LessonSession& s = *lesson_;
    QImage picture = s.Rules.HideReceptiveField && !s.Revealed ? EmptyFieldPicture(m_.RadiusOfReceptiveField, pictures::PaletteOf(m_).rim)
                                                               : trueField_.copy();
    DrawMarks(picture, s.Map, s.Revealed);
    stored_.ReceptiveField = picture;
    if (lessonFieldDrawn_)
        lessonFieldDrawn_();
}

void ShownPictures::LessonChanged(const LessonSession* lesson)
{
    lesson_ = lesson;
    if (!lesson_)
        trueField_ = QImage();
}

// The field picture as the lesson shows it: empty or true, with the marks over it. The memo keeps
// it as the picture of these values, so the stimulus and the sweep draw over it as over any field.
void ShownPictures::MarksChanged()
{
    if (!lesson_ || trueField_.isNull())
        return;
    ComposeLessonField();
    fieldMemo_.Remember(m_, stored_.ReceptiveField);
    if (m_.ShownImage != 1)
        return;
    view_.Assign(stored_.ReceptiveField);
    if (view_.hasFocus()) {
        QPainter painter(&view_.Canvas());
        painter.setPen(QPen(QColor(0, 255, 255), 1));
        painter.drawRect(lesson_->Cursor.x() - 3, lesson_->Cursor.y() - 3, 6, 6);
    }
    view_.Changed();
}

// --- The stimulus ---

void ShownPictures::StimulusStarted(bool later)
{
    stimulusPending_ = later;
    if (!stimulusPending_)
        pictures::CopyPicture(stored_.ReceptiveField, stored_.Stimulus);
}

void ShownPictures::StimulusRefused()
{
    // A refused stimulus leaves the picture as the field it was copied from.
    if (std::exchange(stimulusPending_, false))
        pictures::CopyPicture(stored_.ReceptiveField, stored_.Stimulus);
}

void ShownPictures::StimulusBuilt()
{
    if (!stimulusPending_)
        pictures::BrightenStimulus(m_, stored_.Stimulus);
    if (m_.ShownImage == 2)
        view_.Assign(stored_.Stimulus);
}

void ShownPictures::DrawPendingStimulus()
{
    // Drawn as the stimulus build would have drawn it: the field picture and the stimulus are
    // still those of that build.
    if (!std::exchange(stimulusPending_, false))
        return;
    pictures::CopyPicture(stored_.ReceptiveField, stored_.Stimulus);
    pictures::BrightenStimulus(m_, stored_.Stimulus);
}

// --- The PSTH ---

void ShownPictures::PsthDiscarded()
{
    pictures::FillWhite(stored_.Psth);
    psthDrawnFrom_.reset();
}

void ShownPictures::PsthComputed()
{
    psthDrawnWith_ = ParameterSetOf(m_);
    pictures::DrawPsthChart(m_, stored_.Psth, KeptOverlay(RunKind::Psth), psthScale_ ? &*psthScale_ : nullptr);
    psthDrawnFrom_ = m_.PSTHOutput;
}

void ShownPictures::SetFixedScale(bool on)
{
    if (on == psthScale_.has_value())
        return;
    if (on)
        psthScale_.emplace(); // the range of the next drawing, the one below if there is a PSTH
    else
        psthScale_.reset();
    if (!PsthShowsCurrent() || released_)
        return;
    PsthComputed();
    if (m_.ShownImage == 3)
        Show(3);
}

ParameterSet ShownPictures::PsthDrawnWith() const { return psthDrawnWith_.value_or(ParameterSetOf(m_)); }

void ShownPictures::ShowRangeMarkers()
{
    view_.Assign(stored_.Psth);
    view_.SetPenWidth(2);
    pictures::DrawRangeMarkers(view_.Canvas(), m_.PlotLeft, m_.PSTHbegin, m_.PSTHend);
    view_.Changed();
    rangeMarkersShown_ = true;
}

// --- The experiment ---

void ShownPictures::ExperimentSwept(SweptExperiment swept)
{
    swept_ = std::move(swept);
    experimentBase_ = stored_.Experiment;
}

void ShownPictures::DrawExperiment()
{
    if (!swept_)
        return;
    pictures::DrawExperimentChart(swept_->Results, swept_->FieldRadius, stored_.Experiment, swept_->LastComputed,
                                  KeptOverlay(RunKind::Experiment));
    experimentBase_ = stored_.Experiment;
}

void ShownPictures::ShowAnalysis(const sim::SummationAnalysis* analysis)
{
    if (!swept_)
        return;
    // The picture starts from the experiment's own, whatever was drawn over it before; a picture
    // released at the close stays released.
    if (!stored_.Experiment.isNull())
        stored_.Experiment = experimentBase_;
    if (analysis && !stored_.Experiment.isNull()) {
        // In the frame the picture was drawn in, grown for the kept curves.
        const pictures::Comparison kept = KeptOverlay(RunKind::Experiment);
        pictures::DrawSummationFits(stored_.Experiment, pictures::FrameValues(swept_->Results, kept),
                                    swept_->FieldRadius, pictures::DrawnFits(*analysis), kept);
    }
}

// --- Kept runs ---

std::vector<std::string> ShownPictures::KeptLabels(RunKind kind, TextIn in) const
{
    const ParameterSet current = kind == RunKind::Experiment ? (swept_ ? swept_->Parameters : ParameterSetOf(m_))
                                                             : PsthDrawnWith();
    // What differs from a lesson's neuron would tell what the lesson hides: a lesson's runs are
    // named by the student's probes.
    if (lesson_)
        return ProbeLabels(kind, kept_.Of(kind), current, in);
    return KeptRunLabels(kind, kept_.Of(kind), current, true, in);
}

pictures::Comparison ShownPictures::KeptOverlay(RunKind kind) const
{
    return pictures::ComparisonOf(kept_.Of(kind), KeptLabels(kind, InWindowLanguage));
}

// --- The palette ---

void ShownPictures::PaletteChanged(bool sweepRunning)
{
    if (m_.StartupDone == 0 || sweepRunning || released_)
        return;
    if (!m_.ReceptiveFieldStale) {
        DrawFieldPicture();
        if (!m_.StimulusStale && !stimulusPending_) {
            pictures::CopyPicture(stored_.ReceptiveField, stored_.Stimulus);
            pictures::BrightenStimulus(m_, stored_.Stimulus);
        }
    }
    // The PSTH picture is redrawn only while it still shows the PSTH held now: a sweep computes
    // PSTHs without drawing them.
    if (PsthShowsCurrent())
        PsthComputed();
    if (drawSpikes_)
        drawSpikes_(pictures::PaletteOf(m_), stored_.Spikes);
    // The range markers a range change put over the PSTH stay on it.
    if (rangeMarkersShown_)
        ShowRangeMarkers();
    else if (lesson_ && m_.ShownImage == 1)
        MarksChanged();
    else
        Show(m_.ShownImage);
}

void ShownPictures::SpikesDrawn(std::function<void(const pictures::Palette&, QImage&)> draw)
{
    drawSpikes_ = std::move(draw);
    if (released_)
        return;
    drawSpikes_(pictures::PaletteOf(m_), stored_.Spikes);
    if (m_.ShownImage == SpikesImage)
        view_.Assign(stored_.Spikes);
}

// --- The report ---

pictures::Figure ShownPictures::FigureOf(pictures::FigureKind kind, const QString& program) const
{
    const QImage& picture = kind == pictures::FigureKind::Stimulus ? stored_.Stimulus : stored_.ReceptiveField;
    const bool chart = kind == pictures::FigureKind::Psth || kind == pictures::FigureKind::Experiment;
    const RunKind runs = kind == pictures::FigureKind::Psth ? RunKind::Psth : RunKind::Experiment;
    return pictures::Figure(m_, kind, picture, program, chart ? KeptOverlay(runs) : pictures::Comparison{});
}

void ShownPictures::ProbeDrawn(const QImage& picture, const QStringList& lines)
{
    probe_ = picture;
    probeLines_ = lines;
}

pictures::LabReport ShownPictures::Report(const QString& program, const QString& when, const QPageSize& pageSize) const
{
    const pictures::StoredPictures pictures{stored_.ReceptiveField, stored_.Stimulus, stored_.Psth, stored_.Experiment,
                                            drawSpikes_ ? stored_.Spikes : QImage(), probe_, probeLines_};
    const pictures::KeptFigures kept{KeptOverlay(RunKind::Psth), KeptOverlay(RunKind::Experiment)};
    std::optional<pictures::ReportMap> map;
    if (lesson_)
        map = pictures::ReportMap{stored_.ReceptiveField, MapReportLines(*lesson_)};
    return pictures::LabReport(m_, pictures, program, when, pageSize, kept, map);
}

} // namespace virelon
