/*
 * Builds a paged report in two stages. The constructor turns each section into blocks, a height
 * with a closure that paints it, and Add gives each block a top and a page; PaintPage later runs
 * the closures of one page and adds its footer. So the page count is settled before anything is
 * painted, and a block's declared height must match what its closure draws, since nothing is
 * measured again. The Add functions share pages_ and the content bounds, which must be set before
 * the first of them runs, and their call order is the reading order. The closures hold this, so
 * they belong to the report object that built them.
 */
#include "pictures/LabReport.h"

#include <QCoreApplication>

#include "analysis/SummationAnalysis.h"

#include "model/ExperimentRadii.h"
#include "model/NumberText.h"
#include "model/ParameterLabels.h"
#include "pictures/Translated.h"

#include <QCoreApplication>
#include <QFontMetricsF>

#include <algorithm>
#include <array>
#include <memory>
#include <string_view>

namespace virelon::pictures {

namespace {

// Lengths here are in points, 72 to the inch. On A4, 595 by 842, the content is 595 - 2 * 56 = 483
// wide and runs from 56 down to 842 - 56 - 22 = 764.
constexpr double Margin = 56;   // about 20 mm
constexpr double Footer = 22;   // below the content: the page number
constexpr double Gap = 12;      // between blocks
// The height of one Cell as well as the step between table rows, so TextPt has to stay small
// enough to fit in it.
constexpr double RowHeight = 12;
constexpr int TextPt = 8;

QString Number(double v) { return QString::fromStdString(FloatToText(v)); }

// Draws with whatever pen and font the painter has, so callers set both first. The text is centred
// in one row's height and does not wrap.
void Cell(QPainter& p, double x, double y, double w, const QString& text, Qt::Alignment align = Qt::AlignLeft)
{
    p.drawText(QRectF(x, y, w, RowHeight), align | Qt::AlignVCenter, text);
}

// A table: a bold header row and plain rows, in columns of the given widths, with a rule under the
// header.
void PaintTable(QPainter& p, double left, double top, const std::vector<double>& widths, const QStringList& header,
                const std::vector<QStringList>& rows, const std::vector<bool>& bold = {})
{
    p.setPen(Qt::black);
    p.setFont(FigureFont(TextPt, true));
    double x = left;
    // widths needs an entry for each header cell, and for each cell of the longest row below. The
    // 4 points taken off keep neighbouring columns apart.
    for (int c = 0; c < header.size(); ++c) {
        Cell(p, x, top, widths[static_cast<std::size_t>(c)] - 4, header[c]);
        x += widths[static_cast<std::size_t>(c)];
    }
    double total = 0;
    for (double w : widths)
        total += w;
    p.setPen(QPen(Qt::black, 0.5));
    p.drawLine(QPointF(left, top + RowHeight + 1), QPointF(left + total, top + RowHeight + 1));
    double y = top + RowHeight + 3;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        // bold may be shorter than rows, or empty as by default; rows beyond its end are plain.
        p.setFont(FigureFont(TextPt, r < bold.size() && bold[r]));
        x = left;
        for (int c = 0; c < rows[r].size(); ++c) {
            // Measured with the painter's current font, so the row's font must be set before this:
            // bold text is wider and is cut sooner.
            const QString text =
                QFontMetricsF(p.font()).elidedText(rows[r][c], Qt::ElideRight, widths[static_cast<std::size_t>(c)] - 4);
            Cell(p, x, y, widths[static_cast<std::size_t>(c)] - 4, text);
            x += widths[static_cast<std::size_t>(c)];
        }
        y += RowHeight;
    }
}

// The height PaintTable takes: the header row, 3 points for the rule, then the rows. Eight rows
// take 12 + 3 + 96 = 111. Change it together with the steps of y in PaintTable, or blocks overlap.
double TableHeight(std::size_t rows) { return RowHeight + 3 + rows * RowHeight; }

// A stored picture in its thin black frame, the caption's font set for what follows it.
void FramedPicture(QPainter& p, const QRectF& target, const QImage& picture)
{
    // A null picture still gets its frame, so the place stays visible and the layout is the same.
    if (!picture.isNull())
        p.drawImage(target, picture);
    p.setPen(QPen(Qt::black, 0.5));
    p.setBrush(Qt::NoBrush);
    p.drawRect(target);
    p.setFont(FigureFont(TextPt));
}

} // namespace

