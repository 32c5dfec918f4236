/*
 * Keeps the settings from which spike trials are drawn, draws the trials and their counted PSTH
 * from the model's PSTH, and hands the results on as picture, text, CSV and figure. An edited
 * field goes through its handler, which checks the text, stores the value in settings_ and calls
 * Shown; Shown shows the held picture again if it still fits the model and the settings, and
 * otherwise calls Draw. Draw fills trains_, counted_ and the drawn... values together, and the
 * picture, the description and the save and copy commands read them from there. Those commands
 * must therefore ask HaveTrainsOrSay first. The sound part is told of tab changes and, while its
 * live sound runs, of the rate of the current or previewed stimulus.
 */
#include "app/spikes/SpikesPage.h"

#include "app/BusyCursor.h"
#include "app/ProgramName.h"
#include "controls/ErrorReport.h"
#include "export/FigureExport.h"
#include "export/PictureExport.h"
#include "model/Model.h"
#include "model/NumberText.h"
#include "persistence/DataText.h"
#include "persistence/FileNames.h"
#include "persistence/Lesson.h"
#include "pictures/SpikesPicture.h"
#include "spikes/SpikeCsv.h"
#include "spikes/SteadyRate.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QStringList>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

#include <charconv>
#include <cmath>

namespace virelon {

namespace {

// The CSV as the program's other CSV saves offer it: with "." decimals, and in the form
// decimal-comma locales' spreadsheets expect.
constexpr const char* CsvFilter =
    QT_TRANSLATE_NOOP("FileFilters", "CSV file (*.csv)|*.csv|CSV file, decimal comma (*.csv)|*.csv|");
// Filter entries count from 1, so 2 is the second name and pattern pair in CsvFilter; reordering
// that string means changing this number.
constexpr int CsvFilterDecimalComma = 2;

// Both filter entries write the same extension, so the filter index makes no difference to the
// name and is ignored.
std::string CsvFileName(const std::string& dialogName, int) { return ChangeFileExt(dialogName, ".csv"); }

// The page owns the label as its parent, so callers may drop the returned pointer.
QLabel* Caption(QWidget* page, const QString& text, int top)
{
    auto* label = new QLabel(text, page);
    label->setGeometry(12, top, 220, 26);
    return label;
}

// Takes the text only if all of it, apart from spaces around it, is an unsigned decimal number
// that fits 32 bits. "42" is read; "-1", "+1" and "12a" are refused, as is "4294967296", for which
// from_chars reports out of range. An empty field gives no value either.
std::optional<std::uint32_t> ReadSeed(const QString& text)
{
    const std::string s = text.trimmed().toStdString();
    std::uint32_t v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    if (s.empty() || ec != std::errc() || end != s.data() + s.size())
        return std::nullopt;
    return v;
}

QString Text(double v) { return QString::fromStdString(FloatToText(v)); }

} // namespace

// Builds the page as a child of the tab widget without adding it as a tab; SetTabOn does that. The
// fields are filled last from settings_, so that member has to hold usable defaults by then.
SpikesPage::SpikesPage(QTabWidget& pages, SpikesWindow window)
    : pages_(pages), page_(new QWidget(&pages)), w_(std::move(window))
{
    page_->setObjectName(QStringLiteral("SpikesTabSheet"));
    page_->hide(); // a page of the tabs only while View > "Spike trains" is on

    // The rows stand 34 pixels apart (12, 46, 80, 114). Captions end at x = 232 and fields begin
    // at 240; the summary ends at y = 260, which is why the sound controls are given 270 below.
    Caption(page_, tr("Trials"), 12);
    trials_ = new QSpinBox(page_);
    trials_->setObjectName(QStringLiteral("SpikeTrialsEdit"));
    trials_->setGeometry(240, 12, 120, 26);
    // The spin box keeps typed numbers within this range, so TrialsEdited takes its value without
    // a check of its own.
    trials_->setRange(1, spikes::MaxTrials);
    trials_->setToolTip(tr("How many trials are drawn from the rate (1 to 500)."));

    Caption(page_, tr("Seed"), 46);
    seed_ = new QLineEdit(page_);
    seed_->setObjectName(QStringLiteral("SpikeSeedEdit"));
    seed_->setGeometry(240, 46, 120, 26);
    seed_->setToolTip(tr("The seed the trials are drawn from (0 to 4294967295): the same file, seed and settings "
                         "give the same spikes in the window, in virelon-batch and on every machine."));
    newTrials_ = new QPushButton(tr("New trials"), page_);
    newTrials_->setObjectName(QStringLiteral("NewTrialsButton"));
    newTrials_->setGeometry(368, 46, 126, 26);
    newTrials_->setToolTip(tr("Draws other trials: the next seed."));

    Caption(page_, tr("Refractory period [time units]"), 80);
    refractory_ = new QLineEdit(page_);
    refractory_->setObjectName(QStringLiteral("RefractoryPeriodEdit"));
    refractory_->setGeometry(240, 80, 120, 26);
    refractory_->setToolTip(tr("After a spike the neuron cannot fire for this long (0: a Poisson process)."));

    Caption(page_, tr("Bin width [time units]"), 114);
    binWidth_ = new QLineEdit(page_);
    binWidth_->setObjectName(QStringLiteral("BinWidthEdit"));
    binWidth_->setGeometry(240, 114, 120, 26);
    binWidth_->setToolTip(tr("The width of the counted PSTH's bins."));

    summary_ = new QLabel(page_);
    summary_->setObjectName(QStringLiteral("SpikesSummary"));
    summary_->setGeometry(12, 150, 482, 110);
    summary_->setWordWrap(true);
    summary_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // The trains are passed as a function to call, not as a pointer: none exist yet at this point,
    // and Draw replaces them later.
    sound_ = new SpikesSound(page_, 270, settings_, w_.Boxes, w_.Shown, w_.View,
                             [this]() -> const spikes::SpikeTrains* { return Trains(); });

    connect(newTrials_, &QPushButton::clicked, this, [this] { Guarded([this] { NewTrialsClick(); }); });
    // editingFinished can come without a change, for instance when the field merely loses the
    // focus. The handlers therefore compare with the stored setting and return before drawing if
    // nothing is new.
    connect(seed_, &QLineEdit::editingFinished, this, [this] { Guarded([this] { SeedEdited(); }); });
    connect(refractory_, &QLineEdit::editingFinished, this, [this] { Guarded([this] { RefractoryEdited(); }); });
    connect(binWidth_, &QLineEdit::editingFinished, this, [this] { Guarded([this] { BinWidthEdited(); }); });
    connect(trials_, &QSpinBox::editingFinished, this, [this] { Guarded([this] { TrialsEdited(); }); });
    ShowSettings();
}

void SpikesPage::AddMenuItems(QMenu& file, QAction* before, QMenu& edit, QMenu& view)
{
    // The menus own the items, so the window finds them by name as it finds its own.
    QMenu* owner = &file;
    // Makes one hidden-or-shown command and records it in commands_, the list SetTabOn goes
    // through. `owner` is captured by reference on purpose: once it is pointed at the edit menu
    // further down, the items made after that belong to that menu.
    auto item = [this, &owner](const char* name, const QString& caption, const QString& tip,
                               void (SpikesPage::*handler)()) {
        auto* action = new QAction(caption, owner);
        commands_.push_back(action);
        action->setObjectName(QString::fromUtf8(name));
        action->setToolTip(tip);
        action->setStatusTip(tip);
        connect(action, &QAction::triggered, this, [this, handler] { Guarded([&] { (this->*handler)(); }); });
        return action;
    };
    file.insertAction(before, item("MenuSaveSpikeTimes", tr("Save spike &times..."),
                                   tr("Writes the Spikes tab's trials as CSV: one row per spike with its trial and time."),
                                   &SpikesPage::SaveSpikeTimesClick));
    file.insertAction(before, item("MenuSaveCountedPSTH", tr("Save &counted PSTH..."),
                                   tr("Writes the PSTH counted from the Spikes tab's trials as CSV, bin by bin."),
                                   &SpikesPage::SaveCountedPsthClick));
    file.insertAction(before, item("MenuSaveSpikesImage", tr("Save spi&kes image..."),
                                   tr("Writes the Spikes tab's picture, the raster and the counted PSTH, as a PNG, "
                                      "JPEG or BMP file."),
                                   &SpikesPage::SaveSpikesImageClick));
    file.insertAction(before, item("MenuSaveSpikesFigure", tr("Save spikes fi&gure..."),
                                   tr("Writes the raster and the counted PSTH as a figure for a report: SVG, PDF or PNG."),
                                   &SpikesPage::SaveSpikesFigureClick));
    owner = &edit;
    edit.addAction(item("MenuCopySpikesImage", tr("Copy spikes image to clipboard"),
                        tr("Puts the Spikes tab's picture on the clipboard as an image."), &SpikesPage::CopySpikesImageClick));
    edit.addAction(item("MenuCopySpikeTimes", tr("Copy spike times to clipboard"),
                        tr("Puts the Spikes tab's trials on the clipboard as CSV."), &SpikesPage::CopySpikeTimesClick));
    // The commands act on trials, so they stay out of the menus until SetTabOn(true) shows them.
    for (QAction* a : commands_)
        a->setVisible(false);
    // Before the language's submenu, which stays last.
    QMenu* language = view.findChild<QMenu*>(QStringLiteral("MenuLanguage"));
    tabAction_ = new QAction(tr("Spike trains"), &view);
    // If no such submenu is found, the null position makes insertAction append the item at the
    // end. The submenu therefore has to be in the view menu before this method runs.
    view.insertAction(language ? language->menuAction() : nullptr, tabAction_);
    tabAction_->setObjectName(QStringLiteral("MenuSpikeTrains"));
    tabAction_->setCheckable(true);
    tabAction_->setToolTip(tr("Shows the Spikes tab: trials drawn from the PSTH, their raster and counted PSTH, "
                              "and their sound."));
    tabAction_->setStatusTip(tabAction_->toolTip());
    view.setToolTipsVisible(true);
    // `triggered` comes from the user's choice and not from setChecked, so the setChecked in
    // SetTabOn does not call SetTabOn again.
    connect(tabAction_, &QAction::triggered, this, [this](bool on) { Guarded([this, on] { SetTabOn(on); }); });
}

// Brings the setting, the menu check, the commands and the tab bar to the same state. It may be
// called with the state already in force: the tab is added only if absent and removed only if
// present. It also works before AddMenuItems, when there is no menu item to check and commands_ is
// empty.
void SpikesPage::SetTabOn(bool on)
{
    settings_.TabOn = on;
    if (tabAction_)
        tabAction_->setChecked(on);
    for (QAction* a : commands_)
        a->setVisible(on);
    const int index = pages_.indexOf(page_);
    // The sound is closed while the page is still in place, before the tab is taken out.
    if (!on)
        sound_->Close();
    if (on && index < 0) {
        // One more tab than the bar has room for: its arrows reach it.
        pages_.tabBar()->setUsesScrollButtons(true);
        // Adding a tab can change the current one; with the signals blocked, the window's handler
        // does not run in the middle of this step.
        QSignalBlocker block(&pages_);
        pages_.addTab(page_, tr("Spikes"));
    } else if (!on && index >= 0) {
        // Has to be asked before the removal, after which another page is current.
        const bool wasShown = pages_.currentWidget() == page_;
        {
            // Removing the shown page makes the tab widget select another and would announce it at
            // once. The announcement is held back, and Leaving is called instead after this block,
            // when the tab bar is settled and signals flow again.
            QSignalBlocker block(&pages_);
            pages_.removeTab(index);
            // removeTab does not delete the page, so it is hidden here and can be added again
            // later with its fields as they were.
            page_->hide();
            pages_.tabBar()->setUsesScrollButtons(false);
        }
        if (wasShown && Leaving)
            Leaving();
    }
}

// Takes over the settings read from the file, then brings the fields, the sound controls and the
// tab in line with them. Returns one line of text for each refused value, or an empty string if
// none was refused; showing it is left to the caller.
QString SpikesPage::ReadSettings(const std::string& path)
{
    const spikes::SpikesSettingsRead read = spikes::ReadSpikesSettings(path);
    settings_ = read.Settings;
    ShowSettings();
    sound_->ShowSettings();
    SetTabOn(settings_.TabOn);
    QStringList refused;
    // The three strings go into a single arg call, so a "%2" inside a value from the file is not
    // mistaken for a placeholder.
    for (const spikes::RefusedSetting& r : read.Refused)
        refused << tr("The value %1=%2 in the section [Spikes] of the settings file cannot be used; %3 is used "
                      "instead.")
                       .arg(QString::fromStdString(r.Key), QString::fromStdString(r.Written),
                            QString::fromStdString(r.UsedInstead));
    return refused.join(QLatin1Char('\n'));
}

// Replaces a stored bin width that no longer suits the model's time scale, and returns the message
// to show, or an empty string if nothing was changed. This is needed because the width was checked
// against the time scale of its own day, which may have changed since.
QString SpikesPage::MendBinWidth()
{
    // The whole PSTH in time units. The test below is written as !(duration > 0) so that a NaN is
    // caught as well as zero and negative values.
    const double duration = PSTHPointCount * w_.M.TimeScale;
    // A time scale no trials can be drawn at is said when they are drawn.
    if (!(duration > 0) || !std::isfinite(duration) || spikes::BinWidthProblem(settings_.BinWidth, duration).empty())
        return {};
    const double was = settings_.BinWidth;
    // First the default is tried, and if that is refused too, the width becomes the whole
    // duration, which puts the PSTH in one bin.
    settings_.BinWidth = spikes::DefaultBinWidth;
    // The default fits every time scale the window takes; a wider one covers any other.
    if (!spikes::BinWidthProblem(settings_.BinWidth, duration).empty())
        settings_.BinWidth = duration;
    binWidth_->setText(Text(settings_.BinWidth));
    return tr("A bin width of %1 time units would give more than %2 bins at this time scale; the counted PSTH "
              "takes bins of %3 time units instead.")
        .arg(Text(was))
        .arg(spikes::MaxBins)
        .arg(Text(settings_.BinWidth));
}

void SpikesPage::WriteSettings(const std::string& path) const { spikes::WriteSpikesSettings(settings_, path); }

// Setting the fields from code does not emit editingFinished, so no edit handler runs and nothing
// is drawn from here.
void SpikesPage::ShowSettings()
{
    trials_->setValue(settings_.Trials.Trials);
    seed_->setText(QString::number(settings_.Trials.Seed));
    refractory_->setText(Text(settings_.Trials.Refractory));
    binWidth_->setText(Text(settings_.BinWidth));
}

// Called when the trials should be on view, and by the edit handlers after they store a new value.
// Trials are drawn anew only if something they depend on has changed.
void SpikesPage::Shown()
{
    // Must come first: the comparison below would otherwise be made with an outdated PSTH and
    // could accept old trials as current.
    w_.ComputePsthIfStale();
    const Model& m = w_.M;
    // Compares contents, not a flag: the PSTH values, the time scale, the trial count, the seed,
    // the refractory period and the bin width. A setting added to the trials needs a line here and
    // in CountedFor, or changing it would leave the old picture up.
    const bool current = trains_ && drawnFrom_ == m.PSTHOutput && trains_->TimeScale == m.TimeScale
                         && trains_->Settings.Trials == settings_.Trials.Trials
                         && trains_->Settings.Seed == settings_.Trials.Seed
                         && trains_->Settings.Refractory == settings_.Trials.Refractory
                         && counted_ && counted_->Width == settings_.BinWidth;
    if (current)
        w_.Shown.Show(ShownPictures::SpikesImage);
    else
        Draw();
}

// Draws the trials, counts them, writes the summary and has the picture painted. The checks all
// come before the held trials are touched, so a refusal leaves trains_ and counted_ as they were.
void SpikesPage::Draw()
{
    const Model& m = w_.M;
    if (const QString mended = MendBinWidth(); !mended.isEmpty())
        w_.Boxes.ShowMessage(mended);
    // Only the first problem found is reported; the bin width is looked at once the rate itself is
    // usable.
    std::string problem = spikes::RateProblem(m.PSTHOutput, m.TimeScale, settings_.Trials.Trials);
    if (problem.empty())
        problem = spikes::BinWidthProblem(settings_.BinWidth, PSTHPointCount * m.TimeScale);
    if (!problem.empty()) {
        summary_->setText(QString::fromStdString(problem));
        w_.Boxes.ShowMessage(QString::fromStdString(problem));
        return;
    }
    // The trains drawn before lend their memory to the new ones.
    spikes::SpikeTrains old = trains_ ? std::move(*trains_) : spikes::SpikeTrains{};
    // A moved-from optional still counts as holding a value. The reset makes it truly empty, so
    // the tests of trains_ elsewhere do not take the emptied trains for real ones if the drawing
    // throws.
    trains_.reset();
    counted_.reset();
    trains_ = spikes::DrawSpikeTrains(m.PSTHOutput, m.TimeScale, settings_.Trials, 0, std::move(old));
    counted_ = spikes::CountSpikes(*trains_, m.PSTHOutput, settings_.BinWidth, 0);
    // Copies of what the trials were drawn from, because the picture can be painted again, for
    // example in another palette, after the model has moved on.
    drawnFrom_ = m.PSTHOutput;
    drawnSignalOn_ = m.SignalOnDuration;
    drawnDuration_ = m.PSTHDuration;
    // 250 spikes in 20 trials give 12.5 per trial; the cast keeps the fraction.
    const double perTrial = static_cast<double>(trains_->Times.size()) / trains_->TrialCount();
    bool negative = false;
    for (double r : drawnFrom_)
        negative = negative || r < 0;
    QString text = tr("%1 spikes in %2 trials, %3 per trial on average, seed %4.")
                       .arg(trains_->Times.size())
                       .arg(trains_->TrialCount())
                       .arg(Text(LabelRound(perTrial, 2)))
                       .arg(trains_->Settings.Seed);
    text += QLatin1Char(' ')
            + (negative ? tr("The PSTH falls below zero at some points: the rate is floored at zero there, and the "
                             "neuron does not fire.")
                        : tr("The rate is the PSTH; where it were below zero, the neuron would not fire."));
    summary_->setText(text);
    DrawPicture();
}

void SpikesPage::DrawPicture()
{
    // ShownPictures calls this function at once, then keeps it and calls it again when the palette
    // changes. It reads the members at the time of the call, so both trains_ and counted_ must
    // hold values whenever it runs, and the kept runs are fetched afresh.
    w_.Shown.SpikesDrawn([this](const pictures::Palette& palette, QImage& picture) {
        const pictures::SpikesPictureInput in{*trains_, *counted_, drawnFrom_, drawnSignalOn_, drawnDuration_,
                                              w_.Shown.KeptOverlay(RunKind::Psth)};
        pictures::DrawSpikesPicture(in, palette, picture);
    });
}

// Gives the counted PSTH that belongs to any rate, not just the one on view, under the present
// settings. The held trials are reused if they were drawn from exactly this rate; otherwise trials
// are drawn into locals, leaving the page's own untouched. Returns nothing while the tab is off or
// if the rate or bin width cannot be used, and shows no message.
std::optional<KeptCounted> SpikesPage::CountedFor(const std::vector<double>& rate, double timeScale) const
{
    if (!settings_.TabOn)
        return std::nullopt;
    auto kept = [](const spikes::SpikeTrains& t, const spikes::CountedPsth& c) {
        return KeptCounted{t.Settings.Trials, t.Settings.Seed, t.Settings.Refractory, c.Width, c.Counts};
    };
    const spikes::TrialSettings& s = settings_.Trials;
    if (trains_ && counted_ && drawnFrom_ == rate && trains_->TimeScale == timeScale && trains_->Settings.Trials == s.Trials
        && trains_->Settings.Seed == s.Seed && trains_->Settings.Refractory == s.Refractory
        && counted_->Width == settings_.BinWidth)
        return kept(*trains_, *counted_);
    // The length comes from the given rate: 400 points at a time scale of 0.5 last 200 time units.
    const double duration = static_cast<double>(rate.size()) * timeScale;
    if (!spikes::RateProblem(rate, timeScale, s.Trials).empty()
        || !spikes::BinWidthProblem(settings_.BinWidth, duration).empty())
        return std::nullopt;
    const spikes::SpikeTrains trains = spikes::DrawSpikeTrains(rate, timeScale, s, 0);
    return kept(trains, spikes::CountSpikes(trains, rate, settings_.BinWidth));
}

// The trials do not depend on the kept runs, so only the picture is painted again.
void SpikesPage::KeptChanged()
{
    if (trains_ && counted_)
        DrawPicture();
}

QString SpikesPage::Describe() const
{
    if (!trains_ || !counted_)
        return tr("Spikes: no trials drawn yet");
    // Finds the highest bin. The strict comparison keeps the first of equal bins: frequencies 3,
    // 7, 7 name the bin at index 1. With no spikes at all the first bin is named, with a height of
    // 0.
    double most = 0;
    int at = 0;
    for (int j = 0; j < counted_->BinCount(); ++j)
        if (counted_->Frequency[static_cast<std::size_t>(j)] > most) {
            most = counted_->Frequency[static_cast<std::size_t>(j)];
            at = j;
        }
    QString text = tr("Spikes: raster of %1 trials, seed %2, %3 spikes; counted PSTH in bins of %4 time units, "
                      "highest %5 spikes per time unit from %6 to %7")
                       .arg(trains_->TrialCount())
                       .arg(trains_->Settings.Seed)
                       .arg(trains_->Times.size())
                       .arg(Text(counted_->Width))
                       .arg(Text(LabelRound(most, 2)))
                       .arg(Text(LabelRound(counted_->BinStart(at), 2)))
                       .arg(Text(LabelRound(counted_->BinEnd(at), 2)));
    // The kept PSTHs whose counted PSTHs are drawn over it, by their legend's labels.
    int named = 0;
    // `named` counts only runs that have a counted PSTH, so skipped runs do not use up the
    // introduction or leave a stray comma.
    for (const pictures::KeptCurveView& v : w_.Shown.KeptOverlay(RunKind::Psth).Curves)
        if (v.Run->Counted)
            text += (named++ == 0 ? QCoreApplication::translate("Accessibility", "; kept for comparison: ")
                                  : QStringLiteral(", "))
                    + QString::fromStdString(v.Label);
    return text;
}

void SpikesPage::NewTrialsClick()
{
    settings_.Trials.Seed += 1; // wraps at 2^32 like the seed's range
    seed_->setText(QString::number(settings_.Trials.Seed));
    Shown();
}

void SpikesPage::SeedEdited()
{
    const std::optional<std::uint32_t> seed = ReadSeed(seed_->text());
    if (!seed) {
        // The typed text is saved for the message before the field is overwritten. The field is
        // restored before the box opens, because the box taking the focus can end the edit a
        // second time; the text then equals the stored seed and the handler returns quietly.
        const QString typed = seed_->text();
        seed_->setText(QString::number(settings_.Trials.Seed));
        w_.Boxes.ShowMessage(tr("\"%1\" is not a seed: %2.").arg(typed, QCoreApplication::translate("Seeds", SeedRangeText)));
        return;
    }
    // Compares numbers, not text: with seed 7 stored, typing "007" draws nothing.
    if (*seed == settings_.Trials.Seed)
        return;
    settings_.Trials.Seed = *seed;
    Shown();
}

void SpikesPage::TrialsEdited()
{
    if (trials_->value() == settings_.Trials.Trials)
        return;
    settings_.Trials.Trials = trials_->value();
    Shown();
}

void SpikesPage::RefractoryEdited()
{
    const std::optional<double> v = ReadFloat(refractory_->text().trimmed().toStdString());
    // Written as !(*v >= 0) so that a NaN is refused along with negative numbers; 0 is accepted.
    if (!v || !(*v >= 0)) {
        const QString typed = refractory_->text();
        refractory_->setText(Text(settings_.Trials.Refractory));
        w_.Boxes.ShowMessage(tr("\"%1\" is not a refractory period: a number of time units, 0 or more.").arg(typed));
        return;
    }
    if (*v == settings_.Trials.Refractory)
        return;
    settings_.Trials.Refractory = *v;
    Shown();
}

void SpikesPage::BinWidthEdited()
{
    const std::optional<double> v = ReadFloat(binWidth_->text().trimmed().toStdString());
    // Text that is not a number is reported as a bin width of 0 would be. That message must not be
    // empty, since the return below it is what keeps *v from being read without a value.
    const std::string problem = v ? spikes::BinWidthProblem(*v, PSTHPointCount * w_.M.TimeScale)
                                  : spikes::BinWidthProblem(0, 1);
    if (!problem.empty()) {
        binWidth_->setText(Text(settings_.BinWidth));
        w_.Boxes.ShowMessage(QString::fromStdString(problem));
        return;
    }
    if (*v == settings_.BinWidth)
        return;
    settings_.BinWidth = *v;
    Shown();
}

void SpikesPage::TabChanged(bool spikesShown, bool stimulusShown)
{
    if (settings_.TabOn)
        sound_->TabChanged(spikesShown, stimulusShown);
    // Asked after the sound has been told of the tab change, so the answer reflects the new tab. A
    // live sound then gets the present stimulus's rate at once, without waiting for the next
    // build.
    if (stimulusShown && sound_->LiveRunning())
        StimulusBuilt();
}

void SpikesPage::StimulusBuilt()
{
    if (sound_->LiveRunning())
        sound_->LiveRate(spikes::SteadyRate(w_.M));
}

void SpikesPage::StimulusPreviewed(double x, double y, double radius)
{
    if (!sound_->LiveRunning())
        return;
    // The scratch model is made at the first preview that needs it and kept for the following
    // ones.
    if (!scratch_)
        scratch_ = std::make_unique<Model>();
    sound_->LiveRate(spikes::SteadyRateAt(w_.M, *scratch_, x, y, radius));
}

// Guards the commands that save or copy: the text and figure code dereferences trains_ without a
// test. It draws nothing itself but tells the user how to get trials.
bool SpikesPage::HaveTrainsOrSay()
{
    if (trains_)
        return true;
    w_.Boxes.ShowMessage(tr("There are no trials yet. Show the Spikes tab to draw them."));
    return false;
}

std::string SpikesPage::SpikeTimesText(CsvDialect dialect) const
{
    return spikes::SpikeTimesCsvText(w_.M, *trains_, ProgramName().toStdString(), dialect);
}

std::string SpikesPage::CountedPsthText(CsvDialect dialect) const
{
    // The kept PSTHs whose counted PSTHs the picture draws, under the picture's labels.
    std::vector<spikes::KeptCountedColumns> kept;
    // The columns hold the address of the run's counts, not a copy, so the kept runs must stay
    // unchanged until the text below is built.
    for (const pictures::KeptCurveView& v : w_.Shown.KeptOverlay(RunKind::Psth).Curves)
        if (v.Run->Counted)
            kept.push_back({v.Label, &*v.Run->Counted, v.Run->PsthDuration()});
    return spikes::CountedPsthCsvText(w_.M, *trains_, *counted_, ProgramName().toStdString(), dialect, kept);
}

void SpikesPage::SaveSpikeTimesClick() { SaveCsv(&SpikesPage::SpikeTimesText); }

void SpikesPage::SaveCountedPsthClick() { SaveCsv(&SpikesPage::CountedPsthText); }

// The shared path of both CSV commands; `text` is the member that builds the contents. It is
// called only after the dialog is accepted, so cancelling costs no work.
void SpikesPage::SaveCsv(std::string (SpikesPage::*text)(CsvDialect) const)
{
    if (!HaveTrainsOrSay())
        return;
    w_.SaveDialog.Filter = QString::fromUtf8(CsvFilter);
    // The dialog is given the same naming function as the write below, so the name it works with
    // is the file that is written: "trials.txt" becomes "trials.csv" in both places.
    auto name = [](const FileDialogState& s) { return QString::fromStdString(CsvFileName(s.FileName.toStdString(), 1)); };
    if (!w_.Boxes.ExecuteSaveAsking(w_.SaveDialog, name))
        return;
    ApplicationBusyCursor busy;
    const CsvDialect dialect =
        w_.SaveDialog.FilterIndex == CsvFilterDecimalComma ? CsvDialect::DecimalComma : CsvDialect::Comma;
    WriteDataFile(CsvFileName(w_.SaveDialog.FileName.toStdString(), 1), (this->*text)(dialect));
}

void SpikesPage::SaveSpikesImageClick()
{
    if (!HaveTrainsOrSay())
        return;
    w_.SaveDialog.Filter = QString::fromUtf8(PictureSaveFilter);
    auto name = [](const FileDialogState& s) {
        return QString::fromStdString(PictureFileName(s.FileName.toStdString(), s.FilterIndex));
    };
    if (!w_.Boxes.ExecuteSaveAsking(w_.SaveDialog, name))
        return;
    ApplicationBusyCursor busy;
    // Writes the stored picture as last painted, in its palette; the figure command below paints
    // afresh instead.
    SavePicture(w_.Shown.Pictures().Spikes, w_.SaveDialog.FileName.toStdString(), w_.SaveDialog.FilterIndex);
}

void SpikesPage::CopySpikesImageClick()
{
    if (HaveTrainsOrSay())
        CopyPictureToClipboard(w_.Shown.Pictures().Spikes);
}

void SpikesPage::CopySpikeTimesClick()
{
    if (HaveTrainsOrSay())
        QGuiApplication::clipboard()->setText(QString::fromStdString(SpikeTimesText()));
}

void SpikesPage::SaveSpikesFigureClick()
{
    if (!HaveTrainsOrSay())
        return;
    w_.SaveDialog.Filter = QString::fromUtf8(FigureSaveFilter);
    auto name = [](const FileDialogState& s) {
        return QString::fromStdString(FigureFileName(s.FileName.toStdString(), s.FilterIndex));
    };
    if (!w_.Boxes.ExecuteSaveAsking(w_.SaveDialog, name))
        return;
    ApplicationBusyCursor busy;
    const double width = pictures::FigureWidthMm * pictures::PointsPerMm;
    const pictures::Palette& palette = pictures::PaletteOf(w_.M);
    // The size and the painted rectangle must agree: both are `width` wide and 0.8 of that high,
    // so 500 points wide means 400 high. The painter refers to the held trials and to the palette
    // by reference, so the figure must not be used after either is gone.
    PaintedFigure figure{QSizeF(width, width * 0.8), tr("Spike raster and counted PSTH"),
                         tr("%1 trials drawn from the PSTH as the rate (floored at zero), seed %2; %3")
                             .arg(trains_->TrialCount())
                             .arg(trains_->Settings.Seed)
                             .arg(ProgramName()),
                         [this, width, &palette](QPainter& p) {
                             const pictures::SpikesPictureInput in{*trains_, *counted_, drawnFrom_, drawnSignalOn_,
                                                                   drawnDuration_, w_.Shown.KeptOverlay(RunKind::Psth)};
                             pictures::PaintSpikes(p, QRectF(0, 0, width, width * 0.8), in, palette, 9, 1600);
                         }};
    SaveFigure(figure, w_.SaveDialog.FileName.toStdString(), w_.SaveDialog.FilterIndex);
}

} // namespace virelon
