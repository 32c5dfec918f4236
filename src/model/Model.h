#pragma once
// Every value of the simulation under its own name: parameters with their defaults and
// edit-time copies, derived scalars, flags, and the per-pixel planes. The window owns the one
// instance; every handler reads and writes it directly. Planes are sized once here and never
// reallocated.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "model/HiddenValues.h"
#include "model/ZeroedPlane.h"

namespace virelon {

inline constexpr int ImageWidth = 500;
inline constexpr int ImageHeight = 500;
inline constexpr int PixelCount = ImageWidth * ImageHeight;
inline constexpr int PSTHPointCount = 1024;
inline constexpr int ExperimentPointCount = 1024;

// Start-up defaults; also used when a file lacks a key and by the Reset buttons.
inline constexpr double DefaultRadiusOfReceptiveField = 106.0;
inline constexpr double DefaultExponentialDecay = 0.05;
inline constexpr double DefaultDistanceToSoma = 18.0;
inline constexpr double DefaultSpeed = 11.0;
inline constexpr double DefaultPeriod = 13.0;
inline constexpr double DefaultRadiusOfStimulus = 36.0;
inline constexpr double DefaultStimulusXOffset = 0.0;
inline constexpr double DefaultStimulusYOffset = 30.0;
inline constexpr int DefaultStimulusType = 1;
inline constexpr double DefaultRotationOfStimulus = 0.0;
inline constexpr int DefaultInvertedStimulus = 0;
inline constexpr int DefaultShownImage = 1;
inline constexpr double DefaultSpontaneousActivity = 30.0;
inline constexpr double DefaultTimeScale = 0.3;
inline constexpr int DefaultTurnOffSignalPSTHResponse = 0;
inline constexpr int DefaultPSTHbegin = 0;
inline constexpr int DefaultPSTHend = 30;
inline constexpr int DefaultGraphicsEngine = 1;

// The bits of the values the receptive field's planes are computed from: equal keys, equal planes.
using FieldKey = std::array<std::uint64_t, 5>;

struct Model {
    // Edited parameters (shown in an edit and a track bar).
    double RadiusOfReceptiveField = DefaultRadiusOfReceptiveField;
    double ExponentialDecay = DefaultExponentialDecay;
    double DistanceToSoma = DefaultDistanceToSoma;
    double Speed = DefaultSpeed;
    double Period = DefaultPeriod;
    double RadiusOfStimulus = DefaultRadiusOfStimulus;
    double StimulusXOffset = DefaultStimulusXOffset;
    double StimulusYOffset = DefaultStimulusYOffset;
    double RotationOfStimulus = DefaultRotationOfStimulus; // degrees
    double SpontaneousActivity = DefaultSpontaneousActivity;
    double TimeScale = DefaultTimeScale;
    std::int32_t PSTHbegin = DefaultPSTHbegin;
    std::int32_t PSTHend = DefaultPSTHend;
    int StimulusType = DefaultStimulusType; // 1 disc, 2 grating
    int InvertedStimulus = DefaultInvertedStimulus;

    // Copies taken when an edit gains the focus, put back when its text is rejected.
    double RadiusOfReceptiveFieldBeforeEdit = 0;
    double ExponentialDecayBeforeEdit = 0;
    double DistanceToSomaBeforeEdit = 0;
    double SpeedBeforeEdit = 0;
    double PeriodBeforeEdit = 0;
    double RadiusOfStimulusBeforeEdit = 0;
    double StimulusXOffsetBeforeEdit = 0;
    double StimulusYOffsetBeforeEdit = 0;
    double RotationOfStimulusBeforeEdit = 0;
    double SpontaneousActivityBeforeEdit = 0;
    double TimeScaleBeforeEdit = 0;
    std::int32_t PSTHbeginBeforeEdit = 0;
    std::int32_t PSTHendBeforeEdit = 0;

    // Derived and computed scalars.
    double RotationOfStimulusRadians = 0;
    std::int32_t TurnOffSignalPSTHResponse = DefaultTurnOffSignalPSTHResponse;
    int GraphicsEngine = DefaultGraphicsEngine; // 2: per-pixel canvas access; else direct memory
    double MaxPathLength = 0;
    double MaxArrivalDelay = 0;
    int PlotLeft = 0;
    double GratingBarWidth = 0;
    int StimulusBrightening = 0;

    // PSTH working values.
    double SignalOnDuration = 0;
    double PSTHDuration = 0;
    std::int32_t PSTHEndPoint = 0;
    double LastOnResponse = 0;
    double EarliestArrival = 0;
    std::int32_t FirstFieldPosition = 0;

    // Display selector: 1 field, 2 stimulus, 3 PSTH, 4 experiment; other values select nothing.
    int ShownImage = 1;

