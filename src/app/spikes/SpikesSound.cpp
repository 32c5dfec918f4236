/*
 * Makes clicks by two routes that share one output: playback of the held trials, and live clicks
 * that follow a rate given from outside. Only one route runs at a time, so starting either ends
 * the other. For playback, a callback fills sample buffers until the trials' length is reached,
 * while a timer draws the cursor from the time the output reports as played. Both routes depend on
 * the settings held by reference, which the controls here write straight into. The device is asked
 * about only once sound is on, and the answer is kept.
 */
#include "app/spikes/SpikesSound.h"

#include "app/Dialogs.h"
#include "app/shown/ShownPictures.h"
#include "controls/ErrorReport.h"
#include "model/NumberText.h"
#include "pictures/SpikesPicture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QTimer>

#include <cmath>

namespace virelon {

// The controls take 112 pixels of the page downwards from `top`. ShowSettings comes last because
// it writes into the widgets made above it.
SpikesSound::SpikesSound(QWidget* page, int top, spikes::SpikesSettings& settings, Dialogs& boxes, ShownPictures& shown,
                         ImageView& view, std::function<const spikes::SpikeTrains*()> trains)
    : QObject(page), settings_(settings), boxes_(boxes), shown_(shown), view_(view), trains_(std::move(trains)),
      output_(std::make_unique<sound::SoundOutput>())
{
    toggle_ = new QCheckBox(tr("Sound"), page);
    toggle_->setObjectName(QStringLiteral("SoundCheckBox"));
    toggle_->setGeometry(12, top, 120, 26);
    toggle_->setToolTip(tr("A click per spike through the desktop's sound: \"Play trials\" plays the raster; on the "
                           "Stimulus tab the sound follows the stimulus as it moves."));
    auto* volumeLabel = new QLabel(tr("Volume"), page);
    volumeLabel->setGeometry(140, top, 90, 26);
    volume_ = new QSlider(Qt::Horizontal, page);
    volume_->setObjectName(QStringLiteral("SoundVolumeSlider"));
    volume_->setGeometry(240, top, 254, 26);
    volume_->setRange(0, 100);
    volume_->setAccessibleName(tr("Volume"));
    volumeLabel->setBuddy(volume_);

    auto* speedLabel = new QLabel(tr("Speed [time units per second]"), page);
    speedLabel->setGeometry(12, top + 34, 220, 26);
    speed_ = new QLineEdit(page);
    speed_->setObjectName(QStringLiteral("PlaySpeedEdit"));
    speed_->setGeometry(240, top + 34, 120, 26);
    speed_->setToolTip(tr("How many time units of the trials sound in one second, for \"Play trials\" and the live "
                          "sound alike."));
    speedLabel->setBuddy(speed_);
    play_ = new QPushButton(tr("Play trials"), page);
    play_->setObjectName(QStringLiteral("PlayTrialsButton"));
    play_->setGeometry(368, top + 34, 126, 26);
    play_->setToolTip(tr("Plays the trials one after the other, a cursor moving over the raster."));

    status_ = new QLabel(page);
    status_->setObjectName(QStringLiteral("SoundStatus"));
    status_->setGeometry(12, top + 68, 482, 44);
    status_->setWordWrap(true);

    cursor_ = new QTimer(this);
    cursor_->setInterval(30);
    connect(cursor_, &QTimer::timeout, this, [this] { Guarded([this] { DrawCursor(); }); });
    connect(toggle_, &QCheckBox::toggled, this, [this](bool on) { Guarded([this, on] { SoundToggled(on); }); });
    connect(volume_, &QSlider::valueChanged, this, [this](int v) { Guarded([this, v] { VolumeChanged(v); }); });
    connect(speed_, &QLineEdit::editingFinished, this, [this] { Guarded([this] { SpeedEdited(); }); });
    connect(play_, &QPushButton::clicked, this, [this] { Guarded([this] { PlayTrialsClick(); }); });
    connect(output_.get(), &sound::SoundOutput::Ended, this, [this] { Guarded([this] { StopPlaying(); }); });
    ShowSettings();
}

// The output is declared before the live clicks and the playback times, so it is destroyed after
// them. Stopping it here ends the stream while what its callbacks read still exists.
SpikesSound::~SpikesSound() { output_->Stop(); }

void SpikesSound::ShowSettings()
{
    // Without the blockers, setting the values would run SoundToggled and VolumeChanged, and so
    // could open the output just because settings were read. The speed field needs none, as
    // setText does not emit editingFinished.
    const QSignalBlocker a(toggle_), b(volume_);
    toggle_->setChecked(settings_.Sound);
    volume_->setValue(settings_.Volume);
    speed_->setText(QString::fromStdString(FloatToText(settings_.PlaySpeed)));
    play_->setEnabled(settings_.Sound);
}

void SpikesSound::CheckDevice()
{
    if (checked_)
        return;
    checked_ = true;
    unavailable_ = sound::SoundOutput::Unavailable();
    if (!unavailable_.isEmpty()) {
        status_->setText(unavailable_);
        toggle_->setToolTip(unavailable_);
        toggle_->setEnabled(false);
        play_->setEnabled(false);
    }
}

bool SpikesSound::SoundOn()
{
    // The sound system is asked only once sound is on: it makes an engine that lasts.
    if (!settings_.Sound)
        return false;
    CheckDevice();
    return unavailable_.isEmpty();
}

// Full volume gives 0.8 and not 1, which leaves headroom; a volume of 50 gives 0.4.
double SpikesSound::Amplitude() const { return 0.8 * settings_.Volume / 100.0; }

void SpikesSound::SoundToggled(bool on)
{
    // Stored first, because SoundOn reads the setting. The first tick may find no device, and
    // "Play trials" then stays disabled.
    settings_.Sound = on;
    play_->setEnabled(SoundOn());
    if (!on) {
        StopPlaying();
        live_.reset();
        output_->Stop();
    } else if (SoundOn() && !output_->Open()) {
        // Opened now, the stream is flowing by the time a sound starts.
        status_->setText(output_->Problem());
    }
}

void SpikesSound::VolumeChanged(int volume)
{
    settings_.Volume = volume;
    if (live_)
        live_->SetAmplitude(Amplitude());
}

void SpikesSound::SpeedEdited()
{
    const std::optional<double> v = ReadFloat(speed_->text().trimmed().toStdString());
    if (!v || !spikes::UsablePlaySpeed(*v)) {
        // Copied before the field goes back to the last usable speed, so that the message can
        // quote what was typed.
        const QString typed = speed_->text();
        speed_->setText(QString::fromStdString(FloatToText(settings_.PlaySpeed)));
        boxes_.ShowMessage(tr("\"%1\" is not a speed: a number of time units per second above 0 and up to %2.")
                               .arg(typed, QString::fromStdString(FloatToText(spikes::MaxPlaySpeed))));
        return;
    }
    settings_.PlaySpeed = *v;
    // The rate itself is unchanged, but clicks per second depend on the speed too, so it is sent
    // again. Trials already playing keep the speed they started with.
    if (live_)
        LiveRate(liveRate_);
}

void SpikesSound::TabChanged(bool spikesShown, bool stimulusShown)
{
    // Noted before any return, since StopPlaying and DrawCursor use it to decide whether they may
    // touch the picture. Trials go on playing when a tab other than Stimulus is chosen.
    spikesShown_ = spikesShown;
    if (!stimulusShown || !SoundOn()) {
        if (live_) {
            live_.reset();
            output_->Silence();
        }
        return;
    }
    if (live_)
        return;
    StopPlaying();
    live_ = std::make_unique<sound::LiveClicks>(settings_.Trials.Seed);
    live_->SetAmplitude(Amplitude());
    // Spikes per time unit times time units per second gives clicks per second: 0.1 at a speed of
    // 250 is 25.
    live_->SetRate(liveRate_ * settings_.PlaySpeed);
    sound::LiveClicks* live = live_.get();
    if (!output_->Start([live](std::span<std::int16_t> out) {
            live->Render(out);
            return true;
        })) {
        status_->setText(output_->Problem());
        // With no live clicks held, the next tab change to Stimulus tries again.
        live_.reset();
    }
}

void SpikesSound::Close()
{
    StopPlaying();
    live_.reset();
    output_->Stop();
}

void SpikesSound::LiveRate(double spikesPerTimeUnit)
{
    // Kept even while nothing sounds, so live clicks started later begin at the latest rate.
    liveRate_ = spikesPerTimeUnit;
    if (!live_)
        return;
    live_->SetRate(spikesPerTimeUnit * settings_.PlaySpeed);
    output_->Changed();
}

double SpikesSound::LiveClicksPerSecond() const { return live_ ? live_->Rate() : 0.0; }

void SpikesSound::PlayTrialsClick()
{
    if (playing_) {
        StopPlaying();
        return;
    }
    const spikes::SpikeTrains* trains = trains_();
    if (!SoundOn() || !trains)
        return;
    live_.reset();
    playedTrains_ = trains;
    // Speed and trial length are fixed for the whole run, so the clicks, the total length and the
    // cursor agree even if the speed is edited meanwhile. 20 trials of 500 time units at 250 per
    // second last 40 s.
    playSpeed_ = settings_.PlaySpeed;
    trialDuration_ = trains->Duration;
    playSeconds_ = sound::PlaybackSeconds(*trains, playSpeed_);
    playDuration_ = trains->TrialCount() * trains->Duration / playSpeed_;
    played_ = 0;
    const double amplitude = Amplitude();
    // The sample count carries over between calls and gives each buffer its start time in seconds,
    // so it moves on only after the clicks are added. The result turns false once the count
    // reaches the full length.
    if (!output_->Start([this, amplitude](std::span<std::int16_t> out) {
            std::fill(out.begin(), out.end(), std::int16_t{0});
            sound::AddClicks(playSeconds_, static_cast<double>(played_) / sound::SampleRate, amplitude, out);
            played_ += static_cast<std::int64_t>(out.size());
            return static_cast<double>(played_) / sound::SampleRate < playDuration_;
        })) {
        status_->setText(output_->Problem());
        return;
    }
    playing_ = true;
    play_->setText(tr("Stop"));
    status_->setText(tr("Playing %1 trials at %2 time units per second: %3 s.")
                         .arg(trains->TrialCount())
                         .arg(QString::fromStdString(FloatToText(playSpeed_)))
                         .arg(QString::fromStdString(FloatToText(LabelRound(playDuration_, 2)))));
    cursor_->start();
}

void SpikesSound::StopPlaying()
{
    // Several paths lead here, among them the output's own end, the toggle and a tab change; when
    // nothing plays, the call must not silence live clicks.
    if (!playing_)
        return;
    playing_ = false;
    cursor_->stop();
    output_->Silence();
    play_->setText(tr("Play trials"));
    status_->clear();
    if (spikesShown_)
        shown_.Show(ShownPictures::SpikesImage); // without the cursor
}

void SpikesSound::DrawCursor()
{
    if (!playing_ || !playedTrains_ || trains_() != playedTrains_)
        return StopPlaying();
    if (!spikesShown_)
        return;
    // Taken from the output and not from the samples rendered, which can run ahead of what is
    // heard.
    const double heard = static_cast<double>(output_->PlayedMicroseconds()) / 1e6 * playSpeed_;
    // After 3 s at speed 250, 750 time units have been heard: with trials of 500 that is trial 1,
    // counted from 0, at 250. The limit keeps the very end in the last row instead of one past it.
    const int trial = std::min(playedTrains_->TrialCount() - 1, static_cast<int>(heard / trialDuration_));
    const double t = heard - trial * trialDuration_;
    const pictures::RasterGeometry g = pictures::StoredRasterGeometry(*playedTrains_);
    // Shown afresh at each tick, so the previous cursor is gone before the new one is drawn.
    shown_.Show(ShownPictures::SpikesImage);
    if (view_.Canvas().isNull())
        return;
    QPainter p(&view_.Canvas());
    // Blue stays apart from the grey ticks and the phase colours in both palettes.
    const QColor cursor(0, 0, 255);
    p.setPen(QPen(cursor, 2));
    const int x = g.X(t);
    p.drawLine(x, g.Area.top(), x, g.Area.bottom());
    // Marks the row being played, left of the raster; at least one pixel high, so it stays visible
    // when rows are thinner than that.
    p.fillRect(QRect(g.Area.left() - 6, g.RowTop(trial), 5, std::max(1, g.RowBottom(trial) - g.RowTop(trial))),
               cursor);
    p.end();
    view_.Changed();
}

} // namespace virelon
