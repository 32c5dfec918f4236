// The pictures of a lesson: the empty field and the marks over it.

#include "app/lesson/LessonSession.h"

#include "lesson/WhatIsHidden.h"
#include "model/ParameterLabels.h"
#include "pictures/Palette.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace virelon {

namespace {
constexpr int MarkHalf = 5; // a mark's arms reach this far from its point

} // namespace

// Each range points either to a double or to an integer member of the model; both are kept as
// double, indexed by the parameter's id. A double holds every 32-bit integer exactly, so
// RestoreInto gives back the same numbers.
PersistedValues PersistedValues::Of(const Model& m)
{
    PersistedValues v;
    for (const ParameterRange& p : ParameterRanges)
        v.Values[static_cast<int>(p.Id)] = p.Value ? m.*p.Value : m.*p.IntValue;
    v.StimulusType = m.StimulusType;
    v.InvertedStimulus = m.InvertedStimulus;
    v.ShownImage = m.ShownImage;
    v.TurnOffSignalPSTHResponse = m.TurnOffSignalPSTHResponse;
    return v;
}

// Writes only the stored values; the caller brings the controls up to date afterwards, as closing
// a lesson does with ApplyStateToControls.
void PersistedValues::RestoreInto(Model& m) const
{
    for (const ParameterRange& p : ParameterRanges) {
        const double v = Values[static_cast<int>(p.Id)];
        if (p.Value)
            m.*p.Value = v;
        else
            m.*p.IntValue = static_cast<std::int32_t>(v);
    }
    m.StimulusType = StimulusType;
    m.InvertedStimulus = InvertedStimulus;
    m.ShownImage = ShownImage;
    m.TurnOffSignalPSTHResponse = TurnOffSignalPSTHResponse;
}

bool LessonSession::Hides(Param p) const { return IsHidden(lesson::WhatIsHidden(Rules, Revealed), p); }

bool LessonSession::LocksParameter(Param p) const { return lesson::IsLocked(Rules, Revealed, p); }

// Compares the exact name with the lesson's list and, unlike LocksParameter, takes no account of
// the reveal.
bool LessonSession::Locks(std::string_view name) const
{
    return std::find(Rules.Locked.begin(), Rules.Locked.end(), name) != Rules.Locked.end();
}

QImage EmptyFieldPicture(double radius, QRgb rim)
{
    QImage picture(ImageWidth, ImageHeight, QImage::Format_RGB32);
    for (int y = 0; y < ImageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < ImageWidth; ++x) {
            const int dx = ImageWidth / 2 - x, dy = ImageHeight / 2 - y;
            // The rim is tested before the disc because its inner pixels also lie within the
            // radius. With a radius of 50, distances 49 to 51 are rim, 48 is disc and 52 is black.
            const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            // The same rim rule as the field picture, so both show the rim on the same pixels.
            if (std::fabs(r - radius) <= 1)
                line[x] = rim;
            else
                line[x] = r < radius ? pictures::HiddenFieldColour : qRgb(0, 0, 0);
        }
    }
    return picture;
}

// Pixel rows count downwards but Y counts upwards, hence the swapped subtraction: X = 10, Y = 20
// lies 10 pixels right of the centre and 20 above it. MarkAt is the exact inverse, which the Space
// key relies on when it compares pixels.
QPoint PixelOf(const MapMark& mark) { return {ImageWidth / 2 + mark.X, ImageHeight / 2 - mark.Y}; }
MapMark MarkAt(QPoint pixel, bool on) { return {pixel.x() - ImageWidth / 2, ImageHeight / 2 - pixel.y(), on}; }

void DrawMarks(QImage& picture, const LessonMap& map, bool revealed)
{
    QPainter painter(&picture);
    for (const MapMark& mark : map.Marks) {
        // Until the reveal every mark is white whatever its Right says, so the colour gives
        // nothing away.
        const QColor colour = !revealed ? QColor(255, 255, 255) : mark.Right ? QColor(255, 255, 0) : QColor(255, 0, 255);
        painter.setPen(QPen(colour, 2));
        const QPoint p = PixelOf(mark);
        painter.drawLine(p.x() - MarkHalf, p.y(), p.x() + MarkHalf, p.y());
        if (mark.On)
            painter.drawLine(p.x(), p.y() - MarkHalf, p.x(), p.y() + MarkHalf);
    }
}

} // namespace virelon