    // Flags.
    bool ReceptiveFieldStale = true;
    bool StimulusStale = true;
    bool PSTHStale = true;
    bool PSTHNormalMode = true;
    int PSTHComputing = 0;
    int DelayOrderValid = 0;
    bool ExperimentStopRequested = false;
    int StartupDone = 0;
    int ExperimentStep = 0;
    // The radii the last sweep computed, first to last: ExperimentResults[r] for
    // ExperimentFirstRadius <= r < ExperimentFirstRadius + ExperimentRadiiComputed. A count of 0
    // means no sweep has computed a radius yet. The exported experiment data reads only these.
    int ExperimentFirstRadius = 0;
    int ExperimentRadiiComputed = 0;
    // The experiment tab's "Show analysis" box: not 0 when checked. Kept in a section of its own
    // in the settings file.
    std::int32_t ShowAnalysis = 0;
    // View > "Colour-blind safe colours": not 0 when the pictures use that palette. Kept in a
    // section of its own in the settings file.
    std::int32_t ColourBlindSafe = 0;
    // View > "Presentation size", in percent, as the settings file holds it: the window shows
    // OfferedPresentationSize of it. Kept in the same section.
    std::int32_t PresentationSize = 100;
    // View > "Presentation size" > "Fit to screen": 1 while chosen, the largest size the screen
    // holds then standing in for PresentationSize; any other value, as written, means not chosen.
    std::int32_t FitToScreen = 0;
    // View > "Language": the code of the language chosen there ("de"), empty to follow the
    // desktop's. Kept in the same section once chosen; the window takes it at its next start.
    std::string Language;
    // The profile, map and frequency window's controls, in the settings section ProbeExperiments
    // of their own: the experiment (0 profile, 1 map, 2 frequency), the disc's radius, the step,
    // the profile's angle, the from and to ends (ProbeAutoEnd: automatic) and the bar widths.
    std::int32_t ProbeKind = 0;
    double ProbeSize = 3, ProbeStep = 2, ProbeAngle = 0;
    double ProbeFrom = -10000, ProbeTo = -10000;
    std::int32_t ProbeWidths = 32;
    // What the texts leave out while a lesson hides the neuron; nothing outside a lesson.
    HiddenValues Hidden;

    // Mouse interaction on the picture.
    bool MoveStimulusMode = false;
    bool ResizeStimulusMode = false;
    bool MovePreviewDrawn = false;
    bool ResizePreviewDrawn = false;
    double CursorDistance = 0;

    std::string SettingsFileName;

    // What the four field planes hold, so that rebuilding or ordering an unchanged field neither
    // recomputes nor re-checks 250 000 pixels: the field values the last field build was for, and
    // how the planes stand since. The field build writes no plane (TableOnly): the picture and the
    // order by distance read the per-distance table. FieldWeight is written from it when something
    // reads that plane (sim::HoldFieldWeight; WeightsOnly), all four when something reads the
    // others (sim::HoldFieldPlanes; PixelOrder). Whoever else writes PathLength, ArrivalDelay,
    // FieldWeight or SecondaryWeight sets FieldPlanesHeld to FieldPlanes::Unknown.
    enum class FieldPlanes { Unknown, PixelOrder, DelaysInFieldOrder, WeightsOnly, TableOnly };
    FieldPlanes FieldPlanesHeld = FieldPlanes::Unknown;
    FieldKey FieldPlanesFor{};

    // How the valid delay order (DelayOrderValid) is held. Where the field build's table gives it,
    // OrderByDelay keeps only the covered field points per distance from the centre
    // (CoveredDistances, in the order the response adds them) and leaves ArrivalDelay and the
    // sorted planes as they were; sim::HoldDelayOrderInPlanes writes those for whoever reads them.
    // Whoever else writes ArrivalDelay or the sorted planes sets DelayOrderHeld to
    // DelayOrder::Planes.
    enum class DelayOrder { Planes, Distances, DistancesAndPlanes };
    struct CoveredDistance {
        double Delay;
        double On;           // the contribution of each of its points
        std::int32_t Points; // covered points at this distance
    };
    DelayOrder DelayOrderHeld = DelayOrder::Planes;
    std::vector<CoveredDistance> CoveredDistances;

    // Per-pixel planes, element x * ImageHeight + y (column after column).
    Plane<double> PathLength = Plane<double>(PixelCount);
    Plane<double> ArrivalDelay = Plane<double>(PixelCount);
    Plane<std::int32_t> SortedPixelIndex = Plane<std::int32_t>(PixelCount);
    Plane<double> FieldWeight = Plane<double>(PixelCount);
    Plane<double> SecondaryWeight = Plane<double>(PixelCount);
    Plane<double> SortedOnContribution = Plane<double>(PixelCount);
    Plane<double> SortedOffContribution = Plane<double>(PixelCount);
    Plane<double> SortedStimulus = Plane<double>(PixelCount);
    std::vector<double> RadialProfile = std::vector<double>(ImageWidth, 0.0);
    Plane<double> StimulusMask = Plane<double>(PixelCount);
    std::vector<double> PSTHOutput = std::vector<double>(PSTHPointCount, 0.0);
    std::vector<double> ExperimentResults = std::vector<double>(ExperimentPointCount, 0.0);
};

// Every plane and row of the model, for code that takes them all at once (such as keeping a
// model's planes while its other values start over). A plane or row added to Model belongs here
// too.
inline constexpr std::array DoublePlanes{
    &Model::PathLength,           &Model::ArrivalDelay,          &Model::FieldWeight,    &Model::SecondaryWeight,
    &Model::SortedOnContribution, &Model::SortedOffContribution, &Model::SortedStimulus, &Model::StimulusMask};
inline constexpr std::array IndexPlanes{&Model::SortedPixelIndex};
inline constexpr std::array DoubleRows{&Model::RadialProfile, &Model::PSTHOutput, &Model::ExperimentResults};

inline FieldKey FieldKeyOf(const Model& m)
{
    return {std::bit_cast<std::uint64_t>(m.RadiusOfReceptiveField), std::bit_cast<std::uint64_t>(m.DistanceToSoma),
            std::bit_cast<std::uint64_t>(m.Speed), std::bit_cast<std::uint64_t>(m.Period),
            std::bit_cast<std::uint64_t>(m.ExponentialDecay)};
}

inline constexpr int PixelIndex(int x, int y) { return x * ImageHeight + y; }

} // namespace virelon
