// With a translator that marks every text it is asked for, nothing a person reads in the window
// may be left unmarked: such a text would stay English in every language. The walk covers every
// widget, menu, tooltip and accessible text, the tabs as they fill, the analysis, the lesson dialog,
// the messages, every figure and every page of the lab report.

#include "CatalogueFile.h"
#include "support/AppFixture.h"
#include "support/WindowSteps.h"

#include "app/ProgramName.h"
#include "app/lesson/LessonDialog.h"
#include "app/lesson/SeedDialog.h"
#include "model/Languages.h"
#include "model/ParameterRanges.h"
#include "pictures/Figure.h"
#include "pictures/LabReport.h"
#include "model/KeptRuns.h"
#include "analysis/SummationAnalysis.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEngine>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTabWidget>
#include <QTextItem>
#include <QTimer>
#include <QTranslator>

#include <set>

namespace virelon::test {
namespace {

constexpr char16_t Open = u'\u27e6';
constexpr char16_t Close = u'\u27e7';

// Returns every text a catalogue translates marked: "⟦Save PSTH data⟧", the program's and Qt's
// own. A text no catalogue holds (one put together as the program runs, or asked for under
// another context than lupdate gave it) would stay English in every language: it is left as it
// is, so the walk finds it.
class MarkingTranslator : public QTranslator {
public:
    MarkingTranslator()
    {
        for (const auto& [key, message] : ReadCatalogue(CataloguePath(QStringLiteral("de"))))
            known.insert(key);
        EXPECT_TRUE(qt.load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            << "Qt's own catalogue";
    }
    QString translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1) const override
    {
        if (source == nullptr || *source == '\0')
            return {};
        const QString s = QString::fromUtf8(source);
        if (!known.contains({QString::fromUtf8(context), s}) && qt.translate(context, source, disambiguation, n).isEmpty())
            return {};
        return QChar(Open) + s + QChar(Close);
    }
    bool isEmpty() const override { return false; }

private:
    std::set<std::pair<QString, QString>> known;
    QTranslator qt;
};

// Collects the text a painter draws.
class TextEngine : public QPaintEngine {
public:
    QStringList Texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    // Qt's own fallbacks for lines and paths end in this one.
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& item) override { Texts << item.text(); }
    Type type() const override { return QPaintEngine::User; }
};

class TextDevice : public QPaintDevice {
public:
    TextEngine engine;
    QPaintEngine* paintEngine() const override { return const_cast<TextEngine*>(&engine); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return 2000;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return 72;
        case PdmDepth: return 32;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return 1 * QPaintDevice::devicePixelRatioFScale();
        default: return 1;
        }
    }
};

// Names that stay as they are in every language: the program's, the model values' (the report
// lists them as code names beside their translated captions), the fit's symbols and the
// languages' own names (View > "Language", the lesson dialog's tabs).
std::set<QString> NamesKept()
{
    std::set<QString> names{"Virelon", "R0", "Kc", "wc", "Ks", "ws", "R\u00b2", "AIC", "StimulusType", "InvertedStimulus",
                            "MaxPathLength", "MaxArrivalDelay", "EarliestArrival", "SignalOnDuration", "PSTHDuration",
                            "TurnOffSignalPSTHResponse", "PSTHEndPoint"};
    for (const ParameterRange& p : ParameterRanges)
        names.insert(QString::fromUtf8(p.Name));
    for (const OfferedLanguage& language : OfferedLanguages)
        for (const QString& word : QString::fromUtf8(language.Name).split(QRegularExpression("[ ()]+"), Qt::SkipEmptyParts))
            names.insert(word);
    return names;
}

class PseudoTranslation : public AppFixture {
protected:
    void SetUp() override { QCoreApplication::installTranslator(&marking); }
    void TearDown() override
    {
        form.reset();
        QCoreApplication::removeTranslator(&marking);
    }

