#pragma once
// The desktop's sound system, through Qt Multimedia's audio sink: 16-bit mono at 48 kHz, taken
// from a source function in small pieces (the sink is fed every few milliseconds with what its
// small buffer has room for) so that what the source changes is heard within a few tens of
// milliseconds. The program's only door to a sound library; the rest asks this class.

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

    // Starts pulling from `source`, replacing any sound playing; false with Problem() set when the
    // sound system refuses.
    bool Start(SampleSource source);
    void Stop();
    bool Playing() const;
    QString Problem() const { return problem_; }
    // Microseconds of sound the device has played since Start.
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
    std::vector<std::int16_t> piece_;
    QString problem_;
    QElapsedTimer changedAt_;
    bool changePending_ = false;
    double lastReactionMs_ = -1;
};

} // namespace virelon::sound
