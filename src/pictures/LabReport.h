#pragma once
// The lab report: one document with the date, the parameter table, the four stored pictures, the
// PSTH and experiment figures, the derived values and the experiment table, laid out on pages
// with page numbers. Painted in points with QPainter, page by page, so any paged device (the PDF
// writer) takes it.

#include "model/Model.h"
#include "pictures/Figure.h"

#include <QImage>
#include <QLocale>
#include <QPageSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace virelon::pictures {

struct StoredPictures {
    QImage field, stimulus, psth, experiment;
    QImage spikes; // the Spikes tab's raster and counted PSTH: a page of its own when trials are drawn
    // The profile, map or frequency run last drawn, with its measures: a section of its own.
    QImage probe;
    QStringList probeLines;
};

// The kept runs the PSTH and experiment figures draw under the current run.
struct KeptFigures {
    Comparison psth, experiment;
};

// A lesson's map: the marks over the field as the lesson shows it, and lines that say whose map it
// is and, after the reveal, its score.
struct ReportMap {
    QImage picture;
    QStringList lines;
};

// A4, or Letter where the locale's country uses it.
QPageSize ReportPageSize(const QLocale& locale);

class LabReport {
public:
    // `when`: the date (and time) the report names; `program`: the program's name and version.
    // The model must outlive the report.
    LabReport(const Model& m, const StoredPictures& pictures, const QString& program, const QString& when,
              const QPageSize& pageSize, const KeptFigures& kept = {}, std::optional<ReportMap> map = {});

    int PageCount() const { return static_cast<int>(pages_.size()); }
    QSizeF PageSizePt() const { return page_; }
    // Draws page `index` (from 0) with its top-left corner at the painter's origin, in points.
    void PaintPage(QPainter& painter, int index) const;

private:
    struct Block {
        double height;
        std::function<void(QPainter&, double top)> paint;
    };
    // Adds a block below the last one, or on a new page when it does not fit; with a heading
    // above it that stays on the same page.
    void Add(double height, std::function<void(QPainter&, double top)> paint, const QString& heading = {});
    double NextTop() const;
    void AddParameterTable();
    void AddDerivedValues();
    void AddAnalysis(); // the swept curve's measures and fit, after a sweep
    void AddPictures();
    void AddSpikes();
    void AddProbe();
    void AddMap(const ReportMap& map);
    void AddFigure(FigureKind kind);
    void AddExperimentTable(); // the swept curve's, then each kept curve's
    // Radii first .. end - 1 with their values, in blocks that fill the pages.
    void AddCurveTable(const QString& heading, const QString& note, int first, int end,
                       const std::function<double(int)>& valueAt);

    const Model& m_;
    StoredPictures pictures_;
    KeptFigures kept_;
    QString program_;
    QString when_;
    QSizeF page_;
    double contentTop_, contentBottom_, left_, width_;
    std::vector<std::vector<std::pair<double, Block>>> pages_; // blocks with their tops, per page
};

} // namespace virelon::pictures
