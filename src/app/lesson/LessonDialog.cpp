/*
 * Builds the form in which a proposed lesson is edited before saving, and reads it back as a
 * Lesson. The constructor fills the widgets from the proposal; the current model supplies values
 * for parameters the proposal gives no range. Result is the one way back from widgets to data, and
 * the neuron count goes through it too, so the count describes what would be saved. Checking the
 * random group or one of its rows runs UpdateOk, which also refreshes the count, while a changed
 * range end refreshes the count alone.
 */
#include "app/lesson/LessonDialog.h"

#include "lesson/NeuronCount.h"
#include "model/Languages.h"
#include "pictures/Translated.h"

#include <QCoreApplication>
#include <QLocale>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace virelon {

namespace {

QString Q(const char* s) { return QString::fromUtf8(s); }

// What the two switches a lesson can lock are in the window.
QString SwitchCaption(const std::string& name)
{
    // Any name but InvertedStimulus gets the second caption, so a further switch would need a
    // branch of its own.
    return name == "InvertedStimulus" ? QCoreApplication::translate("LessonDialog", "Inverted stimulus")
                                      : QCoreApplication::translate("LessonDialog", "Disc or grating");
}

// The fewest decimals that show `value` as it is, at least those of the bar's step and at most six.
int DecimalsFor(double value, int scale)
{
    // Starts from the power of ten nearest the scale and adds decimals until the scaled value is
    // whole. With scale 10 and value 0.25 it starts at 1, finds 2.5, goes on to 2, finds 25 and
    // stops. A scale of 0 counts as 1, since log10 needs a positive number; the tolerance absorbs
    // binary rounding, as in 0.29 * 100.
    int decimals = static_cast<int>(std::lround(std::log10(std::max(scale, 1))));
    while (decimals < 6 && std::abs(value * std::pow(10.0, decimals) - std::round(value * std::pow(10.0, decimals))) > 1e-9)
        ++decimals;
    return decimals;
}

QDoubleSpinBox* RangeSpin(const ParameterRange& p, double value, double low, double high, const QString& name)
{
    auto* spin = new QDoubleSpinBox;
    spin->setObjectName(name);
    // Decimals come before range and value because the spin box rounds both to the decimals it has
    // at that moment: at the default two, 0.126 would become 0.13. Both ends are counted as well
    // as the value, so the two boxes of a row show the same number of decimals.
    spin->setDecimals(std::max({DecimalsFor(low, p.Scale), DecimalsFor(high, p.Scale), DecimalsFor(value, p.Scale)}));
    // The bar's range, widened to what a hand-edited lesson asked for.
    spin->setRange(std::min({p.Min / double(p.Scale), low, value}), std::max({p.Max / double(p.Scale), high, value}));
    // Min and Max are in steps of the bar, Scale steps to the unit: with Scale 10, one click on an
    // arrow moves the value by 0.1.
    spin->setSingleStep(1.0 / p.Scale);
    spin->setValue(value);
    spin->setMinimumWidth(90);
    spin->setAlignment(Qt::AlignRight);
    return spin;
}

} // namespace

