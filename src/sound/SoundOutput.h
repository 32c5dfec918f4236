#pragma once
// The desktop's sound system, through Qt Multimedia's audio sink: 16-bit mono at 48 kHz, taken
// from a source function in small pieces (the sink is fed every few milliseconds with what its
// small buffer has room for) so that what the source changes is heard within a few tens of
// milliseconds. The program's only door to a sound library; the rest asks this class.
//
// The stream stays open between sounds, playing silence: a sound server whose output was idle
// takes up to about two seconds after a stream opens before it asks for more than the first
// buffer (PulseAudio's null sink wakes on its idle latency), and a move in that time would wait
// for it. Opened once when sound is switched on, the stream is flowing when a sound starts.

#include <QElapsedTimer>
#include <QIODevice>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

class QAudioSink;
class QTimer;

namespace virelon::sound {

// Fills the next samples; returns false once the sound has ended (the rest of `out` is silence).
using SampleSource = std::function<bool(std::span<std::int16_t> out)>;

class SoundOutput : public QObject {
    Q_OBJECT
public:
    explicit SoundOutput(QObject* parent = nullptr);
    ~SoundOutput() override;

    // Why no sound can be played (no output device), in a sentence for the user; empty when it can.
    // Asks the sound system, which makes its engine (see SoundEngine.h); Start asks it too.
    static QString Unavailable();

    // Opens the stream, playing silence, unless it is open; false with Problem() set when the
    // sound system refuses.
    bool Open();
    // Starts pulling from `source` (opening the stream if needed), replacing any sound playing.
    bool Start(SampleSource source);
    // The sound playing ends; the stream plays silence.
    void Silence();
    // Closes the stream.
    void Stop();
    bool IsOpen() const { return sink_ != nullptr; }
    bool Playing() const;
    QString Problem() const { return problem_; }
    // Microseconds of the sound started last that the device has played.
    std::int64_t PlayedMicroseconds() const;
    // Milliseconds from a call of `Changed()` to the end of the next piece pulled from the source,
    // which holds the first changed samples handed to the sound server; negative before any.
    void Changed();
    double LastReactionMs() const { return lastReactionMs_; }

signals:
    void Ended();

private:
    void Feed();

    std::unique_ptr<QAudioSink> sink_;
    QIODevice* io_ = nullptr; // the sink's, while it plays
    QTimer* feed_ = nullptr;
    SampleSource source_;
    bool ended_ = false;
    std::int64_t written_ = 0;      // samples written since the stream opened
    std::int64_t sourceStart_ = 0;  // the sample the sound started last begins on
    int sound_ = 0;                 // counts the sounds started, so an old sound's end is not the new one's
    std::vector<std::int16_t> piece_;
    QString problem_;
    QElapsedTimer changedAt_;
    bool changePending_ = false;
    double lastReactionMs_ = -1;
};

} // namespace virelon::sound
