#include "sound/SoundOutput.h"

#include "sound/ClickSynthesis.h"
#include "sound/SoundEngine.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QCoreApplication>
#include <QMediaDevices>
#include <QTimer>

namespace virelon::sound {

namespace {
// The sink's buffer: small, so a change is heard soon, and large enough to ride over the GUI
// thread's busy moments without a gap.
constexpr int BufferMs = 40;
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
    NoteEngineAsked();
    if (QMediaDevices::defaultAudioOutput().isNull())
        return QCoreApplication::translate("SoundOutput",
                                           "No sound: the desktop offers no sound output (no sound server or device).");
    return {};
}

bool SoundOutput::Start(SampleSource source)
{
    Stop();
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
    sink_->setBufferSize(format.bytesForDuration(BufferMs * 1000));
    source_ = std::move(source);
    ended_ = false;
    io_ = sink_->start();
    if (!io_ || sink_->error() != QAudio::NoError) {
        problem_ = QCoreApplication::translate("SoundOutput", "No sound: the sound server refused to play (error %1).")
                       .arg(static_cast<int>(sink_->error()));
        Stop();
        return false;
    }
    Feed();
    feed_->start();
    return true;
}

void SoundOutput::Feed()
{
    if (!sink_ || !io_)
        return;
    const qint64 room = sink_->bytesFree() / 2;
    if (room <= 0)
        return;
    piece_.assign(static_cast<std::size_t>(room), 0);
    if (!ended_ && !source_(piece_)) {
        ended_ = true;
        // Once what is queued has been heard.
        QTimer::singleShot(BufferMs * 3, this, [this] { emit Ended(); });
    }
    if (changePending_) {
        lastReactionMs_ = static_cast<double>(changedAt_.nsecsElapsed()) / 1e6;
        changePending_ = false;
    }
    io_->write(reinterpret_cast<const char*>(piece_.data()), room * 2);
}

void SoundOutput::Stop()
{
    feed_->stop();
    if (sink_)
        sink_->stop();
    sink_.reset();
    io_ = nullptr;
    source_ = {};
}

bool SoundOutput::Playing() const { return sink_ && !ended_; }

std::int64_t SoundOutput::PlayedMicroseconds() const { return sink_ ? sink_->processedUSecs() : 0; }

void SoundOutput::Changed()
{
    changedAt_.start();
    changePending_ = true;
}

} // namespace virelon::sound