// The order of the parts matters: BuildRandomPart ends by counting neurons through Result, which
// reads the text edits and the widgets of BuildShownPart, so those must exist by then.
LessonDialog::LessonDialog(QWidget* parent, const Lesson& proposed, const Model& current) : QDialog(parent)
{
    setObjectName(QStringLiteral("LessonDialog"));
    setWindowTitle(QCoreApplication::translate("LessonDialog", "Save as lesson"));

    // The plain title and instructions on the first tab, for every language without its own;
    // one tab per translated language, named in that language.
    auto* texts = new QTabWidget;
    texts->setObjectName(QStringLiteral("LessonTextTabs"));
    // Adds one tab and returns its two edits, for the caller to keep for Result. An empty language
    // leaves the object names without a suffix; a code xx gives LessonTitleEdit_xx, so the names
    // stay distinct between tabs.
    const auto addTexts = [&](const QString& caption, const std::string& language, const std::string& title,
                              const std::string& instructions) {
        const QString suffix = language.empty() ? QString() : QLatin1Char('_') + QString::fromStdString(language);
        auto* titleEdit = new QLineEdit(QString::fromStdString(title));
        titleEdit->setObjectName(QStringLiteral("LessonTitleEdit") + suffix);
        titleEdit->setPlaceholderText(
            QCoreApplication::translate("LessonDialog", "Shown in the caption and above the instructions"));
        auto* instructionsEdit = new QPlainTextEdit(QString::fromStdString(instructions));
        instructionsEdit->setObjectName(QStringLiteral("LessonInstructionsEdit") + suffix);
        instructionsEdit->setPlaceholderText(
            QCoreApplication::translate("LessonDialog", "What the students do, one step a line"));
        // Without this the Tab key would type a tab character and keep the keyboard focus in the
        // box.
        instructionsEdit->setTabChangesFocus(true);
        // Room for five lines and 12 pixels for the frame and margins: a line spacing of 16 gives
        // 92 pixels.
        instructionsEdit->setFixedHeight(instructionsEdit->fontMetrics().lineSpacing() * 5 + 12);
        auto* page = new QWidget;
        auto* form = new QFormLayout(page);
        form->addRow(QCoreApplication::translate("LessonDialog", "&Title:"), titleEdit);
        form->addRow(QCoreApplication::translate("LessonDialog", "&Instructions:"), instructionsEdit);
        texts->addTab(page, caption);
        return std::pair{titleEdit, instructionsEdit};
    };
    std::tie(title_, instructions_) = addTexts(QCoreApplication::translate("LessonDialog", "Every language"), {},
                                               proposed.Title, proposed.Instructions);
    for (const OfferedLanguage& language : OfferedLanguages) {
        // The program's own language gets no tab, as the plain text on the first one serves it.
        if (language.Code == std::string_view(SourceLanguage))
            continue;
        const auto given = std::find_if(proposed.Translations.begin(), proposed.Translations.end(),
                                        [&](const LessonTranslation& t) { return t.Language == language.Code; });
        // A language the proposal has no translation for starts with empty edits; left empty, it
        // is dropped again in Result.
        const bool has = given != proposed.Translations.end();
        const auto [titleEdit, instructionsEdit] = addTexts(QString::fromUtf8(language.Name), language.Code,
                                                            has ? given->Title : std::string(),
                                                            has ? given->Instructions : std::string());
        translations_.push_back({language.Code, titleEdit, instructionsEdit});
    }

    auto* parts = new QHBoxLayout;
    parts->addWidget(BuildShownPart(proposed));
    parts->addWidget(BuildRandomPart(proposed, current), 1);

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons_->setObjectName(QStringLiteral("LessonButtons"));
    // Only the caption changes: the button keeps its Ok role, so it still triggers accepted, and
    // UpdateOk finds it by the same constant.
    buttons_->button(QDialogButtonBox::Ok)->setText(QCoreApplication::translate("LessonDialog", "Save..."));
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(texts);
    layout->addLayout(parts, 1);
    layout->addWidget(new QLabel(QCoreApplication::translate("LessonDialog", "The lesson hides the field from view, not from a determined student: "
                                                "the file is plain text.")));
    layout->addWidget(buttons_);
    // The signals report later changes only, so the state of the Ok button for the proposal itself
    // is set here, once the buttons exist.
    UpdateOk();
}

