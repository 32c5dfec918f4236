/*
 * Builds the colour legend of the main window and switches it between the standard and the
 * colour-blind-safe palette. One table gives every label, position and standard colour; a second
 * gives the texts and fills that differ in the safe palette. The two tables and the widgets are
 * tied together only by object names, so BuildLegend must run before ApplyLegendPalette can find
 * anything to change.
 */
#include "app/MainForm.h"

#include "pictures/Palette.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <algorithm>
#include <iterator>

namespace virelon {

namespace {

// An 18 x 18 colour square with a one-pixel outline.
class ColourSquare : public QWidget {
public:
    ColourSquare(QWidget* parent, QColor fill, QColor outline) : QWidget(parent), fill_(fill), outline_(outline)
    {
        resize(18, 18);
    }
    void SetFill(QColor fill)
    {
        fill_ = fill;
        // Only schedules a repaint; paintEvent then reads the new fill.
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), fill_);
        p.setPen(outline_);
        // A one-pixel outline is drawn one pixel wider and higher than its rectangle. For 18 x 18
        // the rectangle is cut to 17 x 17, so the right and bottom lines fall on pixel 17 and not
        // outside the widget.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }

private:
    QColor fill_, outline_;
};

struct Entry {
    const char* name;
    const char* text;
    int x, y;
    int squareX, squareY; // -1: no square
    QColor fill, outline;
};

// Entries without a square leave their colours empty, as these are never read.
const Entry Entries[] = {
    {"ColourLegendLabel", QT_TRANSLATE_NOOP("Legend", "Color markings and their meanings"), 8, 525, -1, -1, {}, {}},
    {"StimulusLegend", QT_TRANSLATE_NOOP("Legend", "Stimulus signal field (white)"), 304, 520, 280, 520, Qt::white, Qt::white},
    {"PsthLegendLabel", QT_TRANSLATE_NOOP("Legend", "Peri-stimulus-time-histogram (PSTH):"), 10, 560, -1, -1, {}, {}},
    {"SignalOnLegend", QT_TRANSLATE_NOOP("Legend", "signal ON (yellow)"), 32, 584, 8, 584, QColor(255, 255, 0), Qt::black},
    {"SignalOffLegend", QT_TRANSLATE_NOOP("Legend", "signal OFF (gray)"), 32, 608, 8, 608, QColor(192, 192, 192), Qt::black},
    {"FieldLegendLabel", QT_TRANSLATE_NOOP("Legend", "Receptive field of the neuron:"), 280, 544, -1, -1, {}, {}},
    {"OnFieldLegend", QT_TRANSLATE_NOOP("Legend", "ON field (green)"), 304, 569, 280, 568, QColor(0, 128, 0), Qt::black},
    {"OffFieldLegend", QT_TRANSLATE_NOOP("Legend", "OFF field (red)"), 304, 594, 280, 593, QColor(255, 0, 0), Qt::black},
    {"FieldEndLegend", QT_TRANSLATE_NOOP("Legend", "end of field (blue)"), 304, 616, 280, 616, QColor(0, 0, 255), Qt::black},
};

// The entries whose colour the colour-blind-safe palette changes: their texts and fills there.
struct SafeEntry {
    // Must repeat the name of an entry above that has a square; otherwise ApplyLegendPalette skips
    // it.
    const char* name;
    const char* text;
    QRgb fill;
};
constexpr const pictures::Palette& Safe = pictures::ColourBlindSafePalette;
const SafeEntry SafeEntries[] = {
    {"SignalOnLegend", QT_TRANSLATE_NOOP("Legend", "signal ON (orange)"), Safe.signalOn},
    {"SignalOffLegend", QT_TRANSLATE_NOOP("Legend", "signal OFF (blue)"), Safe.signalOff},
    {"OnFieldLegend", QT_TRANSLATE_NOOP("Legend", "ON field (blue)"), Safe.onField},
    {"OffFieldLegend", QT_TRANSLATE_NOOP("Legend", "OFF field (orange)"), Safe.offField},
    {"FieldEndLegend", QT_TRANSLATE_NOOP("Legend", "end of field (white)"), Safe.rim},
};

} // namespace

// The widgets belong to `client` and no pointers are kept. ApplyLegendPalette searches from the
// form, so `client` has to lie within it.
void TVirelonMainForm::BuildLegend(QWidget* client)
{
    // The names let the tooltips find the entries; a square is named after its label.
    for (const Entry& e : Entries) {
        auto* label = new QLabel(QCoreApplication::translate("Legend", e.text), client);
        label->setObjectName(QString::fromUtf8(e.name));
        label->move(e.x, e.y);
        label->adjustSize();
        if (e.squareX >= 0) {
            auto* square = new ColourSquare(client, e.fill, e.outline);
            // "OnFieldLegend" gives "OnFieldLegendSquare", the name ApplyLegendPalette puts
            // together again.
            square->setObjectName(QString::fromUtf8(e.name) + "Square");
            square->move(e.squareX, e.squareY);
            square->setAccessibleName(label->text());
        }
    }
}

void TVirelonMainForm::ApplyLegendPalette()
{
    const bool safe = m.ColourBlindSafe != 0;
    // Goes through the safe entries in both directions, since only they ever differ; the other
    // labels and squares keep what BuildLegend gave them.
    for (const SafeEntry& s : SafeEntries) {
        const QString name = QString::fromUtf8(s.name);
        const auto standard = std::find_if(std::begin(Entries), std::end(Entries),
                                           [&](const Entry& e) { return name == QLatin1String(e.name); });
        auto* label = findChild<QLabel*>(name);
        // ColourSquare has no Q_OBJECT, so it can't be searched for by its own type: it is found
        // as a QWidget and then cast.
        auto* square = dynamic_cast<ColourSquare*>(findChild<QWidget*>(name + "Square"));
        if (label == nullptr || square == nullptr || standard == std::end(Entries))
            continue;
        label->setText(QCoreApplication::translate("Legend", safe ? s.text : standard->text));
        // No layout manages the label, so it must be resized by hand or a longer text would be cut
        // off.
        label->adjustSize();
        // The QColor made from a QRgb is opaque, whatever alpha the palette value carries.
        square->SetFill(safe ? QColor(s.fill) : standard->fill);
        // A screen reader reads the square as its label: the colour is named there.
        square->setAccessibleName(label->text());
    }
}

} // namespace virelon
