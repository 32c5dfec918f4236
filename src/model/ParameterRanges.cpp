#include "model/ParameterRanges.h"

#include "model/NumberText.h"

#include <numbers>

namespace virelon {

double RadiansOf(double degrees) { return degrees * std::numbers::pi / 180; }

std::int32_t ScaledPosition(double value, int scale) { return FloorForPosition(value * scale); }

double ValueAtPosition(std::int32_t position, int scale)
{
    return scale == 1 ? position : static_cast<double>(position) / scale;
}

bool InsideBarRange(double value, int scale, int min, int max)
{
    const double scaled = value * scale;
    return scaled >= min && scaled <= max;
}

void ClampValuesReadFromFile(Model& m)
{
    for (double* v : {&m.RadiusOfReceptiveField, &m.DistanceToSoma, &m.Speed, &m.Period})
        if (*v < 0)
            *v = 1.0;
    m.RotationOfStimulusRadians = RadiansOf(m.RotationOfStimulus);
    if (m.SpontaneousActivity <= 0)
        m.SpontaneousActivity = 0;
    if (m.TimeScale <= 0)
        m.TimeScale = 1.0;
    if (m.RadiusOfStimulus < 0)
        m.RadiusOfStimulus = 0;
    if (m.StimulusType < 1 || m.StimulusType > 2)
        m.StimulusType = 1;
}

} // namespace virelon