QWidget* LessonDialog::BuildShownPart(const Lesson& proposed)
{
    auto* box = new QGroupBox(QCoreApplication::translate("LessonDialog", "What the student may see and change"));
    hideField_ = new QCheckBox(QCoreApplication::translate("LessonDialog", "&Hide the receptive field"));
    hideField_->setObjectName(QStringLiteral("LessonHideFieldCheckBox"));
    hideField_->setToolTip(QCoreApplication::translate("LessonDialog", "The field picture shows an empty field of the right size, and the field's "
                                          "five parameters show no value and cannot be changed."));
    hideField_->setChecked(proposed.HideReceptiveField);
    allowReveal_ = new QCheckBox(QCoreApplication::translate("LessonDialog", "Allow the student to &reveal the field"));
    allowReveal_->setObjectName(QStringLiteral("LessonAllowRevealCheckBox"));
    allowReveal_->setToolTip(QCoreApplication::translate("LessonDialog", "\"Reveal field\" then shows the true field under the student's marks, "
                                            "with a score."));
    allowReveal_->setChecked(proposed.AllowReveal);
    allowMapping_ = new QCheckBox(QCoreApplication::translate("LessonDialog", "Offer the automatic &map before the reveal"));
    allowMapping_->setObjectName(QStringLiteral("LessonAllowMappingCheckBox"));
    allowMapping_->setToolTip(QCoreApplication::translate("LessonDialog", "\"Profile, map and frequency\" then offers the 2-D map, which "
                                             "shows the field, while it is hidden."));
    allowMapping_->setChecked(proposed.AllowAutomaticMapping);

    locked_ = new QListWidget;
    locked_->setObjectName(QStringLiteral("LessonLockedList"));
    for (const std::string& name : LockableNames()) {
        // The item's text is the untranslated name because Result copies it straight into Locked;
        // the readable caption goes into the tool tip.
        auto* item = new QListWidgetItem(QString::fromStdString(name), locked_);
        // A lockable name without a row among the parameter ranges is one of the two switches and
        // takes its caption from SwitchCaption.
        const auto row = std::find_if(ParameterRanges.begin(), ParameterRanges.end(),
                                      [&](const ParameterRange& p) { return name == p.Name; });
        item->setToolTip(row != ParameterRanges.end() ? ParameterText(row->Caption) : SwitchCaption(name));
        const bool on = std::find(proposed.Locked.begin(), proposed.Locked.end(), name) != proposed.Locked.end();
        // Setting a state, even Unchecked, is what gives the item its check box.
        item->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }
    auto* lockLabel = new QLabel(QCoreApplication::translate("LessonDialog", "&Lock these parameters:"));
    lockLabel->setBuddy(locked_);

    auto* layout = new QVBoxLayout(box);
    layout->addWidget(hideField_);
    layout->addWidget(allowReveal_);
    layout->addWidget(allowMapping_);
    layout->addSpacing(6);
    layout->addWidget(lockLabel);
    layout->addWidget(locked_, 1);
    return box;
}

