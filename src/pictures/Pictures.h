#pragma once
// The stored pictures and what is drawn on them. Pictures are 500 x 500 QImage::Format_RGB32
// (bytes B, G, R, 0xFF in memory).

#include "model/Model.h"
#include "pictures/KeptOverlay.h"

#include <QImage>

namespace virelon::pictures {

QImage MakeStoredPicture();          // 500 x 500 RGB32, black
void FillWhite(QImage& picture);

// The receptive-field colours from FieldWeight and the distance to the field radius, in the
// model's palette (standard: ON green, OFF red, rim blue).
// GraphicsEngine 2 writes pixel by pixel through setPixel, any other value writes the pixel
// memory directly; both give the same picture.
void DrawReceptiveField(const Model& m, QImage& picture);

// Brightens every pixel whose StimulusMask is above 0 by the palette's share of StimulusBrightening
// (all of it in the standard palette) per channel, capped at 255. `picture` already holds the
// receptive-field picture. Same two access paths.
void BrightenStimulus(const Model& m, QImage& picture);

// A value range a chart holds while the user compares runs by eye: the range drawn grows to take
// it in, and it grows to the range drawn, so that it never shrinks.
struct HeldRange {
    double minimum = 0, maximum = 0;
    bool set = false;
};

// The PSTH bar chart of PSTHOutput; sets PlotLeft. Kept PSTHs go over the bars and under the
// curve, the value range grown to hold them, with their legend; `held`, when given, holds the
// value range too.
void DrawPsthChart(Model& m, QImage& picture, const Comparison& kept = {}, HeldRange* held = nullptr);

// The experiment curve of ExperimentResults against the radius. The curve ends at
// lastComputedRadius (a stopped sweep); the value range still covers every element.
inline constexpr int LastDrawnRadius = 499;
// Kept curves go under the current one, at the current horizontal scale, the value range grown to
// hold them, with their legend.
void DrawExperimentChart(const Model& m, QImage& picture, int lastComputedRadius = LastDrawnRadius,
                         const Comparison& kept = {});
// The same from the 1024 results and the field radius of a sweep.
void DrawExperimentChart(const std::vector<double>& results, double fieldRadius, QImage& picture,
                         int lastComputedRadius = LastDrawnRadius, const Comparison& kept = {});

} // namespace virelon::pictures