QPageSize ReportPageSize(const QLocale& locale)
{
    // The countries where Letter is the usual paper.
    static constexpr std::array<QLocale::Territory, 14> letter{
        QLocale::UnitedStates, QLocale::Canada,      QLocale::Mexico,     QLocale::Chile,     QLocale::Colombia,
        QLocale::CostaRica,    QLocale::Guatemala,   QLocale::Nicaragua,  QLocale::Panama,    QLocale::Philippines,
        QLocale::PuertoRico,   QLocale::ElSalvador,  QLocale::Venezuela,  QLocale::Belize};
    // The territory decides, not the language: an English locale gives Letter for the United
    // States and A4 for the United Kingdom.
    const bool usesLetter = std::find(letter.begin(), letter.end(), locale.territory()) != letter.end();
    return QPageSize(usesLetter ? QPageSize::Letter : QPageSize::A4);
}

LabReport::LabReport(const Model& m, const StoredPictures& pictures, const QString& program, const QString& when,
                     const QPageSize& pageSize, const KeptFigures& kept, std::optional<ReportMap> map)
    : m_(m), pictures_(pictures), kept_(kept), program_(program), when_(when), page_(pageSize.size(QPageSize::Point))
{
    // Add and the section functions read these four bounds, so they come before any block.
    left_ = Margin;
    width_ = page_.width() - 2 * Margin;
    contentTop_ = Margin;
    contentBottom_ = page_.height() - Margin - Footer;
    // Add and NextTop take pages_.back(), which needs at least one page; this one starts empty.
    pages_.emplace_back();

    // The height covers both lines: the second starts at 24 and is 14 high, so it ends at 38 of
    // the 40.
    Add(40, [this](QPainter& p, double top) {
        p.setPen(Qt::black);
        p.setFont(FigureFont(16, true));
        p.drawText(QRectF(left_, top, width_, 22), Qt::AlignLeft | Qt::AlignVCenter, QCoreApplication::translate("LabReport", "Virelon lab report"));
        p.setFont(FigureFont(9));
        p.drawText(QRectF(left_, top + 24, width_, 14), Qt::AlignLeft | Qt::AlignVCenter,
                   QCoreApplication::translate("LabReport", "%1, written by %2").arg(when_, program_));
    });
    AddParameterTable();
    AddDerivedValues();
    AddAnalysis();
    AddPictures();
    if (map)
        AddMap(*map);
    AddFigure(FigureKind::Psth);
    AddFigure(FigureKind::Experiment);
    // A null image means there is nothing to show, and the section is left out with its heading.
    if (!pictures_.spikes.isNull())
        AddSpikes();
    if (!pictures_.probe.isNull())
        AddProbe();
    AddExperimentTable();
}

// Places a block under the last one or at the top of a new page. The painter is stored, not run,
// so what it captures must still be valid when PaintPage calls it.
void LabReport::Add(double height, std::function<void(QPainter&, double)> paint, const QString& heading)
{
    if (!heading.isEmpty()) {
        // A heading stays on the page of what it heads.
        constexpr double HeadingHeight = 20;
        // The capture moves the old painter out before paint is assigned the wrapper, so the
        // wrapper calls the original and not itself. The original gets a top already below the
        // heading and need not know of it.
        paint = [this, heading, paint = std::move(paint)](QPainter& p, double top) {
            p.setPen(Qt::black);
            p.setFont(FigureFont(11, true));
            p.drawText(QRectF(left_, top, width_, 16), Qt::AlignLeft | Qt::AlignVCenter, heading);
            paint(p, top + HeadingHeight);
        };
        // Counted before the page test below, so heading and content move to a new page together.
        height += HeadingHeight;
    }
    auto* page = &pages_.back();
    double top = NextTop();
    // An empty page takes a block of any height. One taller than a page therefore leaves no blank
    // page before it, but it is not split and runs past the content's end; long tables must be cut
    // up beforehand, as AddCurveTable does.
    if (!page->empty() && top + height > contentBottom_) {
        pages_.emplace_back();
        // Adding a page can move the vector's elements, so the old pointer must not be used after
        // it.
        page = &pages_.back();
        top = contentTop_;
    }
    page->push_back({top, Block{height, std::move(paint)}});
}

