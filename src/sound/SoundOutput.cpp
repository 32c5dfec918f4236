/*
 * A timer on the object's own thread keeps a small audio sink topped up with samples pulled from
 * the current source, or with zeros when there is none. The sink stays open between sounds, so
 * starting or silencing one only swaps the source. Positions are counted in samples written since
 * the sink opened, which lets a sound's played time be derived from the sink's clock.
 */
#include "sound/SoundOutput.h"

#include "sound/ClickSynthesis.h"
#include "sound/SoundEngine.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

#include <algorithm>

namespace virelon::sound {

namespace {
// The sink's buffer: small, so a change is heard soon, and large enough to ride over the GUI
// thread's busy moments without a gap.
constexpr int BufferMs = 40;
// Eight ticks fit into one buffer, so a late tick does not drain it.
constexpr int FeedMs = 5;
} // namespace

SoundOutput::SoundOutput(QObject* parent) : QObject(parent), feed_(new QTimer(this))
{
    feed_->setTimerType(Qt::PreciseTimer);
    feed_->setInterval(FeedMs);
    connect(feed_, &QTimer::timeout, this, [this] { Feed(); });
}

SoundOutput::~SoundOutput() { Stop(); }

QString SoundOutput::Unavailable()
{
    // The query below can itself start the engine, so it is noted first.
    NoteEngineAsked();
    if (QMediaDevices::defaultAudioOutput().isNull())
        return QCoreApplication::translate("SoundOutput",
                                           "No sound: the desktop offers no sound output (no sound server or device).");
    return {};
}

bool SoundOutput::Open()
{
    if (sink_)
        return true;
    problem_ = Unavailable();
    if (!problem_.isEmpty())
        return false;
    QAudioFormat format;
    format.setSampleRate(SampleRate);
    format.setChannelCount(1);
    format.setSampleFormat(QAudioFormat::Int16);
    const QAudioDevice device = QMediaDevices::defaultAudioOutput();
    if (!device.isFormatSupported(format)) {
        problem_ = QCoreApplication::translate("SoundOutput", "No sound: the sound output takes no 16-bit mono at 48 kHz.");
        return false;
    }
    sink_ = std::make_unique<QAudioSink>(device, format);
    // The duration is in microseconds: 40 ms is 1920 samples, or 3840 bytes.
    sink_->setBufferSize(format.bytesForDuration(BufferMs * 1000));
    source_ = {};
    written_ = sourceStart_ = 0;
    io_ = sink_->start();
    if (!io_ || sink_->error() != QAudio::NoError) {
        // The error is read before Stop destroys the sink.
        problem_ = QCoreApplication::translate("SoundOutput", "No sound: the sound server refused to play (error %1).")
                       .arg(static_cast<int>(sink_->error()));
        Stop();
        return false;
    }
    Feed();
    feed_->start();
    return true;
}

bool SoundOutput::Start(SampleSource source)
{
    if (!Open())
        return false;
    source_ = std::move(source);
    ended_ = false;
    // A new number makes an end notice still waiting for the previous sound do nothing.
    ++sound_;
    // The new sound begins behind whatever is already queued.
    sourceStart_ = written_;
    return true;
}

void SoundOutput::Silence()
{
    source_ = {};
    ended_ = false;
    ++sound_;
}

void SoundOutput::Feed()
{
    if (!sink_ || !io_)
        return;
    const qint64 room = sink_->bytesFree() / 2;
    if (room <= 0)
        return;
    // Zeros keep the sink running when the source is absent, has ended or fills only part of the
    // piece.
    piece_.assign(static_cast<std::size_t>(room), 0);
    // A source returning false still has this last piece written.
    if (source_ && !ended_ && !source_(piece_)) {
        ended_ = true;
        // Once what is queued has been heard.
        QTimer::singleShot(BufferMs * 3, this, [this, sound = sound_] {
            if (sound == sound_) // not another sound started since
                emit Ended();
        });
    }
    if (changePending_) {
        lastReactionMs_ = static_cast<double>(changedAt_.nsecsElapsed()) / 1e6;
        changePending_ = false;
    }
    io_->write(reinterpret_cast<const char*>(piece_.data()), room * 2);
    written_ += room;
}

void SoundOutput::Stop()
{
    feed_->stop();
    if (sink_)
        sink_->stop();
    // The device behind io_ belongs to the sink, so the pointer is dropped with it.
    sink_.reset();
    io_ = nullptr;
    source_ = {};
}

bool SoundOutput::Playing() const { return sink_ && source_ && !ended_; }

std::int64_t SoundOutput::PlayedMicroseconds() const
{
    if (!sink_)
        return 0;
    const std::int64_t before = sourceStart_ * 1000000 / SampleRate;
    // Negative while older samples still play: a sound starting at sample 1920 reads 0 until 40 ms
    // have been processed.
    return std::max<std::int64_t>(0, sink_->processedUSecs() - before);
}

void SoundOutput::Changed()
{
    changedAt_.start();
    changePending_ = true;
    lastReactionMs_ = -1; // until the changed samples are handed over
}

} // namespace virelon::sound
