#pragma once
// What a physiologist reads off each experiment's curve or map, measured against the spontaneous
// activity (the response of a stimulus that covers no field point). A value the curve does not
// define is empty.

#include <optional>
#include <vector>

namespace virelon::exp {

// Where the response reaches or passes through the spontaneous activity, along ascending
// positions: between two points of opposite sides by linear interpolation, and at the first and
// last point of a run that equals it exactly.
std::vector<double> ZeroCrossings(const std::vector<double>& x, const std::vector<double>& y, double spontaneous);

struct ProfileMeasures {
    std::vector<double> Crossings;
    std::optional<double> CentreWidth;    // between the crossings nearest the centre on each side
    std::optional<double> SurroundExtent; // between the next crossings beyond those
    double Peak = 0, PeakPosition = 0;    // the largest mean and the first position with it
    double Trough = 0, TroughPosition = 0;
};
// `positions` ascending, one mean each; the centre is the position nearest 0.
ProfileMeasures MeasureProfile(const std::vector<double>& positions, const std::vector<double>& means,
                               double spontaneous);

struct MapMeasures {
    double ExcitatoryArea = 0;  // square pixels: grid positions above the spontaneous activity times step²
    double SuppressiveArea = 0; // the same below it
};
MapMeasures MeasureMap(const std::vector<double>& means, double step, double spontaneous);

// Cycles per 100 pixels of a grating of bars `barWidth` wide (a cycle is a bright and a dark bar).
double CyclesPer100Pixels(double barWidth);

struct FrequencyMeasures {
    double PreferredFrequency = 0; // cycles per 100 pixels at the largest mean
    double PreferredBarWidth = 0;
    double Peak = 0;
    // log2 of the frequencies' ratio where the rise above the spontaneous activity falls to half
    // the peak's on both sides (linear in log frequency between the points)
    std::optional<double> BandwidthOctaves;
    // (peak - mean at the lowest frequency) / (peak - spontaneous): 0 for none, 1 when the widest
    // bars give no more than the spontaneous activity
    std::optional<double> LowFrequencyAttenuation;
};
// One mean per bar width, in any order of widths.
FrequencyMeasures MeasureFrequency(const std::vector<double>& barWidths, const std::vector<double>& means,
                                   double spontaneous);

} // namespace virelon::exp