// Where the next block would start, which may be past contentBottom_; the callers test that. After
// the title, at 56 and 40 high, it is 56 + 40 + 12 = 108.
double LabReport::NextTop() const
{
    const auto& page = pages_.back();
    return page.empty() ? contentTop_ : page.back().first + page.back().second.height + Gap;
}

// Makes the rows as text while laying out, since their number sets the block's height; the painter
// draws its own copy of them.
void LabReport::AddParameterTable()
{
    std::vector<QStringList> rows;
    std::vector<bool> changed;
    for (const LabelledValue& v : LabelledValues(m_)) {
        const auto text = [&](double x) { return v.Integer ? QString::number(static_cast<qint64>(x)) : Number(x); };
        // Hidden rows still push an entry to changed, because changed and rows are matched by
        // index. Bold type or a star here would give away that the value differs from its default.
        if (v.Hidden) {
            // Neither the value nor whether it is the default.
            changed.push_back(false);
            rows.push_back({ParameterText(v.Label.Caption), QString::fromUtf8(v.Label.CodeName), HiddenWord(),
                            ParameterText(v.Label.Unit)});
            continue;
        }
        changed.push_back(Changed(v));
        // A changed value is marked three ways: a star, bold type and the default in brackets, so
        // 3 with a default of 2 reads "3 [2]".
        rows.push_back({(Changed(v) ? QStringLiteral("* ") : QString()) + ParameterText(v.Label.Caption),
                        QString::fromUtf8(v.Label.CodeName),
                        Changed(v) ? QStringLiteral("%1 [%2]").arg(text(v.Value), text(v.Default)) : text(v.Value),
                        ParameterText(v.Label.Unit)});
    }
    // One more row than the table needs, for the note that the painter puts at the block's bottom
    // edge.
    const double height = TableHeight(rows.size()) + RowHeight;
    Add(
        height,
        [this, rows, changed, height](QPainter& p, double top) {
            const double w = width_;
            PaintTable(p, left_, top, {w * 0.46, w * 0.22, w * 0.12, w * 0.2},
                       {QCoreApplication::translate("LabReport", "Parameter"), QCoreApplication::translate("LabReport", "Code name"), QCoreApplication::translate("LabReport", "Value"),
                        QCoreApplication::translate("LabReport", "Unit")},
                       rows, changed);
            // PaintTable leaves the last row's font set, which may be bold.
            p.setFont(FigureFont(TextPt));
            Cell(p, left_, top + height - RowHeight, width_,
                 QCoreApplication::translate("LabReport", "* changed from its default, which follows in brackets. A sweep centres the stimulus "
                                "and grows it."));
        },
        QCoreApplication::translate("LabReport", "Parameters"));
}