// Makes one row for each drawable parameter: a check box that says whether it is drawn, and the
// two ends of its range. The rows are kept in ranges_, where UpdateOk and Result find them.
QWidget* LessonDialog::BuildRandomPart(const Lesson& proposed, const Model& current)
{
    random_ = new QGroupBox(QCoreApplication::translate("LessonDialog", "A &different neuron for each student"));
    random_->setObjectName(QStringLiteral("LessonRandomGroup"));
    random_->setCheckable(true);
    // Unchecking the group disables its contents but leaves rows and values as they are, so
    // checking it again brings the choice back. Result ignores the rows meanwhile.
    random_->setChecked(proposed.RandomSeedAsked);
    connect(random_, &QGroupBox::toggled, this, [this] { UpdateOk(); });

    auto* note = new QLabel(QCoreApplication::translate("LessonDialog", "Each student types a seed, a whole number; the checked parameters are "
                                           "drawn from it within their ranges. The same seed gives the same neuron, "
                                           "so you can recreate any student's."));
    note->setWordWrap(true);
    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QCoreApplication::translate("LessonDialog", "Parameter")), 0, 0);
    grid->addWidget(new QLabel(QCoreApplication::translate("LessonDialog", "From")), 0, 1);
    grid->addWidget(new QLabel(QCoreApplication::translate("LessonDialog", "To")), 0, 2);
    for (const ParameterRange& p : ParameterRanges) {
        if (!IsDrawable(p.Id))
            continue;
        const auto given = std::find_if(proposed.RandomRanges.begin(), proposed.RandomRanges.end(),
                                        [&](const LessonRange& r) { return r.Id == p.Id; });
        const bool has = given != proposed.RandomRanges.end();
        // A NaN or an infinity cannot be the end of a range, so the parameter's default replaces
        // it.
        const double value = std::isfinite(current.*p.Value) ? current.*p.Value : p.Default;
        // Without a given range both ends start at the same value: a current value of 12 shows as
        // 12 to 12, for the user to widen.
        const double low = has ? given->Low : value, high = has ? given->High : value;
        RangeRow row{p.Id};
        const QString name = Q(p.Name);
        row.Drawn = new QCheckBox(name);
        row.Drawn->setObjectName(QStringLiteral("LessonRange") + name);
        row.Drawn->setToolTip(QCoreApplication::translate("LessonDialog", "%1, in %2")
                                  .arg(ParameterText(p.Caption), ParameterText(p.Unit)));
        row.Drawn->setChecked(has);
        row.Low = RangeSpin(p, low, low, high, QStringLiteral("LessonRangeLow") + name);
        row.High = RangeSpin(p, high, low, high, QStringLiteral("LessonRangeHigh") + name);
        // The top never lies below the bottom.
        row.High->setMinimum(row.Low->value());
        // The lambda holds the spin box's pointer, not the row, which is a local of this loop
        // pass. Raising the minimum also lifts a value below it: with a range of 3 to 5, setting
        // the bottom to 8 moves the top to 8, and lowering the bottom later leaves the top there.
        QDoubleSpinBox* top = row.High;
        connect(row.Low, &QDoubleSpinBox::valueChanged, top, [top](double v) { top->setMinimum(v); });
        // The box may round what it is given, so both the exact ends and the values shown for them
        // are kept. A given end of 1/3 is shown as 0.333333, and Result needs both numbers to
        // return the exact one when the box still shows that. The shown values are read after the
        // minimum is set, as that can move them.
        row.GivenLow = low;
        row.GivenHigh = high;
        row.ShownLow = row.Low->value();
        row.ShownHigh = row.High->value();
        for (QDoubleSpinBox* spin : {row.Low, row.High}) {
            spin->setEnabled(has);
            connect(row.Drawn, &QCheckBox::toggled, spin, &QWidget::setEnabled);
        }
        // Whether a row is checked decides the Ok button as well as the count, hence UpdateOk; the
        // values of the ends matter to the count alone.
        connect(row.Drawn, &QCheckBox::toggled, this, [this] { UpdateOk(); });
        for (QDoubleSpinBox* spin : {row.Low, row.High})
            connect(spin, &QDoubleSpinBox::valueChanged, this, [this] { UpdateNeuronCount(); });
        // Read once, before the row's widgets are added: the first of them makes the grid grow,
        // and the others would land a row lower.
        const int r = grid->rowCount();
        grid->addWidget(row.Drawn, r, 0);
        grid->addWidget(row.Low, r, 1);
        grid->addWidget(row.High, r, 2);
        // The copy holds pointers to the same widgets, so the connections made above stay valid.
        ranges_.push_back(row);
    }
    grid->setColumnStretch(0, 1);

    neuronCount_ = new QLabel;
    neuronCount_->setObjectName(QStringLiteral("LessonNeuronCount"));
    neuronCount_->setWordWrap(true);
    // As plain text, the line feed that UpdateNeuronCount puts before its warning breaks the line,
    // and no character of a translation is read as markup.
    neuronCount_->setTextFormat(Qt::PlainText);

    auto* layout = new QVBoxLayout(random_);
    layout->addWidget(note);
    layout->addLayout(grid);
    layout->addWidget(neuronCount_);
    layout->addStretch(1);
    UpdateNeuronCount();
    return random_;
}

