// The commands that write results for a report, through the dialogs seam: each writes its file in
// the chosen format under the forced extension, asks before replacing a file, and reports a failed
// write with the picture and data saves' texts while the previous file stays whole.

#include "ResultsSupport.h"

#include <QBuffer>
#include <QImageReader>
#include <QRegularExpression>
#include <QSvgRenderer>

#include <functional>

namespace virelon::test {
namespace {

// Checks the figure and lab report saves by queuing dialog answers, triggering the menu action and
// examining the bytes and the folder left behind. The three helpers here recognise PDF, SVG and
// PNG content, so a file with the right name but the wrong format fails. Most tests start from the
// fixture's small window after a sweep; the last one omits the sweep to see the command refuse.
int PdfPageCount(const std::string& pdf)
{
    // Matches "/Type /Page" and "/Type/Page"; the lookahead rejects "/Type /Pages", the node that
    // groups pages, which would otherwise add to the count. Latin-1 maps each byte to one
    // character, so binary streams in the file do no harm to the search.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(pdf.data(), static_cast<qsizetype>(pdf.size())).count(page));
}

// The label is looked for in the raw bytes, so it must be written as text in one run; letters
// drawn as outlines would not be found.
bool IsSvgWith(const std::string& bytes, const char* text)
{
    const QByteArray svg = QByteArray::fromStdString(bytes);
    return svg.startsWith("<?xml") && QSvgRenderer(svg).isValid() && svg.contains(text);
}

// An image that cannot be decoded is null and has width 0, so a file with only a good signature
// fails too.
bool IsPngOfWidth(const std::string& bytes, int width)
{
    QByteArray data = QByteArray::fromStdString(bytes);
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "png");
    return data.startsWith("\x89PNG\r\n\x1a\n") && reader.read().width() == width;
}

class SaveCommands : public ResultsFixture {
protected:
    // A started small window after a sweep, showing `tab`.
    TVirelonMainForm& AfterSweepShowing(const char* tab)
    {
        TVirelonMainForm& f = StartedSmall();
        Sweep();
        // Set after the sweep, so this is the page shown when the command runs.
        Pages(f)->setCurrentWidget(Page(f, tab));
        dialogs.Messages.clear(); // the small field's start: the default stimulus misses it
        return f;
    }
};

TEST_F(SaveCommands, EachCommandWritesItsFormatUnderTheForcedExtension)
{
    // One save: the page shown, the filter entry selected (counted from 1), the name typed, and
    // the single file expected with a test of its content.
    struct Case {
        const char* what;
        const char* tab; // the page shown
        const char* action;
        int filterIndex;
        const char* typed;
        const char* written;
        std::function<bool(const std::string&)> recognised;
    };
    // For the figure command, entry 1 is SVG, 2 is PDF, 3 is PNG at 300 dpi and 5 is a PNG twice
    // as wide. 1890 pixels at 300 dpi are 6.3 inches. So "disc.png" under entry 1 gives 1890, the
    // first PNG entry, while "big.PNG" under entry 5 stays at 3780 and only its extension becomes
    // lower case. The report is a PDF whatever the index or typed extension.
    const Case cases[] = {
        {"PSTH figure as SVG", "PSTHTabSheet", "MenuSaveFigure", 1, "psth", "psth.svg",
         [](const std::string& b) { return IsSvgWith(b, "time (time units"); }},
        // A typed extension one of the entries writes chooses that entry.
        {"a typed .pdf under the SVG entry", "PSTHTabSheet", "MenuSaveFigure", 1, "fig.pdf", "fig.pdf",
         [](const std::string& b) { return b.starts_with("%PDF-") && PdfPageCount(b) == 1; }},
        {"a typed .png under the SVG entry: the first PNG entry", "StimulusTabSheet", "MenuSaveFigure", 1, "disc.png",
         "disc.png", [](const std::string& b) { return IsPngOfWidth(b, 1890); }},
        {"a typed .PNG under a PNG entry keeps it", "StimulusTabSheet", "MenuSaveFigure", 5, "big.PNG", "big.png",
         [](const std::string& b) { return IsPngOfWidth(b, 3780); }},
        {"a typed .svg under the PDF entry", "PSTHTabSheet", "MenuSaveFigure", 2, "psth.svg", "psth.svg",
         [](const std::string& b) { return IsSvgWith(b, "time (time units"); }},
        {"an extension no entry writes: the entry chosen", "PSTHTabSheet", "MenuSaveFigure", 2, "psth.eps",
         "psth.pdf", [](const std::string& b) { return b.starts_with("%PDF-"); }},
        {"experiment figure as SVG", "CircularStimulusOfVariableRadiusExperimentTabSheet",
         "MenuSaveFigure", 1, "curve", "curve.svg",
         [](const std::string& b) { return IsSvgWith(b, "radius of the stimulus (pixels)"); }},
        {"field figure as PDF", "ReceptiveFieldTabSheet", "MenuSaveFigure", 2, "field",
         "field.pdf", [](const std::string& b) { return b.starts_with("%PDF-") && PdfPageCount(b) == 1; }},
        {"stimulus figure as PNG at 300 dpi", "StimulusTabSheet", "MenuSaveFigure", 3, "disc",
         "disc.png", [](const std::string& b) { return IsPngOfWidth(b, 1890); }},
        // The small field's sweep: parameters; the analysis; pictures; the two figures; the table.
        {"lab report", "PSTHTabSheet", "MenuSaveLabReport", 3, "report.txt", "report.pdf",
         [](const std::string& b) { return b.starts_with("%PDF-") && PdfPageCount(b) == 5; }},
        {"figure of the last picture from the About tab", "AboutTabSheet", "MenuSaveFigure", 5,
         "about.x", "about.png", [](const std::string& b) { return IsPngOfWidth(b, 3780); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AfterSweepShowing(c.tab);
        dialogs.NextSaveFilterIndex = c.filterIndex;
        dialogs.SaveAnswers.push_back(Q(Path(c.typed)));
        Trigger(c.action);
        // Compares the whole folder, so a second file under the typed name or a leftover temporary
        // file fails as well.
        EXPECT_EQ(FolderNames(), std::vector<std::string>{c.written});
        EXPECT_TRUE(c.recognised(ReadFile(Path(c.written))));
        EXPECT_TRUE(dialogs.Errors.isEmpty()) << dialogs.Errors.join('\n').toStdString();
        EXPECT_TRUE(dialogs.Messages.isEmpty()) << dialogs.Messages.join('\n').toStdString();
        // A null override cursor means that any busy cursor set during the save was taken back.
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // The next case expects a folder with only its own file, and starts its own window, so
        // both are cleared here.
        std::filesystem::remove(Path(c.written));
        form.reset();
    }
}

TEST_F(SaveCommands, AnExistingFileIsReplacedOnlyAfterYes)
{
    AfterSweepShowing("PSTHTabSheet");
    const std::string target = Path("figure.svg");
    WriteFile(target, "old");
    dialogs.NextSaveFilterIndex = 1;
    dialogs.ReplaceAnswers = {false, true};
    // The first name is refused, which brings the dialog back; the second gets its extension added
    // and reaches the same file, so the same question comes twice and is then answered yes.
    dialogs.SaveAnswers = {Q(Path("figure.svg")), Q(Path("figure"))};
    Trigger("MenuSaveFigure");
    EXPECT_EQ(dialogs.ReplaceQuestions, (QStringList{Q(target), Q(target)}));
    EXPECT_TRUE(IsSvgWith(ReadFile(target), "spike frequency"));

    // The question is about the format typed, and the filter follows it to the next save.
    const std::string pdf = Path("figure.pdf");
    WriteFile(pdf, "old");
    dialogs.ReplaceAnswers = {true};
    dialogs.SaveAnswers = {Q(pdf)};
    Trigger("MenuSaveFigure");
    EXPECT_EQ(dialogs.ReplaceQuestions.last(), Q(pdf));
    EXPECT_TRUE(ReadFile(pdf).starts_with("%PDF-"));
    EXPECT_TRUE(IsSvgWith(ReadFile(target), "spike frequency")) << "the SVG is left alone";
    Trigger("MenuSaveFigure"); // cancelled
    // Entry 2 is PDF. It was never picked in the list, only typed as ".pdf", yet the dialog now
    // opens on it.
    EXPECT_EQ(dialogs.SaveFilterIndexes.last(), 2);
}

TEST_F(SaveCommands, AFailedWriteIsReportedAndLeavesThePreviousFile)
{
    AfterSweepShowing("PSTHTabSheet");
    const std::string target = Path("figure.svg");
    WriteFile(target, "old");
    dialogs.NextSaveFilterIndex = 1;
    dialogs.SaveAnswers.push_back(Q(target));
    {
        // The limit lives only in this block, so the later save runs without it.
        FileSizeLimit limit(100); // the figure is longer: the write fails part-way, as on a full disk
        Trigger("MenuSaveFigure");
    }
    EXPECT_EQ(dialogs.Errors, QStringList{QStringLiteral("File too large")});
    EXPECT_EQ(ReadFile(target), "old");
    // No partly written file may remain beside the old one.
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"figure.svg"});

    const std::string missing = Path("missing/figure.svg");
    // Emptied so that the comparison below sees the second failure alone.
    dialogs.Errors.clear();
    // The parent folder does not exist, so this save fails on creating the file, before any
    // content is written.
    dialogs.SaveAnswers.push_back(Q(missing));
    Trigger("MenuSaveFigure");
    EXPECT_EQ(dialogs.Errors, QStringList{Q("Unable to create file \"" + missing + "\": No such file or directory")});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SaveCommands, TheReportAsksBeforeReplacingAndAFailedWriteKeepsTheOldFile)
{
    AfterSweepShowing("AboutTabSheet");
    const std::string target = Path("report.pdf");
    WriteFile(target, "old");
    dialogs.ReplaceAnswers = {false};
    // After the refusal the dialog returns, and the empty answer cancels it; the old content must
    // survive that path too.
    dialogs.SaveAnswers = {Q(Path("report")), std::nullopt};
    Trigger("MenuSaveLabReport");
    EXPECT_EQ(dialogs.ReplaceQuestions, QStringList{Q(target)});
    EXPECT_EQ(ReadFile(target), "old");

    dialogs.SaveAnswers = {Q(target)};
    {
        // Far shorter than the report, so the write breaks off after the replacement was agreed
        // to.
        FileSizeLimit limit(1000);
        Trigger("MenuSaveLabReport");
    }
    EXPECT_EQ(dialogs.Errors, QStringList{QStringLiteral("File too large")});
    EXPECT_EQ(ReadFile(target), "old");
    EXPECT_EQ(FolderNames(), std::vector<std::string>{"report.pdf"});
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(SaveCommands, TheExperimentFigureWaitsForASweep)
{
    TVirelonMainForm& f = Started();
    Pages(f)->setCurrentWidget(Page(f, "CircularStimulusOfVariableRadiusExperimentTabSheet"));
    dialogs.SaveAnswers.push_back(Q(Path("curve.svg")));
    Trigger("MenuSaveFigure");
    Trigger("MenuSaveExperimentData");
    ASSERT_EQ(dialogs.Messages.size(), 2);
    // Both commands must give the same message; its wording is left open.
    EXPECT_EQ(dialogs.Messages[0], dialogs.Messages[1]);
    // The queued curve.svg must not appear.
    EXPECT_TRUE(FolderNames().empty());
}

} // namespace
} // namespace virelon::test