void LabReport::AddDerivedValues()
{
    const RadiusRange radii = ComputedRadii(m_);
    // end is one past the last computed radius: first 3 and end 11 read "3 to 10". An empty range
    // means that there is no sweep to report.
    const QString sweep = radii.end > radii.first
                              ? QCoreApplication::translate("LabReport", "%1 to %2").arg(radii.first).arg(radii.end - 1)
                              : QCoreApplication::translate("LabReport", "none yet");
    // The path lengths and arrival delays tell the field's values; the PSTH's phases are what the
    // student sees anyway.
    const auto derived = [this](double v) { return m_.Hidden.Derived ? HiddenWord() : Number(v); };
    const std::vector<QStringList> rows{
        {QStringLiteral("MaxPathLength"), derived(m_.MaxPathLength), QCoreApplication::translate("LabReport", "pixels"),
         QCoreApplication::translate("LabReport", "longest path from the field to the soma")},
        {QStringLiteral("MaxArrivalDelay"), derived(m_.MaxArrivalDelay), QCoreApplication::translate("LabReport", "time units"),
         QCoreApplication::translate("LabReport", "longest delay of a signal to the soma")},
        {QStringLiteral("EarliestArrival"), derived(m_.EarliestArrival), QCoreApplication::translate("LabReport", "time units"),
         QCoreApplication::translate("LabReport", "first signal of a covered point arrives")},
        {QStringLiteral("SignalOnDuration"), Number(m_.SignalOnDuration), QCoreApplication::translate("LabReport", "time units"),
         QCoreApplication::translate("LabReport", "how long the stimulus stays on")},
        {QStringLiteral("PSTHDuration"), Number(m_.PSTHDuration), QCoreApplication::translate("LabReport", "time units"),
         QCoreApplication::translate("LabReport", "signal-on and signal-off phases together")},
        {QStringLiteral("TurnOffSignalPSTHResponse"), QString::number(m_.TurnOffSignalPSTHResponse),
         QCoreApplication::translate("LabReport", "PSTH point"), QCoreApplication::translate("LabReport", "last point of the signal-on phase")},
        {QStringLiteral("PSTHEndPoint"), QString::number(m_.PSTHEndPoint), QCoreApplication::translate("LabReport", "PSTH point"),
         QCoreApplication::translate("LabReport", "end of the computed points")},
        {QCoreApplication::translate("LabReport", "Experiment radii"), sweep, QCoreApplication::translate("LabReport", "pixels"),
         QCoreApplication::translate("LabReport", "stimulus radii the last sweep computed")},
    };
    Add(
        TableHeight(rows.size()),
        [this, rows](QPainter& p, double top) {
            const double w = width_;
            PaintTable(p, left_, top, {w * 0.28, w * 0.2, w * 0.12, w * 0.4},
                       {QCoreApplication::translate("LabReport", "Value"), QCoreApplication::translate("LabReport", "Number"), QCoreApplication::translate("LabReport", "Unit"),
                        QCoreApplication::translate("LabReport", "Meaning")},
                       rows);
        },
        QCoreApplication::translate("LabReport", "Derived values"));
}

// Without a swept curve there is nothing to analyse, and the section is left out altogether, kept
// curves included.
void LabReport::AddAnalysis()
{
    const RadiusRange radii = ComputedRadii(m_);
    if (radii.end <= radii.first)
        return;
    // The current curve, then each kept one: a column each, the reasons for what is undefined in a
    // table of their own below.
    std::vector<std::pair<QString, std::vector<std::pair<std::string, std::string>>>> columns{
        {QCoreApplication::translate("LabReport", "current run"), sim::AnalysisValues(sim::AnalyseCurve(sim::SweptCurve(m_)))}};
    for (const KeptCurveView& k : kept_.experiment.Curves)
        columns.push_back({QString::fromStdString(k.Label),
                           sim::AnalysisValues(sim::AnalyseCurve(sim::KeptCurve(k.Run->Parameters, k.Run->FirstPoint,
                                                                                k.Run->Values)))});
    // These must match the start of the analysis texts exactly, the space included. A text that
    // matches neither goes into the table whole.
    constexpr std::string_view undefined = "undefined: ", bound = "on a bound: ";
    std::vector<QStringList> rows, reasons;
    // A curve can give the same reason for several measures; the pair of curve and reason is
    // listed once.
    auto reason = [&](const QString& curve, const std::string& why) {
        const QStringList row{curve, AnalysisText(why)};
        if (std::find(reasons.begin(), reasons.end(), row) == reasons.end())
            reasons.push_back(row);
    };
    // Names and row count come from the first column, and the others are read at the same index.
    // Each column must therefore hold the same measures in the same order.
    const std::size_t names = columns.front().second.size();
    for (std::size_t i = 0; i < names; ++i) {
        QStringList row{QString::fromStdString(columns.front().second[i].first)};
        for (const auto& [label, values] : columns) {
            const std::string& v = values[i].second;
            if (v.starts_with(undefined)) {
                reason(label, v.substr(undefined.size()));
                row.push_back(QCoreApplication::translate("LabReport", "undefined"));
            } else if (v.starts_with(bound)) {
                reason(label, v.substr(bound.size()));
                row.push_back(QCoreApplication::translate("LabReport", "on a bound"));
            } else {
                row.push_back(AnalysisText(v));
            }
        }
        rows.push_back(row);
    }
    QStringList header{QCoreApplication::translate("LabReport", "Measure")};
    std::vector<double> widths{width_ * 0.3};
    for (const auto& column : columns) {
        header.push_back(column.first);
        // The curves share the 70 percent left by the names equally. With two kept runs on A4 each
        // of the three columns gets 483 * 0.7 / 3, about 113 points, and longer text is elided.
        widths.push_back(width_ * 0.7 / static_cast<double>(columns.size()));
    }
    Add(
        TableHeight(rows.size()),
        [this, rows, header, widths](QPainter& p, double top) { PaintTable(p, left_, top, widths, header, rows); },
        QCoreApplication::translate("LabReport", "Area-summation analysis of the experiment's curves"));
    // A block of its own without a heading, so it may fall on the page after the table.
    if (!reasons.empty())
        Add(
            TableHeight(reasons.size()),
            [this, reasons](QPainter& p, double top) {
                PaintTable(p, left_, top, {width_ * 0.2, width_ * 0.8},
                           {QCoreApplication::translate("LabReport", "Curve"),
                            QCoreApplication::translate("LabReport", "Why a value is undefined or on a bound")}, reasons);
            });
}