    // What of `text` lies outside every mark, less markup, numbers, paths and the names kept.
    QString Unmarked(const QString& text) const
    {
        QString outside;
        int depth = 0;
        for (const QChar c : text) {
            if (c == QChar(Open))
                ++depth;
            else if (c == QChar(Close))
                depth = std::max(0, depth - 1);
            else if (depth == 0)
                outside += c;
            else
                outside += QLatin1Char(' ');
        }
        static const QRegularExpression markup(QStringLiteral("<[^>]*>|&[a-z]+;"));
        static const QRegularExpression path(QStringLiteral("\\S*/\\S*"));
        static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}_\u00b2]+"));
        static const QRegularExpression number(QStringLiteral("^[-+]?\\d+(\\.\\d+)?(E-?\\d+)?$"));
        outside.replace(markup, QStringLiteral(" ")).replace(path, QStringLiteral(" "));
        QStringList left;
        for (auto it = word.globalMatch(outside); it.hasNext();) {
            const QRegularExpressionMatch match = it.next();
            const QString w = match.captured();
            // A name cut short to fit its column ("RadiusOfReceptiveFi…") is still that name.
            const bool elided = outside.mid(match.capturedEnd(), 1) == QStringLiteral("…")
                                && std::any_of(kept.begin(), kept.end(), [&](const QString& k) { return k.startsWith(w); });
            // A lone letter is a key of a shortcut ("Ctrl+K"), not a word.
            if (!number.match(w).hasMatch() && !kept.contains(w) && !elided && w.size() > 1
                && w.contains(QRegularExpression("\\p{L}")))
                left << w;
        }
        return left.join(' ');
    }

    void Check(const QString& where, const QString& text)
    {
        const QString left = Unmarked(text);
        if (!left.isEmpty())
            found << where + QStringLiteral(": \"") + text + QStringLiteral("\" (unmarked: ") + left + ')';
    }

    void CheckWidget(QWidget* w)
    {
        const QString name = w->objectName().isEmpty() ? QString::fromUtf8(w->metaObject()->className()) : w->objectName();
        const auto check = [&](const char* what, const QString& text) { Check(name + '.' + what, text); };
        check("toolTip", w->toolTip());
        check("statusTip", w->statusTip());
        check("whatsThis", w->whatsThis());
        check("accessibleName", w->accessibleName());
        check("accessibleDescription", w->accessibleDescription());
        if (w->isWindow())
            check("windowTitle", w->windowTitle());
        if (auto* l = qobject_cast<QLabel*>(w))
            check("text", l->text());
        if (auto* b = qobject_cast<QAbstractButton*>(w))
            check("text", b->text());
        if (auto* g = qobject_cast<QGroupBox*>(w))
            check("title", g->title());
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            check("text", e->text());
            check("placeholderText", e->placeholderText());
        }
        if (auto* e = qobject_cast<QPlainTextEdit*>(w)) {
            check("text", e->toPlainText());
            check("placeholderText", e->placeholderText());
        }
        if (auto* s = qobject_cast<QSpinBox*>(w)) {
            check("prefix", s->prefix());
            check("suffix", s->suffix());
        }
        if (auto* s = qobject_cast<QDoubleSpinBox*>(w)) {
            check("prefix", s->prefix());
            check("suffix", s->suffix());
        }
        if (auto* s = qobject_cast<QAbstractSpinBox*>(w))
            check("specialValueText", s->specialValueText());
        if (auto* p = qobject_cast<QProgressBar*>(w))
            check("text", p->text());
        if (auto* c = qobject_cast<QComboBox*>(w))
            for (int i = 0; i < c->count(); ++i)
                check("item", c->itemText(i));
        if (auto* t = qobject_cast<QTabWidget*>(w))
            for (int i = 0; i < t->count(); ++i) {
                check("tabText", t->tabText(i));
                check("tabToolTip", t->tabToolTip(i));
            }
        if (auto* m = qobject_cast<QMenu*>(w))
            check("title", m->title());
        if (auto* v = qobject_cast<QAbstractItemView*>(w); v && v->model()) {
            const QAbstractItemModel& model = *v->model();
            for (Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
                for (int i = 0; i < (o == Qt::Horizontal ? model.columnCount() : model.rowCount()); ++i)
                    check("header", model.headerData(i, o, Qt::DisplayRole).toString());
            for (int r = 0; r < model.rowCount(); ++r)
                for (int c = 0; c < model.columnCount(); ++c)
                    for (int role : {int(Qt::DisplayRole), int(Qt::ToolTipRole), int(Qt::AccessibleTextRole)})
                        check("cell", model.data(model.index(r, c), role).toString());
        }
    }

    void CheckTree(QWidget* top)
    {
        CheckWidget(top);
        for (QWidget* w : top->findChildren<QWidget*>())
            CheckWidget(w);
        for (QAction* a : top->findChildren<QAction*>()) {
            Check(a->objectName() + ".text", a->text());
            Check(a->objectName() + ".toolTip", a->toolTip());
            Check(a->objectName() + ".statusTip", a->statusTip());
        }
    }

    void CheckPainted(const QString& where, const std::function<void(QPainter&)>& paint)
    {
        TextDevice device;
        {
            QPainter painter(&device);
            paint(painter);
        }
        EXPECT_TRUE(device.engine.Texts.join(' ').contains(QChar(Open))) << where.toStdString() << " drew no marked text";
        // Wrapped lines split a text: the page is read as one.
        Check(where, device.engine.Texts.join(' '));
    }

    // The four figures and every page of the lab report as the window would save them now.
    void CheckFiguresAndReport()
    {
        for (const pictures::FigureKind kind : {pictures::FigureKind::ReceptiveField, pictures::FigureKind::Stimulus,
                                                pictures::FigureKind::Psth, pictures::FigureKind::Experiment}) {
            const pictures::Figure figure = form->Shown().FigureOf(kind, ProgramName());
            CheckPainted(QStringLiteral("figure %1").arg(static_cast<int>(kind)), [&](QPainter& p) { figure.Paint(p); });
        }
        const pictures::LabReport report =
            form->Shown().Report(ProgramName(), QStringLiteral("2027-01-05 03:00"), QPageSize(QPageSize::A4));
        ASSERT_GT(report.PageCount(), 1);
        for (int i = 0; i < report.PageCount(); ++i)
            CheckPainted(QStringLiteral("report page %1").arg(i + 1), [&](QPainter& p) { report.PaintPage(p, i); });
    }

    void ExpectNoneFound()
    {
        EXPECT_TRUE(found.isEmpty()) << found.join("\n").toStdString();
        found.clear();
    }

    MarkingTranslator marking;
    std::set<QString> kept = NamesKept();
    QStringList found;
};

