#pragma once
// The Spikes tab's picture: the raster of the trials (a row of ticks per trial, time from the
// signal's onset) over the PSTH counted from them, drawn over the rate they were drawn from. Both
// share the time axis, with the signal's on and off phases marked as the PSTH picture marks them:
// its two bar colours and silver lines at the switch-off and at the end of the PSTH. The counted
// PSTHs of kept PSTHs go over the counted one, in the colours of the PSTH picture's. Drawn in
// the palette the caller gives, as a 500 x 500 stored picture or, for figures, on any painter.

#include "pictures/KeptOverlay.h"
#include "pictures/Palette.h"
#include "spikes/CountedPsth.h"
#include "spikes/SpikeTrains.h"

#include <QImage>
#include <QPainter>
#include <QRect>

#include <span>

namespace virelon::pictures {

// What the picture is drawn from; everything must outlive the drawing.
struct SpikesPictureInput {
    const spikes::SpikeTrains& Trains;
    const spikes::CountedPsth& Counted;
    std::span<const double> Rate; // the PSTH, as drawn from (floored when drawn)
    double SignalOnDuration = 0;
    double PSTHDuration = 0;
    // Kept PSTHs: those with a counted PSTH are drawn over this one as steps, each in its kept
    // run's colour and line, and named in a legend; with none the picture is as without them.
    Comparison Kept = {};
};

// Where the raster's trials and times fall in pixels of an area: trial i's row spans
// [RowTop(i), RowBottom(i)) (rows share pixels when there are more trials than pixel rows, and
// every row is at least one pixel), time t is drawn in column X(t): t x (width / Duration) cut
// to a whole column (a product rather than a quotient: it is worked out for every spike).
struct RasterGeometry {
    QRect Area;
    int Trials = 1;
    double Duration = 1;
    int X(double t) const
    {
        const double column = t * (Area.width() / Duration);
        const int last = Area.width() - 1;
        return Area.left() + (column > 0 ? (column < last ? static_cast<int>(column) : last) : 0);
    }
    int RowTop(int i) const;
    int RowBottom(int i) const;
};

// The raster's and the counted PSTH's areas in the stored picture.
RasterGeometry StoredRasterGeometry(const spikes::SpikeTrains& trains);
QRect StoredCountedArea();

// The ticks of every spike, straight into the pixel memory of `image` (RGB32, white where no spike
// falls): a pixel column of a trial's row is black when it holds the most spikes of any, and grey
// the lighter the fewer it holds, so a single spike is a black tick where no column holds more and a
// rate too high to resolve into ticks still shows as shading.
void DrawRasterTicks(QImage& image, const RasterGeometry& g, const spikes::SpikeTrains& trains);

// The whole stored picture.
void DrawSpikesPicture(const SpikesPictureInput& in, const Palette& palette, QImage& picture);

// The same content laid out in `area` of a painter in any unit (a figure's points), the raster as
// an image of `rasterPixels` columns so that 500 trials stay a small file; `fontSize` in the
// painter's units.
void PaintSpikes(QPainter& p, const QRectF& area, const SpikesPictureInput& in, const Palette& palette, double fontSize,
                 int rasterPixels);

} // namespace virelon::pictures