void LabReport::AddPictures()
{
    // Four fifths of a half-width column. On A4 that is (483 - 12) / 2 * 0.8 = 188.4, and with 16
    // points for each caption the two rows take 408.8.
    const double side = (width_ - Gap) / 2 * 0.8;
    const double cell = side + 16;
    // Pointers to this report's own copies of the pictures, which are still there when the block
    // is painted.
    const std::array<std::pair<const QImage*, QString>, 4> shown{
        std::pair{&pictures_.field, QCoreApplication::translate("LabReport", "Receptive field")},
        std::pair{&pictures_.stimulus, QCoreApplication::translate("LabReport", "Stimulus")},
        std::pair{&pictures_.psth, QCoreApplication::translate("LabReport", "PSTH")},
        std::pair{&pictures_.experiment, QCoreApplication::translate("LabReport", "Experiment")}};
    Add(2 * cell, [this, side, cell, shown](QPainter& p, double top) {
        // The stored pictures as they are: 500 x 500 pixels, each a crisp square.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        for (std::size_t i = 0; i < shown.size(); ++i) {
            // Index 3 gives column 1 and row 1, the lower right. The column step is half the width
            // plus half the gap.
            const double x = left_ + (i % 2) * (width_ + Gap) / 2;
            const double y = top + static_cast<double>(i / 2) * cell;
            const QRectF target(x, y, side, side);
            FramedPicture(p, target, *shown[i].first);
            Cell(p, x, y + side + 2, side, shown[i].second);
        }
    }, QCoreApplication::translate("LabReport", "Pictures"));
}

void LabReport::AddProbe()
{
    const double w = width_ * 0.8;
    // Keeps the picture's proportions; the lower limit of 1 prevents a division by zero for an
    // image without width.
    const double h = w * pictures_.probe.height() / std::max(1, pictures_.probe.width());
    const double lines = 14.0 * pictures_.probeLines.size();
    // The text starts 6 points under the picture and steps by 14, so n lines end within the h + 8
    // + 14n given here.
    Add(h + 8 + lines, [this, w, h](QPainter& p, double top) {
        const QRectF target(left_ + (width_ - w) / 2, top, w, h);
        FramedPicture(p, target, pictures_.probe);
        double y = top + h + 6;
        for (const QString& line : pictures_.probeLines) {
            Cell(p, target.left(), y, w, line);
            y += 14;
        }
    }, QCoreApplication::translate("LabReport", "Profile, map and frequency"));
}