TEST_F(PseudoTranslation, EveryTextOfTheWindowIsTranslated)
{
    Started();
    // Every tab as it fills, with the experiment run and analysed.
    Find<QCheckBox>("ShowAnalysisCheckBox")->click();
    for (const char* page : {"ReceptiveFieldTabSheet", "StimulusTabSheet", "PSTHTabSheet",
                             "CircularStimulusOfVariableRadiusExperimentTabSheet", "AboutTabSheet"}) {
        ClickTab(*form, Page(*form, page));
        if (std::string(page) == "CircularStimulusOfVariableRadiusExperimentTabSheet") {
            Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
            ASSERT_TRUE(WaitUntil([&] { return !form->ExperimentRunning(); }));
        }
        // The picture's tooltip follows the shown picture.
        QEvent tip(QEvent::ToolTip);
        QCoreApplication::sendEvent(Picture(*form), &tip);
        CheckTree(form.get());
    }
    ExpectNoneFound();

}

// The boxes: a value out of range, a command without its data, a choice that waits for the next
// start, and the error report of a build that divides by zero.
TEST_F(PseudoTranslation, MessagesAndErrorReportsAreTranslated)
{
    Started();
    ClickTab(*form, Page(*form, "ReceptiveFieldTabSheet"));
    NumberEdit* distance = EditOf(*form, Param::DistanceToSoma);
    distance->setFocus();
    distance->setText(QStringLiteral("51"));
    EditOf(*form, Param::Speed)->setFocus();
    ASSERT_TRUE(WaitUntil([&] { return !dialogs.Messages.isEmpty(); }));
    Action(*form, "MenuSaveExperimentData")->trigger();
    // A copy the program holds keeps the new size for the next start, which a message says.
    Action(*form, "MenuCopyPSTHData")->trigger();
    Action(*form, "MenuPresentationSize200")->trigger();
    QGuiApplication::clipboard()->clear();
    ASSERT_EQ(dialogs.Messages.size(), 3) << dialogs.Messages.join('\n').toStdString();
    SetTextAndCommit(*form, Param::Speed, QStringLiteral("0"));
    ASSERT_FALSE(dialogs.Errors.isEmpty());
    for (const QString& message : dialogs.Messages)
        Check(QStringLiteral("message"), message);
    for (const QString& error : dialogs.Errors)
        Check(QStringLiteral("error"), error);
    ExpectNoneFound();
}

