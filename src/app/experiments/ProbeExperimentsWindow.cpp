/*
 * Builds the experiments window and runs its three kinds of measurement without blocking the user
 * interface. A run copies the host's model, plans a list of steps and computes one mean for each
 * step in short timer slices, until the list is done or a stop flag is seen. The results are then
 * turned into a curve or a map plus text lines, which the picture, the figure, the CSV saves and
 * the host's report share. Steps and means stay parallel: means_[i] belongs to steps_[i], and a
 * stopped run simply has fewer means. The open lesson decides whether the map may be offered, and
 * the buttons are brought back in line with it after each change. The controls' values are written
 * to the host's settings, but not before they have been loaded from there once.
 */
#include "app/experiments/ProbeExperimentsWindow.h"

#include "app/Dialogs.h"
#include "app/ProgramName.h"
#include "app/lesson/LessonSession.h"
#include "controls/ImageView.h"
#include "export/PictureExport.h"
#include "experiments/Measures.h"
#include "experiments/ProbeResponses.h"
#include "model/Errors.h"
#include "model/NumberText.h"
#include "persistence/DataText.h"
#include "persistence/FileNames.h"
#include "pictures/ProbeCharts.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTimer>

#include <cmath>

namespace virelon {

namespace {

// Numbers in labels, measures and captions go through here, so they are all written the way
// FloatToText writes them.
QString Num(double v) { return QString::fromStdString(FloatToText(v)); }

// The size in pixels of the drawing on screen. Figure() takes the chart's proportions from these
// two values as well, so changing one also reshapes the saved figure.
constexpr int PictureWidth = 490;
constexpr int PictureHeight = 330;
// A slice of steps runs this long before the window's events get their turn.
constexpr qint64 SliceMs = 15;
// This has to stay the minimum of both boxes, because Qt shows the special text "auto" only at a
// spin box's minimum. SelectedSettings compares with it exactly.
constexpr double AutoEnd = -10000; // the from and to boxes' "automatic" value

// As the window's other CSV saves offer it: with "." decimals, and in the form decimal-comma
// locales' spreadsheets expect.
const char* const FilterCsv = QT_TRANSLATE_NOOP(
    "FileFilters", "CSV with header (*.csv)|*.csv|CSV with header, decimal comma (*.csv)|*.csv|");
// Filter entries count from 1, so the decimal-comma entry, second in FilterCsv, is 2.
constexpr int FilterCsvDecimalComma = 2;

} // namespace

// The null test comes first, so the rules are read only with a lesson open. The combo entry, the
// start of a run, a map already drawn and the view beside the marks all depend on this one test.
bool MapOffered(const LessonSession* lesson)
{
    return !lesson || lesson->Rules.AllowAutomaticMapping || lesson->Revealed;
}

// Build comes first because the later calls use the controls it creates. loaded_ is still false
// here, so nothing done during construction can write the controls' starting values into the
// host's settings.
ProbeExperimentsWindow::ProbeExperimentsWindow(QWidget& owner, ProbeHost& host) : host_(host)
{
    Build(owner);
    timer_ = new QTimer(this);
    // A zero interval fires whenever the event loop has nothing else waiting, so slices follow
    // each other closely while clicks and repaints still get through.
    timer_->setInterval(0);
    connect(timer_, &QTimer::timeout, this, [this] { RunSlice(); });
    KindChanged();
    SetRunning(false);
}

// Defined where ProbeResponses.h is included, since destroying a unique_ptr needs the complete
// type. The page is not deleted here: it is a child of the owner widget, which deletes it.
ProbeExperimentsWindow::~ProbeExperimentsWindow() = default;

// Each setValue below fires a signal that leads to StoreControls. That call returns at once while
// loaded_ is false; otherwise the first control set would overwrite the stored values of those not
// yet read.
void ProbeExperimentsWindow::LoadControls()
{
    const Model& m = host_.ProbeSettings();
    const auto set = [](QDoubleSpinBox* box, double v, double fallback) {
        // Infinities and NaN take the fallback, while finite values outside the range are clamped:
        // a stored radius of 700 becomes 600.
        box->setValue(std::isfinite(v) ? v : fallback); // QDoubleSpinBox clamps into its range
    };
    // The kind goes first because its signal runs KindChanged, which may put in the map's default
    // step; the stored step set afterwards replaces that. An index outside 0 to 2 selects the
    // profile.
    kind_->setCurrentIndex(m.ProbeKind >= 0 && m.ProbeKind <= 2 ? m.ProbeKind : 0);
    set(size_, m.ProbeSize, 3);
    set(step_, m.ProbeStep, 2);
    set(angle_, m.ProbeAngle, 0);
    set(from_, m.ProbeFrom, AutoEnd);
    set(to_, m.ProbeTo, AutoEnd);
    steps_box_->setValue(m.ProbeWidths);
    // Must be set before the call below, which would otherwise return without storing anything.
    loaded_ = true;
    StoreControls(); // what the controls took, so that a value clamped here is what is kept
}

// Copies all the controls at once, whichever one changed. The spin boxes hold one decimal at most,
// so what is stored is the rounded value.
void ProbeExperimentsWindow::StoreControls()
{
    if (!loaded_)
        return;
    Model& m = host_.ProbeSettings();
    m.ProbeKind = kind_->currentIndex();
    m.ProbeSize = size_->value();
    m.ProbeStep = step_->value();
    m.ProbeAngle = angle_->value();
    m.ProbeFrom = from_->value();
    m.ProbeTo = to_->value();
    m.ProbeWidths = steps_box_->value();
}

// The settings are read the first time only; later the controls keep what the user left in them.
// The lesson is checked on every showing, as it may have changed while the window was hidden.
void ProbeExperimentsWindow::ShowWindow()
{
    if (!loaded_)
        LoadControls();
    FollowLesson();
    page_->show();
    page_->raise();
    page_->activateWindow();
}

// Each control gets its contents before its signal is connected, so filling the window triggers no
// handler. The layout is fixed: the page has a set size and each control a set place.
void ProbeExperimentsWindow::Build(QWidget& owner)
{
    // Qt::Window makes this a separate top-level window although it has a parent. The parent still
    // owns it, and the page owns the controls, so the raw pointers need no delete.
    page_ = new QWidget(&owner, Qt::Window);
    page_->setObjectName(QStringLiteral("ProbeExperimentsWindow"));
    page_->setWindowTitle(QCoreApplication::translate("ProbeExperimentsWindow", "Profile, map and frequency"));
    page_->setFixedSize(506, 616);

    kind_ = new QComboBox(page_);
    kind_->setObjectName(QStringLiteral("ProbeKindCombo"));
    // The order of the entries is a contract: SelectedKind, FollowLesson and the stored ProbeKind
    // use the indices 0, 1 and 2.
    kind_->addItems({QCoreApplication::translate("ProbeExperimentsWindow", "Profile"), QCoreApplication::translate("ProbeExperimentsWindow", "2-D map"), QCoreApplication::translate("ProbeExperimentsWindow", "Spatial frequency")});
    kind_->setGeometry(8, 8, 150, 26);
    kind_->setAccessibleName(QCoreApplication::translate("ProbeExperimentsWindow", "Experiment"));
    // Connected after addItems, which already changes the current index; KindChanged would then
    // reach for spin boxes that do not exist yet.
    connect(kind_, &QComboBox::currentIndexChanged, this, [this] {
        KindChanged();
        StoreControls();
    });

    run_ = new QPushButton(QCoreApplication::translate("ProbeExperimentsWindow", "Run"), page_);
    run_->setObjectName(QStringLiteral("RunProbeButton"));
    run_->setGeometry(166, 8, 80, 26);
    connect(run_, &QPushButton::clicked, this, [this] { RunClick(); });
    stop_ = new QPushButton(QCoreApplication::translate("ProbeExperimentsWindow", "Stop"), page_);
    stop_->setObjectName(QStringLiteral("StopProbeButton"));
    stop_->setGeometry(252, 8, 80, 26);
    // Raises the flag and nothing more; the next slice sees it and ends the run through Finish, so
    // the steps computed so far are still drawn.
    connect(stop_, &QPushButton::clicked, this, [this] { stopRequested_ = true; });
    progress_ = new QProgressBar(page_);
    progress_->setObjectName(QStringLiteral("ProbeProgressBar"));
    progress_->setGeometry(340, 10, 154, 22);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    progress_->setAccessibleName(QCoreApplication::translate("ProbeExperimentsWindow", "Experiment progress"));

    // Makes a caption and its box as a pair: the caption starts at x and the box 80 pixels to its
    // right.
    const auto number = [this](const char* name, const QString& label, int x, int y, double lo, double hi,
                               double value, int decimals) {
        auto* caption = new QLabel(label, page_);
        caption->setGeometry(x, y, 78, 24);
        auto* box = new QDoubleSpinBox(page_);
        box->setObjectName(QString::fromLatin1(name));
        box->setGeometry(x + 80, y, 80, 24);
        box->setRange(lo, hi);
        box->setDecimals(decimals);
        box->setValue(value);
        box->setAccessibleName(label);
        caption->setBuddy(box);
        connect(box, &QDoubleSpinBox::valueChanged, this, [this] { StoreControls(); });
        return box;
    };
    const exp::Settings profile = exp::DefaultSettings(exp::Kind::Profile);
    const exp::Settings frequency = exp::DefaultSettings(exp::Kind::Frequency);
    size_ = number("ProbeSizeEdit", QCoreApplication::translate("ProbeExperimentsWindow", "Disc radius"), 8, 42, 0, 600, profile.Size, 1);
    step_ = number("ProbeStepEdit", QCoreApplication::translate("ProbeExperimentsWindow", "Step"), 174, 42, 0.5, 500, profile.Step, 1);
    angle_ = number("ProbeAngleEdit", QCoreApplication::translate("ProbeExperimentsWindow", "Angle (°)"), 340, 42, -360, 360, profile.Angle, 1);
    from_ = number("ProbeFromEdit", QCoreApplication::translate("ProbeExperimentsWindow", "From"), 8, 72, AutoEnd, 1000, AutoEnd, 1);
    to_ = number("ProbeToEdit", QCoreApplication::translate("ProbeExperimentsWindow", "To"), 174, 72, AutoEnd, 1000, AutoEnd, 1);
    from_->setSpecialValueText(QCoreApplication::translate("ProbeExperimentsWindow", "auto"));
    to_->setSpecialValueText(QCoreApplication::translate("ProbeExperimentsWindow", "auto"));
    auto* stepsCaption = new QLabel(QCoreApplication::translate("ProbeExperimentsWindow", "Widths"), page_);
    stepsCaption->setGeometry(340, 72, 78, 24);
    steps_box_ = new QSpinBox(page_);
    steps_box_->setObjectName(QStringLiteral("ProbeStepsEdit"));
    steps_box_->setGeometry(420, 72, 74, 24);
    steps_box_->setRange(1, 1024);
    steps_box_->setValue(frequency.Steps);
    steps_box_->setAccessibleName(QCoreApplication::translate("ProbeExperimentsWindow", "Number of bar widths"));
    connect(steps_box_, &QSpinBox::valueChanged, this, [this] { StoreControls(); });
    stepsCaption->setBuddy(steps_box_);

    picture_ = new ImageView(page_);
    picture_->setObjectName(QStringLiteral("ProbePicture"));
    picture_->setGeometry(8, 104, PictureWidth, PictureHeight);
    picture_->setAccessibleName(QCoreApplication::translate("ProbeExperimentsWindow", "Picture of the experiment"));
    QImage blank(PictureWidth, PictureHeight, QImage::Format_RGB32);
    blank.fill(Qt::white);
    picture_->Assign(blank);

    measures_ = new QLabel(page_);
    measures_->setObjectName(QStringLiteral("ProbeMeasuresLabel"));
    measures_->setGeometry(8, 438, 490, 106); // room for the measures to wrap in the longer languages
    measures_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    measures_->setWordWrap(true);
    measures_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    // Buttons start in the row at y 548. Those of the other rows are moved after they are made:
    // the keep row to 516 and the figure button to 580.
    const auto button = [this](const char* name, const QString& text, int x, int w) {
        auto* b = new QPushButton(text, page_);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(x, 548, w, 26);
        return b;
    };
    saveCsv_ = button("SaveProbeCsvButton", QCoreApplication::translate("ProbeExperimentsWindow", "Save CSV..."), 8, 120);
    saveMatrix_ = button("SaveProbeMatrixButton", QCoreApplication::translate("ProbeExperimentsWindow", "Save matrix CSV..."), 132, 140);
    copy_ = button("CopyProbeButton", QCoreApplication::translate("ProbeExperimentsWindow", "Copy data"), 276, 100);
    savePicture_ = button("SaveProbePictureButton", QCoreApplication::translate("ProbeExperimentsWindow", "Save picture..."), 380, 118);
    keep_ = button("KeepProbeButton", QCoreApplication::translate("ProbeExperimentsWindow", "Keep curve"), 8, 120);
    clearKept_ = button("ClearKeptProbeButton", QCoreApplication::translate("ProbeExperimentsWindow", "Clear kept"), 132, 140);
    copyPicture_ = button("CopyProbePictureButton", QCoreApplication::translate("ProbeExperimentsWindow", "Copy picture"), 380, 118);
    for (QPushButton* b : {keep_, clearKept_, copyPicture_})
        b->move(b->x(), 516);
    connect(keep_, &QPushButton::clicked, this, [this] { KeepClick(); });
    // The kept curves are part of the drawing, so a result on show is drawn again without them.
    // FollowLesson then turns this button off and may turn "Keep curve" on again.
    connect(clearKept_, &QPushButton::clicked, this, [this] {
        kept_.clear();
        if (!means_.empty())
            DrawResult();
        FollowLesson();
    });
    connect(savePicture_, &QPushButton::clicked, this, [this] { SaveDrawingClick(false); });
    connect(copyPicture_, &QPushButton::clicked, this, [this] { CopyPictureToClipboard(picture_->Picture()); });
    connect(saveCsv_, &QPushButton::clicked, this, [this] { SaveCsvClick(false); });
    connect(saveMatrix_, &QPushButton::clicked, this, [this] { SaveCsvClick(true); });
    connect(copy_, &QPushButton::clicked, this, [this] { CopyClick(); });

    // The figure and the lesson's view, in a row of their own.
    beside_ = new QCheckBox(QCoreApplication::translate("ProbeExperimentsWindow", "Beside the marked map"), page_);
    beside_->setObjectName(QStringLiteral("ProbeBesideMarksCheckBox"));
    beside_->setGeometry(8, 580, 320, 26);
    beside_->setToolTip(QCoreApplication::translate("ProbeExperimentsWindow", "In a lesson, the automatic map beside the student's marks, at the same scale and orientation."));
    // The box affects maps alone; with a curve on show there is nothing to draw again.
    connect(beside_, &QCheckBox::toggled, this, [this] {
        if (map_)
            ShowDrawn();
    });
    saveFigure_ = button("SaveProbeFigureButton", QCoreApplication::translate("ProbeExperimentsWindow", "Save figure..."), 336, 162);
    saveFigure_->move(saveFigure_->x(), 580);
    connect(saveFigure_, &QPushButton::clicked, this, [this] { SaveDrawingClick(true); });
}

// Any index other than 1 or 2, including -1 for no selection, counts as the profile.
exp::Kind ProbeExperimentsWindow::SelectedKind() const
{
    return kind_->currentIndex() == 1 ? exp::Kind::Map : kind_->currentIndex() == 2 ? exp::Kind::Frequency
                                                                                   : exp::Kind::Profile;
}

// Enables the inputs that the selected kind uses. It ends in FollowLesson, so calling it also
// refreshes the buttons; SetRunning relies on that after a run.
void ProbeExperimentsWindow::KindChanged()
{
    const exp::Kind kind = SelectedKind();
    const bool disc = kind != exp::Kind::Frequency;
    size_->setEnabled(disc);
    step_->setEnabled(disc);
    angle_->setEnabled(kind == exp::Kind::Profile);
    from_->setEnabled(kind != exp::Kind::Map);
    to_->setEnabled(kind != exp::Kind::Map);
    steps_box_->setEnabled(kind == exp::Kind::Frequency);
    // Going to the map replaces the step only while it still equals the profile's default; a step
    // the user typed is kept.
    if (kind == exp::Kind::Map && step_->value() == exp::DefaultSettings(exp::Kind::Profile).Step)
        step_->setValue(exp::DefaultSettings(exp::Kind::Map).Step);
    FollowLesson();
}

// Brings the window in line with the lesson and the last result. It may be called at any time,
// also during a run, when it leaves the kind and the buttons alone.
void ProbeExperimentsWindow::FollowLesson()
{
    // The map's entry is offered only where the map may be shown.
    const bool offered = MapOffered(host_.ProbeLesson());
    // A combo box filled with addItems uses a QStandardItemModel, whose items can be disabled one
    // by one. This stops the user from picking the map, but a map already selected stays selected,
    // hence the next test.
    if (auto* items = qobject_cast<QStandardItemModel*>(kind_->model()))
        items->item(1)->setEnabled(offered);
    // Changing the index runs KindChanged and so this method again. The nested call finds the
    // profile selected and does not change it a second time.
    if (!offered && SelectedKind() == exp::Kind::Map && !Running())
        kind_->setCurrentIndex(0);
    // The steps go as well as the means, so a map run still in progress has nothing left to
    // compute and ends at its next slice. The empty picture withdraws the map from the report.
    if (!offered && lastKind_ == exp::Kind::Map && !steps_.empty()) {
        // A map drawn before a lesson opened is not shown under it.
        steps_.clear();
        means_.clear();
        map_.reset();
        measureLines_.clear();
        QImage blank(PictureWidth, PictureHeight, QImage::Format_RGB32);
        blank.fill(Qt::white);
        picture_->Assign(blank);
        measures_->clear();
        host_.ProbeShown(QImage(), {});
    } else if (map_ && beside_->isChecked()) {
        ShowDrawn(); // the marked map came, went or was revealed
    }
    // During a run SetRunning has disabled all of these, and they must stay so. Otherwise saving
    // and copying need at least one mean, the matrix needs a map, and keeping needs a curve and a
    // free place among the MaxKept.
    if (!Running()) {
        saveFigure_->setEnabled(!means_.empty());
        beside_->setEnabled(BesideOffered());
        saveCsv_->setEnabled(!means_.empty());
        copy_->setEnabled(!means_.empty());
        saveMatrix_->setEnabled(!means_.empty() && lastKind_ == exp::Kind::Map);
        savePicture_->setEnabled(!means_.empty());
        copyPicture_->setEnabled(!means_.empty());
        keep_->setEnabled(!means_.empty() && lastKind_ != exp::Kind::Map && kept_.size() < MaxKept);
        clearKept_->setEnabled(!kept_.empty());
    }
}

// Starts from the kind's defaults and puts the controls' values over them. An end left on "auto"
// is not written, so it stays as the defaults have it.
exp::Settings ProbeExperimentsWindow::SelectedSettings() const
{
    const exp::Kind kind = SelectedKind();
    exp::Settings s = exp::DefaultSettings(kind);
    s.Size = size_->value();
    s.Step = step_->value();
    s.Angle = angle_->value();
    if (from_->value() != AutoEnd)
        s.From = from_->value();
    if (to_->value() != AutoEnd)
        s.To = to_->value();
    s.Steps = steps_box_->value();
    const LessonSession* lesson = host_.ProbeLesson();
    // The same condition as the one that clears fieldShown_ in RunClick: the ends of the profile
    // and the outline on the map would both give away the radius. Ends the user typed are kept,
    // because value_or fills in missing ones only.
    const bool hidden = lesson && lesson->Rules.HideReceptiveField && !lesson->Revealed;
    if (kind == exp::Kind::Profile && hidden) {
        // The automatic ends follow the field's radius, which the lesson hides: the picture's
        // edges instead.
        s.From = s.From.value_or(-ImageWidth / 2);
        s.To = s.To.value_or(ImageWidth / 2);
    }
    return s;
}

// Starting disables every input and output. Stopping does not simply enable them all, but goes
// through KindChanged, as the right state depends on the kind, the lesson and the results.
void ProbeExperimentsWindow::SetRunning(bool running)
{
    run_->setEnabled(!running);
    stop_->setEnabled(running);
    kind_->setEnabled(!running);
    if (running) {
        for (QWidget* w : {static_cast<QWidget*>(size_), static_cast<QWidget*>(step_), static_cast<QWidget*>(angle_),
                           static_cast<QWidget*>(from_), static_cast<QWidget*>(to_),
                           static_cast<QWidget*>(steps_box_), static_cast<QWidget*>(saveCsv_),
                           static_cast<QWidget*>(saveMatrix_), static_cast<QWidget*>(copy_),
                           static_cast<QWidget*>(keep_), static_cast<QWidget*>(clearKept_),
                           static_cast<QWidget*>(savePicture_), static_cast<QWidget*>(copyPicture_),
                           static_cast<QWidget*>(saveFigure_), static_cast<QWidget*>(beside_)})
            w->setEnabled(false);
    } else {
        KindChanged();
    }
}

// Prepares everything that can fail before changing the last result, then starts the timer and
// returns; the computing is done in RunSlice.
void ProbeExperimentsWindow::RunClick()
{
    if (Running())
        return;
    const exp::Kind kind = SelectedKind();
    // Checked again here, since this is the last point before a map is computed.
    if (kind == exp::Kind::Map && !MapOffered(host_.ProbeLesson())) {
        host_.ProbeDialogs().ShowMessage(QCoreApplication::translate("ProbeExperimentsWindow", "This lesson does not offer the automatic map before its field is revealed."));
        return;
    }
    const LessonSession* lesson = host_.ProbeLesson();
    // Fixed for the whole run: if the field is revealed later, its outline appears from the next
    // run on.
    fieldShown_ = !(lesson && lesson->Rules.HideReceptiveField && !lesson->Revealed);
    try {
        // responses_ is set last because Running() tests it. If planning throws, no run has begun,
        // and the earlier steps and means are still there together.
        model_ = std::make_unique<Model>(host_.ProbeModel());
        auto responses = std::make_unique<exp::ProbeResponses>(*model_);
        steps_ = exp::PlanOf(kind, SelectedSettings(), model_->RadiusOfReceptiveField);
        responses_ = std::move(responses);
    } catch (const VirelonError& e) {
        model_.reset();
        host_.ProbeDialogs().ShowMessage(QString::fromStdString(e.what()));
        return;
    }
    lastKind_ = kind;
    ++runs_;
    const exp::Settings set = SelectedSettings();
    // Each single arg call fills the lowest marker left and the call with several arguments fills
    // the following ones, so the run number goes to %1 and the rest to %2 onwards. A kept curve
    // carries this label.
    runLabel_ = kind == exp::Kind::Frequency
                    ? QCoreApplication::translate("ProbeExperimentsWindow", "run %1: widths %2 to %3").arg(runs_).arg(Num(steps_.front().X), Num(steps_.back().X))
                    : QCoreApplication::translate("ProbeExperimentsWindow", "run %1: radius %2, step %3, %4°").arg(runs_).arg(Num(set.Size), Num(set.Step), Num(set.Angle));
    // PSTHend is one past the last point: a range from 10 to an end of 50 reads "points 10 to 49".
    // The cast makes the subtraction signed, so an end of 0 gives -1 and does not wrap round.
    const QString points = QCoreApplication::translate("ProbeExperimentsWindow", "the mean over PSTH points %1 to %2")
                               .arg(model_->PSTHbegin)
                               .arg(static_cast<std::int64_t>(model_->PSTHend) - 1);
    runSettings_ = kind == exp::Kind::Profile
                       ? QCoreApplication::translate("ProbeExperimentsWindow", "A disc of radius %1 at positions %2 to %3 in steps of %4 along the line at %5°; %6")
                             .arg(Num(set.Size), Num(steps_.front().X), Num(steps_.back().X), Num(set.Step), Num(set.Angle), points)
                   : kind == exp::Kind::Map
                       ? QCoreApplication::translate("ProbeExperimentsWindow", "A disc of radius %1 on a grid of step %2 over the field's square; %3")
                             .arg(Num(set.Size), Num(set.Step), points)
                       : QCoreApplication::translate("ProbeExperimentsWindow", "A centred grating of %1 bar widths from %2 to %3 in logarithmic steps; %4")
                             .arg(steps_.size())
                             .arg(Num(steps_.front().X), Num(steps_.back().X), points);
    // The old means do not belong to the new steps. From here on the number of means is also the
    // index of the next step to compute.
    means_.clear();
    means_.reserve(steps_.size());
    // Copied because Finish discards the model, while DrawResult needs both values then and also
    // later, when the kept curves are cleared.
    spontaneous_ = model_->SpontaneousActivity;
    fieldRadius_ = model_->RadiusOfReceptiveField;
    // A run that was stopped leaves the flag set, and without this the next one would end before
    // its first step.
    stopRequested_ = false;
    progress_->setValue(0);
    SetRunning(true);
    timer_->start();
}

// Without a run in progress this has no lasting effect, as RunClick clears the flag.
void ProbeExperimentsWindow::Stop() { stopRequested_ = true; }

// One timer tick. The clock is read between steps, not within one, so a slice can overrun: with
// steps of 6 ms they start at 0, 6 and 12 ms, and the slice ends at about 18.
void ProbeExperimentsWindow::RunSlice()
{
    if (!responses_) {
        timer_->stop();
        return;
    }
    QElapsedTimer clock;
    clock.start();
    try {
        while (!stopRequested_ && means_.size() < steps_.size() && clock.elapsed() < SliceMs)
            means_.push_back(responses_->MeanOf(steps_[means_.size()].Stimulus));
    } catch (const VirelonError& e) {
        // Set before the message, so that a tick arriving while the message is open computes no
        // further step. The means from before the failure are kept and drawn.
        stopRequested_ = true;
        host_.ProbeDialogs().ShowMessage(QString::fromStdString(e.what()));
    }
    // The steps are empty if FollowLesson withdrew the map during the run; 1 then avoids a
    // division by zero. Normally 30 means of 120 steps give 3000 / 120 = 25 percent.
    const std::size_t total = steps_.empty() ? 1 : steps_.size();
    progress_->setValue(static_cast<int>(means_.size() * 100 / total));
    if (stopRequested_ || means_.size() >= steps_.size())
        Finish();
}

// The order matters. responses_ must be gone before SetRunning(false), or FollowLesson would still
// see a run and leave the buttons off. DrawResult must come before it too, because the box for the
// marked map is enabled only once map_ exists.
void ProbeExperimentsWindow::Finish()
{
    timer_->stop();
    responses_.reset();
    model_.reset();
    progress_->setValue(100);
    DrawResult();
    SetRunning(false);
}

// Rebuilds the drawing and the measures from the steps, the means and the values copied at the
// start of the run, so it can be called again without a model.
void ProbeExperimentsWindow::DrawResult()
{
    std::vector<double> xs;
    // Positions are taken for computed steps only, which keeps xs as long as means_ after a
    // stopped run.
    for (std::size_t i = 0; i < means_.size(); ++i)
        xs.push_back(steps_[i].X);
    QStringList lines;
    const QString units = QCoreApplication::translate("ProbeExperimentsWindow", "spikes per time unit");
    const QString none = QCoreApplication::translate("ProbeExperimentsWindow", "undefined");
    const auto opt = [&](const std::optional<double>& v) { return v ? Num(*v) : none; };
    // Both are emptied so that just one is set at the end; ShowDrawn and Figure tell the kind of
    // the result from which one it is.
    curve_.reset();
    map_.reset();
    if (lastKind_ == exp::Kind::Map) {
        std::size_t side = 0;
        // The map's steps run row by row, so the steps sharing the first Y make up one row. On a 3
        // by 3 grid the fourth step has a new Y, which gives a side of 3.
        while (side < steps_.size() && steps_[side].Y == steps_[0].Y)
            ++side;
        pictures::ProbeMap map;
        map.Side = static_cast<int>(side);
        map.Means = means_;
        // With 5 of 9 steps computed, the last four cells get the spontaneous rate. The measures
        // below are taken from means_ itself, without this filling.
        map.Means.resize(steps_.size(), spontaneous_); // a stopped run: the rest at the spontaneous rate
        // The first two steps are neighbours in a row, so their distance is the grid's step; a
        // single step has no neighbour and gets 1.
        map.Step = steps_.size() > 1 ? steps_[1].X - steps_[0].X : 1;
        map.Spontaneous = spontaneous_;
        if (fieldShown_)
            map.FieldRadius = fieldRadius_;
        map.Title = QCoreApplication::translate("ProbeExperimentsWindow", "2-D response map");
        map_ = map;
        const exp::MapMeasures m = exp::MeasureMap(means_, map.Step, spontaneous_);
        lines << QCoreApplication::translate("ProbeExperimentsWindow", "Excitatory area: %1 square pixels; suppressive area: %2 square pixels")
                     .arg(Num(m.ExcitatoryArea), Num(m.SuppressiveArea));
    } else {
        pictures::ProbeCurve curve;
        curve.X = xs;
        curve.Y = means_;
        curve.Spontaneous = spontaneous_;
        curve.YTitle = units;
        // Curves of the other kind have a different X axis; they stay in kept_ but are left out of
        // this drawing.
        for (const Kept& k : kept_)
            if (k.Kind == lastKind_)
                curve.Kept.push_back({k.X, k.Y, k.Label});
        if (lastKind_ == exp::Kind::Profile) {
            const exp::ProfileMeasures m = exp::MeasureProfile(xs, means_, spontaneous_);
            curve.Crossings = m.Crossings;
            curve.XTitle = QCoreApplication::translate("ProbeExperimentsWindow", "position along the line (pixels)");
            curve.Title = QCoreApplication::translate("ProbeExperimentsWindow", "Profile");
            QStringList crossings;
            for (const double c : m.Crossings)
                crossings << Num(c);
            lines << QCoreApplication::translate("ProbeExperimentsWindow", "Centre width: %1 pixels; surround extent: %2 pixels").arg(opt(m.CentreWidth), opt(m.SurroundExtent))
                  << QCoreApplication::translate("ProbeExperimentsWindow", "Peak %1 at %2; trough %3 at %4").arg(Num(m.Peak), Num(m.PeakPosition), Num(m.Trough), Num(m.TroughPosition))
                  << QCoreApplication::translate("ProbeExperimentsWindow", "Crossings of the spontaneous activity: %1").arg(crossings.isEmpty() ? none : crossings.join(QStringLiteral(", ")));
        } else {
            // The bar widths are planned in logarithmic steps, so a logarithmic axis spaces them
            // evenly.
            curve.LogX = true;
            curve.XTitle = QCoreApplication::translate("ProbeExperimentsWindow", "bar width (pixels)");
            curve.Title = QCoreApplication::translate("ProbeExperimentsWindow", "Spatial-frequency tuning");
            const exp::FrequencyMeasures m = exp::MeasureFrequency(xs, means_, spontaneous_);
            lines << QCoreApplication::translate("ProbeExperimentsWindow", "Preferred spatial frequency: %1 cycles per 100 pixels (bar width %2); peak %3")
                         .arg(Num(m.PreferredFrequency), Num(m.PreferredBarWidth), Num(m.Peak))
                  << QCoreApplication::translate("ProbeExperimentsWindow", "Bandwidth at half height: %1 octaves; low-frequency attenuation: %2")
                         .arg(opt(m.BandwidthOctaves), opt(m.LowFrequencyAttenuation));
        }
        curve_ = curve;
    }
    // The two counts let the reader recognise a stopped run, since the progress bar ends at 100
    // either way.
    lines << QCoreApplication::translate("ProbeExperimentsWindow", "Spontaneous activity: %1 %2; %3 of %4 steps computed")
                 .arg(Num(spontaneous_), units)
                 .arg(means_.size())
                 .arg(steps_.size());
    measures_->setText(lines.join(QLatin1Char('\n')));
    // Must be set before ShowDrawn, which passes these lines to the host together with the
    // picture.
    measureLines_ = lines;
    ShowDrawn();
}

bool ProbeExperimentsWindow::BesideOffered() const
{
    const LessonSession* lesson = host_.ProbeLesson();
    return lesson && map_ && MapOffered(lesson);
}

// Call this only while map_ is set. The marks go into a copy and are fetched anew each time, so
// map_ never holds an outdated picture of them.
pictures::ProbeMap ProbeExperimentsWindow::ShownMap() const
{
    pictures::ProbeMap map = *map_;
    if (beside_->isChecked() && BesideOffered())
        map.Marked = host_.ProbeMarkedMap();
    return map;
}

// Draws from the stored map or curve without computing anything again. With neither, the picture
// stays as it is and the host is not told.
void ProbeExperimentsWindow::ShowDrawn()
{
    if (map_)
        picture_->Assign(pictures::DrawProbeMap(ShownMap(), PictureWidth, PictureHeight));
    else if (curve_)
        picture_->Assign(pictures::DrawProbeCurve(*curve_, PictureWidth, PictureHeight));
    else
        return;
    host_.ProbeShown(picture_->Picture(), measureLines_);
}

// The same condition under which ShownMap adds the marks; otherwise the change would not be
// visible in the drawing.
void ProbeExperimentsWindow::MarkedMapChanged()
{
    if (map_ && beside_->isChecked() && BesideOffered())
        ShowDrawn();
}

// Lays out the chart with its caption below, measured in points. The painting is returned as a
// function that holds copies of all it needs, so it stays valid after another run or after this
// window is gone.
PaintedFigure ProbeExperimentsWindow::Figure() const
{
    const double width = pictures::FigureWidthMm * pictures::PointsPerMm;
    // Keeps the proportions of the picture on screen: a width of 245 points would give a height of
    // 165.
    const double chartHeight = std::round(width * PictureHeight / PictureWidth);
    const QString title = map_ ? map_->Title : curve_ ? curve_->Title : QString();
    const QString caption = title + QStringLiteral(". ") + ProgramName() + QStringLiteral(". ") + runSettings_
                            + QStringLiteral(". ") + measureLines_.join(QStringLiteral("; ")) + QLatin1Char('.');
    const QFont captionFont = pictures::FigureFont(8);
    // The caption is wrapped to the figure's width in a rectangle of practically unlimited height,
    // which shows how tall it becomes.
    const double captionHeight = QFontMetricsF(captionFont)
                                     .boundingRect(QRectF(0, 0, width, 1E6), Qt::TextWordWrap | Qt::AlignLeft, caption)
                                     .height();
    // 6 points separate chart and caption, and 4 are left below it. A chart of 165 and a caption
    // of 30 give 205, of which the caption's rectangle gets 34.
    const double height = std::ceil(chartHeight + 6 + captionHeight + 4);
    std::optional<pictures::ProbeMap> map;
    if (map_)
        map = ShownMap();
    std::optional<pictures::ProbeCurve> curve = curve_;
    return {QSizeF(width, height), title, caption,
            [width, height, chartHeight, caption, captionFont, map, curve](QPainter& p) {
                p.save();
                p.fillRect(QRectF(0, 0, width, height), Qt::white);
                p.setRenderHint(QPainter::TextAntialiasing);
                p.setFont(pictures::FigureFont(9));
                if (map)
                    pictures::PaintProbeMap(p, QSizeF(width, chartHeight), *map);
                else if (curve)
                    pictures::PaintProbeCurve(p, QSizeF(width, chartHeight), *curve);
                p.setPen(Qt::black);
                p.setFont(captionFont);
                p.drawText(QRectF(0, chartHeight + 6, width, height - chartHeight - 6), Qt::TextWordWrap | Qt::AlignLeft,
                           caption);
                p.restore();
            }};
}

// The matrix form needs a map as the last result; its button is enabled for nothing else.
void ProbeExperimentsWindow::SaveCsvClick(bool matrix)
{
    if (means_.empty())
        return;
    FileDialogState state;
    state.Filter = QString::fromLatin1(FilterCsv);
    state.FileName = fileName_;
    state.FilterIndex = csvFilter_;
    // The dialog gets the same function that names the file below, so it can work with the name
    // that is really written and not the one typed.
    const auto finalName = [](const FileDialogState& s) {
        return QString::fromStdString(ChangeFileExt(s.FileName.toStdString(), ".csv"));
    };
    if (!host_.ProbeDialogs().ExecuteSaveAsking(state, finalName))
        return;
    // Remembered only after the dialog was accepted, so cancelling leaves the earlier name and
    // entry for the next save.
    fileName_ = finalName(state);
    csvFilter_ = state.FilterIndex;
    const CsvDialect dialect = csvFilter_ == FilterCsvDecimalComma ? CsvDialect::DecimalComma : CsvDialect::Comma;
    const std::string text =
        matrix ? exp::MatrixCsvText(steps_, means_, dialect) : exp::CsvText(lastKind_, steps_, means_, dialect);
    try {
        WriteDataFile(fileName_.toStdString(), text);
    } catch (const VirelonError& e) {
        host_.ProbeDialogs().ShowMessage(QString::fromStdString(e.what()));
    }
}

// Repeats the conditions that enable the button, so the limit of MaxKept also holds if this is
// reached in another way.
void ProbeExperimentsWindow::KeepClick()
{
    if (means_.empty() || lastKind_ == exp::Kind::Map || kept_.size() >= MaxKept)
        return;
    // A full copy, because the next run replaces the steps and means. X is filled to the length of
    // Y, also for a stopped run.
    Kept k{lastKind_, {}, means_, runLabel_};
    for (std::size_t i = 0; i < means_.size(); ++i)
        k.X.push_back(steps_[i].X);
    kept_.push_back(std::move(k));
    // Updates the buttons, turning "Keep curve" off at the eighth curve. The picture is not
    // redrawn here; the kept curve appears the next time a result of its kind is drawn.
    FollowLesson();
}

void ProbeExperimentsWindow::SaveDrawingClick(bool figure)
{
    if (means_.empty())
        return;
    // The picture and the figure each keep their own name and filter entry.
    QString& name = figure ? figureName_ : pictureName_;
    // A reference, like the name above it, so the assignments after the dialog go straight into
    // the right members.
    int& filter = figure ? figureFilter_ : pictureFilter_;
    std::string (*const fileName)(const std::string&, int) = figure ? &FigureFileName : &PictureFileName;
    FileDialogState state;
    state.Filter = QString::fromUtf8(figure ? FigureSaveFilter : PictureSaveFilter);
    state.FileName = name;
    state.FilterIndex = filter;
    // Takes the filter entry as well as the name, so the final name can follow the format chosen
    // in the dialog.
    const auto finalName = [fileName](const FileDialogState& s) {
        return QString::fromStdString(fileName(s.FileName.toStdString(), s.FilterIndex));
    };
    if (!host_.ProbeDialogs().ExecuteSaveAsking(state, finalName))
        return;
    name = state.FileName;
    filter = state.FilterIndex;
    try {
        // The figure is laid out afresh from the stored result, while the picture is saved just as
        // it is on screen.
        if (figure)
            SaveFigure(Figure(), state.FileName.toStdString(), state.FilterIndex);
        else
            SavePicture(picture_->Picture(), state.FileName.toStdString(), state.FilterIndex);
    } catch (const VirelonError& e) {
        host_.ProbeDialogs().ShowMessage(QString::fromStdString(e.what()));
    }
}

// A map is copied as its list of steps, not as the matrix.
void ProbeExperimentsWindow::CopyClick()
{
    if (means_.empty())
        return;
    // Tab-separated, so the numbers paste into a spreadsheet as columns.
    std::string text = exp::CsvText(lastKind_, steps_, means_);
    // CsvText is called without a dialect here, and each comma in its text is taken to be a
    // separator; the decimal-comma form would have its numbers split.
    for (char& c : text)
        if (c == ',')
            c = '\t';
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

} // namespace virelon