void LabReport::AddSpikes()
{
    const double side = width_ * 0.8;
    Add(side + 16, [this, side](QPainter& p, double top) {
        // The hint stays on the painter after this block; PaintPage's save and restore confine it
        // to the page.
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRectF target(left_ + (width_ - side) / 2, top, side, side);
        FramedPicture(p, target, pictures_.spikes);
        Cell(p, target.left(), top + side + 2, side,
             QCoreApplication::translate("LabReport", "Trials drawn from the PSTH as the rate (floored at zero): "
                                                      "raster and counted PSTH"));
    }, QCoreApplication::translate("LabReport", "Spikes"));
}

void LabReport::AddMap(const ReportMap& map)
{
    const double side = (width_ - Gap) / 2;
    const double textHeight = RowHeight * static_cast<double>(map.lines.size() + 1);
    // The map is captured by value: the constructor's parameter, to which the reference leads, is
    // gone by the time pages are painted.
    Add(side + Gap + textHeight, [this, side, map](QPainter& p, double top) {
        p.setRenderHint(QPainter::SmoothPixmapTransform, false);
        const QRectF target(left_, top, side, side);
        FramedPicture(p, target, map.picture);
        double y = top + side + Gap;
        for (const QString& line : map.lines) {
            Cell(p, left_, y, width_, line);
            y += RowHeight;
        }
    }, QStringLiteral("Map"));
}

void LabReport::AddFigure(FigureKind kind)
{
    const QString heading = kind == FigureKind::Psth ? QCoreApplication::translate("LabReport", "PSTH") : QCoreApplication::translate("LabReport", "Experiment");
    // The experiment figure depends on a sweep; without one a single line stands under the same
    // heading.
    if (kind == FigureKind::Experiment && ComputedRadii(m_).end <= ComputedRadii(m_).first) {
        Add(
            RowHeight,
            [this](QPainter& p, double top) {
                p.setFont(FigureFont(TextPt));
                Cell(p, left_, top, width_, QCoreApplication::translate("LabReport", "No sweep has been run yet."));
            },
            heading);
        return;
    }
    const Comparison& kept = kind == FigureKind::Psth ? kept_.psth : kept_.experiment;
    // Built now because its height is needed for the layout. The shared pointer keeps it alive
    // until painting and lets the closure be copied, as std::function requires.
    auto figure =
        std::make_shared<Figure>(m_, kind, QImage(), program_, kept, std::min(width_, FigureWidthMm * PointsPerMm));
    Add(
        figure->Size().height(),
        [this, figure](QPainter& p, double top) {
            // The translation moves the figure's origin to the block's corner; restoring keeps it
            // from shifting the blocks and footer that follow.
            p.save();
            p.translate(left_, top);
            figure->Paint(p);
            p.restore();
        },
        heading);
}

void LabReport::AddExperimentTable()
{
    const RadiusRange radii = ComputedRadii(m_);
    // PSTHend is one past the last point averaged, hence the - 1: a begin of 10 and an end of 21
    // read "PSTH points 10 to 20".
    const QString note = QCoreApplication::translate("LabReport", "Radius in pixels; mean spike frequency in spikes per time unit over %1 "
                                        "to %2 (the grid's numbers).")
                             .arg(QCoreApplication::translate("LabReport", "PSTH points %1").arg(m_.PSTHbegin))
                             .arg(static_cast<qint64>(m_.PSTHend) - 1);
    AddCurveTable(QCoreApplication::translate("LabReport", "Experiment table"), note, radii.first, radii.end,
                  [this](int r) { return m_.ExperimentResults[static_cast<std::size_t>(r)]; });
    // A kept curve's numbers as the grid's column shows them, each in a table of its own, so
    // that every number stays whole.
    if (radii.end <= radii.first)
        return;
    for (const KeptCurveView& view : kept_.experiment.Curves) {
        const KeptRun& run = *view.Run;
        // The lambda may hold run by reference because AddCurveTable reads all its values before
        // it returns.
        AddCurveTable(QCoreApplication::translate("LabReport", "Kept curve \u201c%1\u201d").arg(QString::fromStdString(view.Label)),
                      QCoreApplication::translate("LabReport", "Radius in pixels; mean spike frequency in spikes per time unit, as the kept "
                                     "run recorded it."),
                      run.FirstPoint, run.EndPoint(), [&run](int r) { return run.At(r); });
    }
}

