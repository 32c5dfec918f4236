/*
 * Turns the analysis of one or more curves into a single HTML table, one column per curve,
 * followed by lines of reasons and hints. A fixed list of rows sets the order and captions; each
 * row looks up its value by name in the name and text pairs of a column. A row that applies to
 * none of the curves is left out. A value that starts with a known prefix is shortened in its
 * cell, and the rest of its text is collected for the lines below the table.
 */
#include "app/tabs/AnalysisPanel.h"

#include "pictures/Translated.h"

#include <QCoreApplication>

#include <set>
#include <string_view>

namespace virelon {

namespace {

// Escapes text that comes from outside this file, such as a curve's label, so that "a<b" is shown
// and not read as a tag.
QString Html(const std::string& text) { return QString::fromStdString(text).toHtmlEscaped(); }
// A value or a reason of the analysis, in the window's language.
QString Shown(const std::string& text) { return AnalysisText(text).toHtmlEscaped(); }
// The row table holds untranslated captions, as QT_TRANSLATE_NOOP only marks them; they are
// translated here on each call, in the language then in use. The result goes into the HTML
// unescaped, so a caption must itself be valid HTML.
QString Tr(const char* text) { return QCoreApplication::translate("AnalysisPanel", text); }

// The rows in the order of the analysis texts, with their captions; a row without a name heads a
// model's rows; `error` names the standard error shown beside the value.
struct PanelRow {
    // Must equal the name in the analysis values exactly; a name found in no column makes the row
    // disappear without a message.
    const char* name;
    const char* caption;
    const char* error = nullptr;
};

// The model's symbols stay as the formulas in the tooltip and the docs write them.
const PanelRow Rows[] = {
    {"PreferredRadius", QT_TRANSLATE_NOOP("AnalysisPanel", "Preferred radius")},
    {"PeakResponse", QT_TRANSLATE_NOOP("AnalysisPanel", "Peak response")},
    {"LargestRadiusResponse", QT_TRANSLATE_NOOP("AnalysisPanel", "Largest-radius response")},
    {"SuppressionIndex", QT_TRANSLATE_NOOP("AnalysisPanel", "Suppression index")},
    {"SuppressionIndexFloored", QT_TRANSLATE_NOOP("AnalysisPanel", "Suppression index of rates floored at 0")},
    {"Radius95", QT_TRANSLATE_NOOP("AnalysisPanel", "Radius at 95 % of peak")},
    {"SummationFieldDiameter", QT_TRANSLATE_NOOP("AnalysisPanel", "Summation field diameter (GSF)")},
    {"SurroundSuppressionDiameter", QT_TRANSLATE_NOOP("AnalysisPanel", "Surround suppression diameter")},
    {"PreferredBarWidth", QT_TRANSLATE_NOOP("AnalysisPanel", "Preferred bar width")},
    {"BarWidth95", QT_TRANSLATE_NOOP("AnalysisPanel", "Bar width at 95 % of peak")},
    {nullptr, QT_TRANSLATE_NOOP("AnalysisPanel", "Difference of Gaussians")},
    {"FitOutcome", QT_TRANSLATE_NOOP("AnalysisPanel", "Fit")},
    {"FitR0", QT_TRANSLATE_NOOP("AnalysisPanel", "R0 (held)")},
    {"FitKc", "Kc", "FitKcStandardError"},
    {"FitWc", "wc", "FitWcStandardError"},
    {"FitKs", "Ks", "FitKsStandardError"},
    {"FitWs", "ws", "FitWsStandardError"},
    {"FitCentreExtent", QT_TRANSLATE_NOOP("AnalysisPanel", "Centre extent 2wc")},
    {"FitSurroundExtent", QT_TRANSLATE_NOOP("AnalysisPanel", "Surround extent 2ws")},
    {"FitRSquared", "R\u00b2"},
    {"FitAIC", "AIC"},
    {nullptr, QT_TRANSLATE_NOOP("AnalysisPanel", "Ratio of Gaussians")},
    {"RatioOutcome", QT_TRANSLATE_NOOP("AnalysisPanel", "Fit")},
    {"RatioKc", "Kc"},
    {"RatioWc", "wc"},
    {"RatioKs", "Ks"},
    {"RatioWs", "ws"},
    {"RatioCentreExtent", QT_TRANSLATE_NOOP("AnalysisPanel", "Centre extent 2wc")},
    {"RatioSurroundExtent", QT_TRANSLATE_NOOP("AnalysisPanel", "Surround extent 2ws")},
    {"RatioRSquared", "R\u00b2"},
    {"RatioAIC", "AIC"},
    {"BetterModel", QT_TRANSLATE_NOOP("AnalysisPanel", "Better model (smaller AIC)")},
};

// The prefixes are matched by their exact text, including the colon and the space. NoneHas spells
// out the first one again, so the two must change together.
constexpr std::string_view UndefinedPrefix = "undefined: ";
constexpr std::string_view BoundPrefix = "on a bound: ";

// Returns the first match, or null if the name is absent. The pointer leads into `values` and
// holds only while that vector is unchanged.
const std::string* Find(const std::vector<std::pair<std::string, std::string>>& values, std::string_view name)
{
    for (const auto& [n, v] : values)
        if (n == name)
            return &v;
    return nullptr;
}

// A row of a size that none of the curves has (a grating's bar width beside discs only).
bool NoneHas(const std::vector<std::vector<std::pair<std::string, std::string>>>& values, const char* name)
{
    // One column is enough to keep the row: it needs a value, or an undefined one with some other
    // reason than these two. A column that lacks the name altogether counts as not having the
    // size.
    for (const auto& column : values) {
        const std::string* v = Find(column, name);
        if (v && *v != "undefined: " + std::string(sim::NoDiameterOfGrating)
            && *v != "undefined: " + std::string(sim::NoBarWidthOfDisc))
            return false;
    }
    return true;
}

} // namespace

// The values of all columns are fetched first, because NoneHas must see every curve before a row
// is written. Cells are then built left to right, and each may add to `reasons`, which is why the
// reasons can only be written after the table.
QString AnalysisPanelHtml(const std::vector<sim::AnalysisColumn>& columns)
{
    std::vector<std::vector<std::pair<std::string, std::string>>> values;
    for (const sim::AnalysisColumn& c : columns)
        values.push_back(sim::AnalysisValues(c.Analysis));
    const bool several = columns.size() > 1;
    // A set, so a reason shared by several rows is listed once, in sorted order. With several
    // curves the label is part of the entry, so the same reason appears once for each curve it
    // concerns.
    std::set<QString> reasons;
    auto note = [&](std::size_t column, const std::string& reason) {
        // The two-argument arg() replaces both markers in one pass, so a label that happens to
        // contain "%2" is left as it is.
        reasons.insert(several ? QStringLiteral("%1: %2").arg(Html(columns[column].Label), Shown(reason)) : Shown(reason));
    };
    // Returns the escaped text of one cell and, for a prefixed value, notes its reason as a side
    // effect. "undefined: x" gives the cell "undefined" and the reason "x".
    auto cell = [&](std::size_t column, const std::string& v) -> QString {
        if (v.starts_with(UndefinedPrefix)) {
            note(column, v.substr(UndefinedPrefix.size()));
            return QCoreApplication::translate("AnalysisPanel", "undefined");
        }
        if (v.starts_with(BoundPrefix)) {
            note(column, v.substr(BoundPrefix.size()));
            return QCoreApplication::translate("AnalysisPanel", "on a bound");
        }
        return Shown(v);
    };
    const QString td = QStringLiteral("<td style=\"padding-right:10px\">%1</td>");
    QString html = QStringLiteral("<table cellspacing=\"0\" cellpadding=\"1\"><tr><td></td>");
    for (const sim::AnalysisColumn& c : columns)
        html += td.arg(QStringLiteral("<b>%1</b>").arg(Html(c.Label)));
    html += QStringLiteral("</tr>");
    for (const PanelRow& row : Rows) {
        if (!row.name) {
            // The heading spans the caption column and every curve: three curves give a colspan of
            // 4.
            html += QStringLiteral("<tr><td colspan=\"%1\"><b>%2</b></td></tr>")
                        .arg(static_cast<int>(columns.size()) + 1)
                        .arg(Tr(row.caption));
            continue;
        }
        if (NoneHas(values, row.name))
            continue;
        html += QStringLiteral("<tr>") + td.arg(Tr(row.caption));
        for (std::size_t c = 0; c < columns.size(); ++c) {
            const std::string* v = Find(values[c], row.name);
            // A missing value still gets an empty cell, which keeps the later curves under their
            // own headings.
            QString text = v ? cell(c, *v) : QString();
            // The error follows only a value that is not undefined; "undefined ± ..." would say
            // nothing. It passes through cell() too, so an undefined error leaves its own reason
            // below the table.
            if (const std::string* e = row.error ? Find(values[c], row.error) : nullptr;
                e && v && !v->starts_with(UndefinedPrefix))
                text += QStringLiteral(" \u00b1 ") + cell(c, *e);
            html += td.arg(text);
        }
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    for (const QString& reason : reasons)
        html += QCoreApplication::translate("AnalysisPanel", "<div>Undefined: %1.</div>").arg(reason);
    // Hints follow in column order and are not merged, unlike the reasons.
    for (std::size_t c = 0; c < columns.size(); ++c)
        if (!columns[c].Analysis.Hint.empty())
            html += QCoreApplication::translate("AnalysisPanel", "<div>Note: %1.</div>")
                        .arg(several ? QStringLiteral("%1: %2").arg(Html(columns[c].Label), Shown(columns[c].Analysis.Hint))
                                     : Shown(columns[c].Analysis.Hint));
    return html;
}

} // namespace virelon