// A lesson open, then revealed: the lesson line, its tooltip, the caption and the score. The
// lesson's own texts are the teacher's; this one has none, so the caption names the file.
TEST_F(PseudoTranslation, AnOpenLessonIsTranslated)
{
    const std::string path = folder.File("lab.vlesson");
    WriteFile(path, "[Lesson]\nHideReceptiveField=1\nAllowReveal=1\n[ReceptiveField]\nParameter1=11\n");
    kept.insert(QStringLiteral("lab"));
    kept.insert(QStringLiteral("vlesson"));
    Create();
    form->OpenLessonAtStart(QString::fromStdString(path));
    form->show();
    ASSERT_TRUE(WaitForStartupStep(*form));
    ASSERT_NE(form->OpenLessonSession(), nullptr) << dialogs.Errors.join('\n').toStdString();
    CheckTree(form.get());
    Action(*form, "menuRevealField")->trigger();
    CheckTree(form.get());
    for (const QString& message : dialogs.Messages)
        Check(QStringLiteral("message"), message);
    ExpectNoneFound();
}

TEST_F(PseudoTranslation, TheLessonDialogAndTheSeedPromptAreTranslated)
{
    Create();
    LessonDialog dialog(form.get(), Lesson{}, form->model());
    CheckTree(&dialog);
    SeedDialog prompt(form.get(), QCoreApplication::translate("Seeds", SeedRangeText), {});
    CheckTree(&prompt);
    ExpectNoneFound();
}

