// The pictures of a lesson: the empty field, the marks over it, and the marks judged against the
// true field.

#include "app/lesson/LessonSession.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace virelon {

namespace {
constexpr int MarkHalf = 5; // a mark's arms reach this far from its point

// Whether the true picture is ON (green) or OFF (red) at a pixel; the rim and black are neither.
enum class Region { On, Off, Neither };
Region RegionAt(const QImage& field, QPoint p)
{
    if (!field.valid(p))
        return Region::Neither;
    const QRgb c = field.pixel(p);
    if (qGreen(c) > qRed(c) && qGreen(c) > qBlue(c))
        return Region::On;
    if (qRed(c) > qGreen(c) && qRed(c) > qBlue(c))
        return Region::Off;
    return Region::Neither;
}
} // namespace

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

bool LessonSession::Hides(Param p) const
{
    return Rules.HideReceptiveField && !Revealed
           && std::find(HiddenFieldParameters.begin(), HiddenFieldParameters.end(), p) != HiddenFieldParameters.end();
}

bool LessonSession::Locks(std::string_view name) const
{
    return std::find(Rules.Locked.begin(), Rules.Locked.end(), name) != Rules.Locked.end();
}

QImage EmptyFieldPicture(double radius)
{
    QImage picture(ImageWidth, ImageHeight, QImage::Format_RGB32);
    for (int y = 0; y < ImageHeight; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < ImageWidth; ++x) {
            const int dx = ImageWidth / 2 - x, dy = ImageHeight / 2 - y;
            const double r = std::sqrt(static_cast<double>(dx * dx + dy * dy));
            // The same rim rule as the field picture, so both show the rim on the same pixels.
            if (std::fabs(r - radius) <= 1)
                line[x] = qRgb(0, 0, 255);
            else
                line[x] = r < radius ? qRgb(48, 48, 48) : qRgb(0, 0, 0);
        }
    }
    return picture;
}

QPoint PixelOf(const MapMark& mark) { return {ImageWidth / 2 + mark.X, ImageHeight / 2 - mark.Y}; }
MapMark MarkAt(QPoint pixel, bool on) { return {pixel.x() - ImageWidth / 2, ImageHeight / 2 - pixel.y(), on}; }

void DrawMarks(QImage& picture, const LessonMap& map, bool revealed)
{
    QPainter painter(&picture);
    for (const MapMark& mark : map.Marks) {
        const QColor colour = !revealed ? QColor(255, 255, 255) : mark.Right ? QColor(255, 255, 0) : QColor(255, 0, 255);
        painter.setPen(QPen(colour, 2));
        const QPoint p = PixelOf(mark);
        painter.drawLine(p.x() - MarkHalf, p.y(), p.x() + MarkHalf, p.y());
        if (mark.On)
            painter.drawLine(p.x(), p.y() - MarkHalf, p.x(), p.y() + MarkHalf);
    }
}

MapScore JudgeMarks(std::vector<MapMark>& marks, const QImage& trueField)
{
    MapScore score;
    for (MapMark& mark : marks) {
        const Region r = RegionAt(trueField, PixelOf(mark));
        mark.Right = mark.On ? r == Region::On : r == Region::Off;
        score.Right += mark.Right ? 1 : 0;
    }
    score.Made = static_cast<int>(marks.size());
    int x = ImageWidth / 2;
    while (x < ImageWidth && RegionAt(trueField, {x, ImageHeight / 2}) == Region::On)
        ++x;
    score.TrueCentreRadius = x - ImageWidth / 2;
    score.MarkedCentreRadius = MarkedCentreRadius(marks);
    return score;
}

} // namespace virelon
