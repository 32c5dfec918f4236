#pragma once
// The Spikes tab's sound: a click per spike through the desktop's sound system, off until the
// user ticks "Sound" (kept in the tab's settings section). "Play trials" plays the raster trial
// after trial at the stated speed, a cursor moving over the raster; on the Stimulus tab the sound
// follows, live, the rate the stimulus gives while it stays on, as it is dragged or moved by keys.
// Without a sound device the rest of the program works and the toggle says why there is no sound.

#include "controls/ImageView.h"
#include "sound/ClickSynthesis.h"
#include "sound/SoundOutput.h"
#include "spikes/SpikesSettings.h"
#include "spikes/SpikeTrains.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;

namespace virelon {

class Dialogs;
class ShownPictures;

class SpikesSound : public QObject {
    Q_OBJECT
public:
    SpikesSound(QWidget* page, int top, spikes::SpikesSettings& settings, Dialogs& boxes, ShownPictures& shown,
                ImageView& view, std::function<const spikes::SpikeTrains*()> trains);
    ~SpikesSound() override;

    // The settings were read: the controls show them.
    void ShowSettings();
    // Whether the toggle is on and a device plays; asks the sound system only while it is on.
    bool SoundOn();

    // The tab shown changed: on the Stimulus tab the live sound starts, elsewhere it stops; the
    // cursor is drawn only while the Spikes tab is shown.
    void TabChanged(bool spikesShown, bool stimulusShown);
    // The tab went away: every sound ends and the stream closes.
    void Close();
    bool LiveRunning() const { return live_ != nullptr; }
    // The rate, in spikes per time unit, the stimulus now gives while on.
    void LiveRate(double spikesPerTimeUnit);
    double LiveClicksPerSecond() const;
    sound::SoundOutput& Output() { return *output_; }

    void PlayTrialsClick();
    bool PlayingTrials() const { return playing_; }

private:
    // Asks the sound system once whether it can play; the toggle says why not.
    void CheckDevice();
    void SoundToggled(bool on);
    void VolumeChanged(int volume);
    void SpeedEdited();
    void StopPlaying();
    void DrawCursor();
    double Amplitude() const;

    spikes::SpikesSettings& settings_;
    Dialogs& boxes_;
    ShownPictures& shown_;
    ImageView& view_;
    std::function<const spikes::SpikeTrains*()> trains_;
    std::unique_ptr<sound::SoundOutput> output_;
    QString unavailable_;
    bool checked_ = false;
    std::unique_ptr<sound::LiveClicks> live_;
    double liveRate_ = 0; // spikes per time unit
    bool playing_ = false;
    bool spikesShown_ = false;
    std::vector<double> playSeconds_;
    double playDuration_ = 0, playSpeed_ = 1, trialDuration_ = 1;
    std::int64_t played_ = 0;
    const spikes::SpikeTrains* playedTrains_ = nullptr;

    QCheckBox* toggle_;
    QSlider* volume_;
    QLineEdit* speed_;
    QPushButton* play_;
    QLabel* status_;
    QTimer* cursor_;
};

} // namespace virelon
