/*
 * Builds the complete text of a lesson map in memory, then hands it to the atomic file writer in
 * one call.
 */
#include "persistence/LessonMap.h"

#include "model/NumberText.h"
#include "persistence/AtomicFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace virelon {

double MarkedCentreRadius(const std::vector<MapMark>& marks)
{
    // OFF marks don't count: ON at (3, 4) with OFF at (30, 40) gives 5.
    double radius = 0;
    for (const MapMark& mark : marks)
        if (mark.On)
            radius = std::max(radius, std::hypot(double(mark.X), double(mark.Y)));
    return radius;
}

std::string MapText(const LessonMap& map)
{
    std::string text = "Virelon receptive-field map\n";
    std::string title = map.Title;
    // A line break in the title would otherwise start a new line that could pass for a mark or a
    // key.
    std::replace(title.begin(), title.end(), '\n', ' ');
    text += "Lesson=" + title + "\n";
    // Tests presence, not value, so a seed of 0 is still written.
    if (map.Seed)
        text += "Seed=" + std::to_string(*map.Seed) + "\n";
    for (const MapMark& mark : map.Marks) {
        text += std::string(mark.On ? "ON " : "OFF ") + std::to_string(mark.X) + " " + std::to_string(mark.Y);
        // Right means nothing before the reveal, so the verdict depends on Score.
        if (map.Score)
            text += mark.Right ? " right" : " wrong";
        text += "\n";
    }
    if (map.Score) {
        const MapScore& s = *map.Score;
        text += "Revealed=1\nRight=" + std::to_string(s.Right) + "\nMade=" + std::to_string(s.Made)
                + "\nTrueCentreRadius=" + FloatToText(s.TrueCentreRadius)
                + "\nMarkedCentreRadius=" + FloatToText(s.MarkedCentreRadius) + "\n";
    }
    return text;
}

void SaveLessonMap(const std::string& path, const LessonMap& map) { WriteFileAtomically(path, MapText(map)); }

} // namespace virelon