// Cuts the range into blocks that fit their page by its own reckoning, so that Add does not have
// to move them. An empty range adds nothing, not even the heading.
void LabReport::AddCurveTable(const QString& heading, const QString& note, int first, int end,
                              const std::function<double(int)>& valueAt)
{
    if (end <= first)
        return;
    // Three pairs of columns side by side; each block fills what is left of its page.
    constexpr int Columns = 3;
    // The 20 repeats Add's HeadingHeight; if they differ, the first block can be too tall for the
    // room counted here and slip to the next page.
    constexpr double Above = 20 + RowHeight; // the heading and the note on the first block
    int next = first;
    while (next < end) {
        const bool firstBlock = next == first;
        const double above = firstBlock ? Above : 0;
        double top = NextTop();
        // Starts a new page when fewer than four rows fit under the table's header, rather than
        // leaving a stub. After a block that filled its page the room can be negative, which ends
        // up here too.
        if ((contentBottom_ - top - above - RowHeight - 3) / RowHeight < 4) {
            pages_.emplace_back();
            top = contentTop_;
        }
        // On a fresh A4 page the first block has 764 - 56 - 32 - 12 - 3 = 661 points, so 55 rows
        // in each of three columns, or 165 radii.
        const int perColumn = static_cast<int>((contentBottom_ - top - above - RowHeight - 3) / RowHeight);
        const int count = std::min(end - next, perColumn * Columns);
        // Rounded up, so the last column takes the shortfall: 100 values give columns of 34, 34
        // and 32.
        const int rowsPerColumn = (count + Columns - 1) / Columns;
        const int from = next;
        std::vector<QStringList> cells;
        for (int r = from; r < from + count; ++r)
            cells.push_back({QString::number(r), Number(valueAt(r))});
        auto paint = [this, count, rowsPerColumn, firstBlock, note, cells](QPainter& p, double t) {
            if (firstBlock) {
                p.setFont(FigureFont(TextPt));
                Cell(p, left_, t, width_, note);
                t += RowHeight;
            }
            const double columnWidth = width_ / Columns;
            // Stops once the values run out, which can be before the third column: four values
            // make two columns of two.
            for (int c = 0; c * rowsPerColumn < count; ++c) {
                const auto begin = cells.begin() + c * rowsPerColumn;
                const std::vector<QStringList> rows(begin, begin + std::min(rowsPerColumn, count - c * rowsPerColumn));
                PaintTable(p, left_ + c * columnWidth, t, {columnWidth * 0.25, columnWidth * 0.7},
                           {QCoreApplication::translate("LabReport", "Radius"), QCoreApplication::translate("LabReport", "Mean spike frequency")}, rows);
            }
        };
        // The note's row is added here and the heading's height by Add; together they are what
        // above reserved.
        Add(TableHeight(static_cast<std::size_t>(rowsPerColumn)) + (firstBlock ? RowHeight : 0), paint,
            firstBlock ? heading : QString());
        next += count;
    }
}

// An index outside the pages paints nothing. Layout is not touched, so pages can be painted in any
// order and more than once.
void LabReport::PaintPage(QPainter& p, int index) const
{
    if (index < 0 || index >= PageCount())
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    p.fillRect(QRectF(QPointF(0, 0), page_), Qt::white);
    for (const auto& [top, block] : pages_[static_cast<std::size_t>(index)])
        block.paint(p, top);
    // The blocks leave their own pen and font behind, so the footer sets both again.
    p.setPen(Qt::black);
    p.setFont(FigureFont(TextPt));
    // Eight points below the content's end, 772 on A4. Both footer texts share this row, one at
    // each side.
    const double y = page_.height() - Margin - Footer + 8;
    Cell(p, left_, y, width_, QCoreApplication::translate("LabReport", "Virelon lab report, %1").arg(when_));
    Cell(p, left_, y, width_, QCoreApplication::translate("LabReport", "Page %1 of %2").arg(index + 1).arg(PageCount()), Qt::AlignRight);
    p.restore();
}

} // namespace virelon::pictures
