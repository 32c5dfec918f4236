// The variable-radius experiment: a centred stimulus swept from radius 0 up to the field radius,
// one full PSTH computation per radius, recording the mean spike frequency over a range of points.
// Between two radii the event loop runs once, so Stop, tab changes and the controls stay live.

#include "app/MainForm.h"

#include "app/BusyCursor.h"
#include "model/NumberText.h"
#include "pictures/Pictures.h"

#include <QCoreApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <optional>

namespace virelon {

namespace {
QString Q(const std::string& s) { return QString::fromStdString(s); }
} // namespace

void TVirelonMainForm::StopCircularStimulusOfVariableRadiusExperimentButtonClick()
{
    m.ExperimentStopRequested = true;
}

void TVirelonMainForm::CircularStimulusOfVariableRadiusExperimentButtonClick()
{
    if (sweepRunning_)
        return;
    TrackBar* beginBar = Bar(Param::PSTHbegin);
    TrackBar* endBar = Bar(Param::PSTHend);
    TrackBar* radiusBar = Bar(Param::RadiusOfStimulus);

    // 1. Range order.
    if (endBar->Position() < beginBar->Position()) {
        const int begin = beginBar->Position();
        const int end = endBar->Position();
        {
            QSignalBlocker blockBegin(beginBar);
            QSignalBlocker blockEnd(endBar);
            beginBar->SetPosition(end);
            endBar->SetPosition(begin);
        }
        Control(Param::PSTHbegin).TrackBarChange();
        Control(Param::PSTHend).TrackBarChange();
    }

    // 2. Controls.
    ResetCircularExperimentButton->setEnabled(false);
    CircularStimulusOfVariableRadiusExperimentButton->setEnabled(false);
    StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(true);
    for (Param p : {Param::PSTHbegin, Param::PSTHend}) {
        Bar(p)->setEnabled(false);
        Edit(p)->setEnabled(false);
    }
    std::optional<WindowBusyCursor> busy(this);
    sweepRunning_ = true;

    // The restore runs however the sweep ends, also after an error of a computation.
    struct Restore {
        TVirelonMainForm* form;
        std::optional<WindowBusyCursor>& busy;
        ~Restore()
        {
            form->m.PSTHNormalMode = true;
            form->ResetCircularExperimentButton->setEnabled(true);
            form->CircularStimulusOfVariableRadiusExperimentButton->setEnabled(true);
            form->StopCircularStimulusOfVariableRadiusExperimentButton->setEnabled(false);
            for (Param p : {Param::PSTHbegin, Param::PSTHend}) {
                form->Bar(p)->setEnabled(true);
                form->Edit(p)->setEnabled(true);
            }
            busy.reset();
            form->sweepRunning_ = false;
            if (form->closeAfterSweep_) {
                form->closeAfterSweep_ = false;
                QTimer::singleShot(0, form, [f = form] { f->close(); });
            }
        }
    } restore{this, busy};

    // An empty range, or one reaching past the computed points, has no mean.
    if (m.PSTHend <= m.PSTHbegin || m.PSTHbegin < 0 || m.PSTHend > PSTHPointCount) {
        ShowMessage(QStringLiteral("The range of PSTH output for calculation of average spike frequency must hold at "
                                   "least one point: the end point must lie after the starting point and at most at ")
                    + QString::number(PSTHPointCount) + QStringLiteral("."));
        return;
    }

    // 3. Set-up.
    m.PSTHNormalMode = false;
    m.ExperimentStep = 0;
    m.StimulusXOffset = 0;
    m.StimulusYOffset = 0;
    auto* grid = CircularStimulusOfVariableRadiusExperimentStringGrid;
    grid->BeginUpdate();
    for (int r = 1; r < grid->RowCount(); ++r) {
        grid->SetCell(0, r, QString());
        grid->SetCell(1, r, QString());
    }
    grid->EndUpdate();
    ExperimentProgressBar->setValue(0);
    std::fill(m.ExperimentResults.begin(), m.ExperimentResults.end(), 0.0);
    radiusBar->SetPosition(radiusBar->Min());
    // A grating's bars are twice the radius wide, so radius 0 has no grating at all and its
    // build would end the whole sweep. Radius 0 is not listed nor drawn: a grating starts at 1.
    if (m.StimulusType == 2 && radiusBar->Position() == 0) {
        radiusBar->SetPosition(1);
        m.ExperimentStep = radiusBar->Position();
    }
    m.ExperimentFirstRadius = m.ExperimentStep;
    m.ExperimentRadiiComputed = 0;

    // 4. Steps.
    while (radiusBar->Position() < m.RadiusOfReceptiveField) {
        if (m.ExperimentStopRequested)
            break;
        CalculatePeriStimulusTimeHistogramButtonClick();
        ++m.ExperimentRadiiComputed;
        ExperimentProgressBar->setValue(static_cast<int>(
            std::clamp(std::floor(radiusBar->Position() * 100 / m.RadiusOfReceptiveField), 0.0, 100.0)));
        QCoreApplication::processEvents();
        const int before = radiusBar->Position();
        radiusBar->SetPosition(before + 1);
        ++m.ExperimentStep;
        if (radiusBar->Position() == before)
            break; // the bar is at its end: the next step would repeat this radius forever
    }
    EndSweep();
}

void TVirelonMainForm::EndSweep()
{
    // 5. End of the sweep.
    m.ExperimentStopRequested = false;
    ExperimentProgressBar->setValue(100);
    auto* grid = CircularStimulusOfVariableRadiusExperimentStringGrid;
    const int lastRow = std::min(FloorToInt32(m.RadiusOfReceptiveField) - 1, ExperimentPointCount - 1);
    grid->BeginUpdate();
    for (int r = 1; r <= lastRow; ++r) {
        grid->SetCell(0, r, QString::number(r));
        grid->SetCell(1, r, Q(FloatToText(m.ExperimentResults[r])));
    }
    grid->EndUpdate();
    // 6. The picture, shown whatever tab is active.
    pictures::DrawExperimentChart(m, ExperimentBitmap);
    OutputImage->Assign(ExperimentBitmap);
}

} // namespace virelon