// Result gives no ranges when the group is unchecked or no row is, and the label is then hidden
// rather than left with an old count.
void LessonDialog::UpdateNeuronCount()
{
    if (!neuronCount_)
        return;
    const std::vector<LessonRange> ranges = Result().RandomRanges;
    neuronCount_->setVisible(!ranges.empty());
    if (ranges.empty())
        return;
    const lesson::NeuronCount count = lesson::CountNeurons(ranges);
    // Up to 2^53, about 9 * 10^15, a double can hold every whole number, so a count below this
    // limit can be written out digit by digit.
    const QString number = count.Distinct < 1e15 ? QLocale().toString(count.Distinct, 'f', 0)
                                                 : QCoreApplication::translate("LessonDialog", "more than 10^15");
    QString text = count.Distinct == 1
                       ? QCoreApplication::translate("LessonDialog", "These ranges allow 1 neuron on the sliders' steps: "
                                                                     "every student gets the same.")
                       : QCoreApplication::translate("LessonDialog", "These ranges allow %1 distinct neurons on the "
                                                                     "sliders' steps.")
                             .arg(number);
    // The warning appears below GoodOdds, not at it. The percentage is rounded down so that it
    // does not look better than it is: a chance of 0.896 reads 89, not 90.
    const double chance = lesson::ChanceAllDifferent(count, lesson::ClassSize);
    if (chance < lesson::GoodOdds)
        text += QLatin1Char('\n')
                + QCoreApplication::translate("LessonDialog",
                                              "Too few for a class of %1: the chance that no two students share a "
                                              "neuron is only %2 %. Widen the ranges or draw more parameters.")
                      .arg(lesson::ClassSize)
                      .arg(QLocale().toString(std::floor(chance * 100), 'f', 0));
    neuronCount_->setText(text);
}

// Refreshes the count first, as that does not depend on the buttons, then sets the Ok button.
void LessonDialog::UpdateOk()
{
    UpdateNeuronCount();
    if (!buttons_)
        return;
    const bool drawn = std::any_of(ranges_.begin(), ranges_.end(), [](const RangeRow& r) { return r.Drawn->isChecked(); });
    QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
    // With the group checked, at least one row must be too, or the lesson would ask for a seed and
    // draw nothing from it. With the group unchecked the rows do not matter.
    ok->setEnabled(!random_->isChecked() || drawn);
    ok->setToolTip(ok->isEnabled() ? QString()
                                   : QCoreApplication::translate("LessonDialog", "Check at least one parameter to draw, or uncheck \"A different "
                                                    "neuron for each student\"."));
}

// Reads the widgets without changing them, so it can be called at any time once they are built,
// not just after the dialog is accepted.
Lesson LessonDialog::Result() const
{
    Lesson l;
    l.Title = title_->text().trimmed().toStdString();
    l.Instructions = instructions_->toPlainText().trimmed().toStdString();
    for (const TranslationEdits& t : translations_) {
        LessonTranslation text{t.Language, t.Title->text().trimmed().toStdString(),
                               t.Instructions->toPlainText().trimmed().toStdString()};
        // One filled field is enough to keep a translation, the other then staying empty. The
        // texts are trimmed before the test, so a field with nothing but spaces counts as empty.
        if (!text.Title.empty() || !text.Instructions.empty())
            l.Translations.push_back(std::move(text));
    }
    l.HideReceptiveField = hideField_->isChecked();
    l.AllowReveal = allowReveal_->isChecked();
    l.AllowAutomaticMapping = allowMapping_->isChecked();
    for (int i = 0; i < locked_->count(); ++i)
        if (locked_->item(i)->checkState() == Qt::Checked)
            l.Locked.push_back(locked_->item(i)->text().toStdString());
    // The ranges are filled in only when the seed is asked for. An end that still equals its shown
    // value returns the given number, so opening and saving a lesson does not round it: 1/3 shown
    // as 0.333333 comes back as 1/3, while an end changed to 0.4 comes back as 0.4. The exact
    // comparison works because both sides were read from the same spin box.
    l.RandomSeedAsked = random_->isChecked();
    if (l.RandomSeedAsked)
        for (const RangeRow& r : ranges_)
            if (r.Drawn->isChecked())
                l.RandomRanges.push_back({r.Id, r.Low->value() == r.ShownLow ? r.GivenLow : r.Low->value(),
                                          r.High->value() == r.ShownHigh ? r.GivenHigh : r.High->value()});
    return l;
}

} // namespace virelon
