#pragma once
// The peri-stimulus time histogram: which field points the stimulus covers, their delay order,
// the time axis and the response at the 1024 output points.

#include "model/Model.h"

#include <cstdint>

namespace virelon::sim {

// Quicksort (cut-off 15) followed by one insertion sort over the whole range; every move made
// in keys is made in index at the same positions.
void SortWithIndex(double* keys, std::int32_t count, std::int32_t* index);

// Sets EarliestArrival; returns false when no field point lies under the stimulus (EarliestArrival
// is then 0 and the caller shows its message).
bool CoverageTest(Model& m);

// The delay order of the pixels: sets FirstFieldPosition and DelayOrderValid; does nothing while
// DelayOrderValid is set. Where the field build's table gives the order, only the covered points
// per distance are kept (Model::CoveredDistances), which is all the response reads; otherwise
// ArrivalDelay is re-ordered ascending with SortedPixelIndex, SortedOnContribution and
// SortedStimulus aligned. SortedOffContribution is not kept: it would only serve a later arrival
// of the points the stimulus does not cover, whose terms are all 0, so the response never reads it
// (the literal order in Literal.h still fills it, as first described).
void OrderByDelay(Model& m);

// For a reader of the delay-ordered planes: writes ArrivalDelay and the sorted planes as
// OrderByDelay's re-ordering leaves them, when the valid order is kept per distance only.
void HoldDelayOrderInPlanes(Model& m);

// Zeroes PSTHOutput and sets SignalOnDuration, PSTHDuration, TurnOffSignalPSTHResponse and
// PSTHEndPoint. Throws "Floating point division by zero" for a TimeScale of 0 and
// "Invalid floating point operation" when a point count leaves the 32-bit range.
void ComputeTimeAxis(Model& m);
// The same without touching PSTHOutput.
void SetTimeAxis(Model& m);
// Whether SetTimeAxis gives a time axis with growing times rather than an error: a TimeScale above
// 0 and point counts within the 32-bit range.
bool TimeAxisDefined(const Model& m);

// Points 1 .. PSTHEndPoint-1 from the delay-ordered planes, walking the order once while t grows.
// Expects the points zeroed by ComputeTimeAxis; gives the same bits as ComputeResponseLiteral.
void ComputeResponse(Model& m);
// The same by re-walking every sorted position for every point: the baseline and the oracle.
void ComputeResponseLiteral(Model& m);

void AddSpontaneousActivity(Model& m);

// Experiment mode: the mean of PSTHOutput over PSTHbegin <= k < PSTHend into
// ExperimentResults[ExperimentStep]. Throws when that range is empty or leaves 0..1023, or when
// ExperimentStep leaves 0..1023.
void RecordExperimentStep(Model& m);
// Whether RecordExperimentStep accepts the model's range and step.
bool RecordingRangeValid(const Model& m);
// The mean RecordExperimentStep records, of values[PSTHbegin .. PSTHend - 1] summed in ascending order.
double RangeMean(const Model& m, const double* values);

} // namespace virelon::sim