TEST_F(PseudoTranslation, FiguresAndTheLabReportAreTranslated)
{
    Started();
    Find<QCheckBox>("ShowAnalysisCheckBox")->click(); // the experiment figure with its fits
    ClickTab(*form, Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
    ASSERT_TRUE(WaitUntil([&] { return !form->ExperimentRunning(); }));
    for (const auto& [name, value] : sim::AnalysisValues(sim::AnalyseCurve(sim::SweptCurve(form->model()))))
        kept.insert(QString::fromStdString(name));
    CheckFiguresAndReport();
    ExpectNoneFound();
}

// Kept runs named by what differs ("Distance to soma 18", "grating, 30°", "range 0–40", "Kept
// 4", "... (kept 3)") beside a current run too short to fit and ending before the last arrival,
// so that the analysis's reasons and hint carry numbers: the grids, the legends, the analysis
// panel, the picture's description, the kept runs' menu, the figures and the report.
TEST_F(PseudoTranslation, KeptRunsAndTheirAnalysisAreTranslated)
{
    Started();
    Find<QCheckBox>("ShowAnalysisCheckBox")->click();
    const auto sweep = [&] {
        ClickTab(*form, Page(*form, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
        Button(*form, "CircularStimulusOfVariableRadiusExperimentButton")->click();
        ASSERT_TRUE(WaitUntil([&] { return !form->ExperimentRunning(); }));
    };
    const auto keep = [&](const char* button) {
        ClickTab(*form, Page(*form, std::string(button) == "KeepPSTHButton"
                                        ? "PSTHTabSheet"
                                        : "CircularStimulusOfVariableRadiusExperimentTabSheet"));
        Button(*form, button)->click();
    };
    keep("KeepPSTHButton");
    sweep();
    keep("KeepCurveButton");
    SetTextAndCommit(*form, Param::DistanceToSoma, QStringLiteral("30"));
    keep("KeepPSTHButton");
    keep("KeepPSTHButton"); // the same label twice
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    ClickRadio(Find<QRadioButton>("GratingStimulusRadioButton"));
    SetTextAndCommit(*form, Param::RotationOfStimulus, QStringLiteral("30"));
    sweep();
    keep("KeepCurveButton");
    ClickTab(*form, Page(*form, "StimulusTabSheet"));
    ClickRadio(Find<QRadioButton>("CircularStimulusRadioButton"));
    SetTextAndCommit(*form, Param::PSTHend, QStringLiteral("40"));
    sweep();
    keep("KeepCurveButton");
    SetTextAndCommit(*form, Param::PSTHend, QStringLiteral("20"));
    keep("KeepPSTHButton"); // the PSTH shown now: nothing differs
    // The current run averaged up to a time before the last arrival, and stopped as soon as it
    // runs: too few radii for any measure.
    QTimer::singleShot(0, [&] { Button(*form, "StopCircularStimulusOfVariableRadiusExperimentButton")->click(); });
    sweep();
    ASSERT_EQ(form->Kept().Psth.Size(), 4u);
    ASSERT_EQ(form->Kept().Experiment.Size(), 3u);
    // The texts this walk is about are there, in English for the files.
    const QString english = QString::fromStdString([&] {
        std::string all;
        for (RunKind kind : {RunKind::Psth, RunKind::Experiment})
            for (const std::string& label : form->Shown().KeptLabels(kind, InEnglish))
                all += label + '\n';
        return all;
    }());
    for (const char* text : {"Kept 4", "(kept 3)", "Distance to soma ", "grating, 30°", "range 0–40"})
        EXPECT_TRUE(english.contains(QString::fromUtf8(text))) << text << " not among\n" << english.toStdString();
    // The analysis shows its patterns translated, their numbers filled in.
    const QString panel = Find<QLabel>("AnalysisPanel")->text();
    for (const char* text : {"⟦fewer than 4 radii computed⟧", "⟦the range ends at time 5.7, before the last arrival at 9.8"})
        EXPECT_TRUE(panel.contains(QString::fromUtf8(text))) << text << " not in\n" << panel.toStdString();

    for (const char* page : {"PSTHTabSheet", "CircularStimulusOfVariableRadiusExperimentTabSheet"}) {
        ClickTab(*form, Page(*form, page));
        QEvent tip(QEvent::ToolTip);
        QCoreApplication::sendEvent(Picture(*form), &tip);
        CheckTree(form.get());
        std::unique_ptr<QMenu> menu(form->KeptRunsMenu(form.get()));
        ASSERT_NE(menu, nullptr) << page;
        CheckTree(menu.get());
    }
    for (const auto& [name, value] : sim::AnalysisValues(sim::AnalyseCurve(sim::SweptCurve(form->model()))))
        kept.insert(QString::fromStdString(name));
    CheckFiguresAndReport();
    ExpectNoneFound();
}

} // namespace
} // namespace virelon::test
