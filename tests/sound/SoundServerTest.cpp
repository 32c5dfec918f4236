// The clicks through a real sound server: played to its default output and recorded from that
// output's monitor with parec, one click per spike, spaced as the spikes are. CI starts a
// PulseAudio daemon with a null sink for it (scripts/sound-server.sh); where no server runs the
// test says so and is skipped.

#include "sound/ClickSynthesis.h"
#include "sound/ClickDetection.h"
#include "sound/SoundOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace virelon::sound {
namespace {

// Why the test cannot reach a server, or empty.
QString NoServer()
{
    QProcess info;
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    if (!info.waitForFinished(5000) || info.exitStatus() != QProcess::NormalExit || info.exitCode() != 0)
        return QStringLiteral("no PulseAudio server answers pactl info (%1)")
            .arg(QString::fromLocal8Bit(info.readAllStandardError()).trimmed());
    const QString unavailable = SoundOutput::Unavailable();
    return unavailable;
}

TEST(SoundServer, TheRecordedClicksMatchTheSpikesInNumberAndSpacing)
{
    if (const QString why = NoServer(); !why.isEmpty())
        GTEST_SKIP() << "skipped: " << why.toStdString();

    // Thirty spikes 40 to 130 ms apart, so that every click rings out before the next.
    std::vector<double> seconds;
    double t = 0.3;
    for (int i = 0; i < 30; ++i) {
        seconds.push_back(t);
        t += 0.040 + 0.003 * ((i * 7) % 31);
    }
    const double end = seconds.back() + 0.3;

    QProcess recorder;
    recorder.start(QStringLiteral("parec"), {QStringLiteral("--device=@DEFAULT_MONITOR@"), QStringLiteral("--raw"),
                                             QStringLiteral("--format=s16le"), QStringLiteral("--rate=48000"),
                                             QStringLiteral("--channels=1"), QStringLiteral("--latency-msec=10")});
    ASSERT_TRUE(recorder.waitForStarted(5000)) << recorder.errorString().toStdString();
    QTest::qWait(400);

    SoundOutput output;
    bool ended = false;
    QObject::connect(&output, &SoundOutput::Ended, [&] { ended = true; });
    std::int64_t position = 0;
    ASSERT_TRUE(output.Start([&](std::span<std::int16_t> out) {
        std::fill(out.begin(), out.end(), std::int16_t{0});
        AddClicks(seconds, static_cast<double>(position) / SampleRate, 0.5, out);
        position += static_cast<std::int64_t>(out.size());
        return static_cast<double>(position) / SampleRate < end;
    })) << output.Problem().toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return ended; }, 20000)) << "the sound did not end";
    QTest::qWait(400);
    recorder.terminate();
    recorder.waitForFinished(5000);
    const QByteArray bytes = recorder.readAllStandardOutput();
    std::vector<std::int16_t> recorded(static_cast<std::size_t>(bytes.size() / 2));
    std::memcpy(recorded.data(), bytes.constData(), recorded.size() * 2);
    ASSERT_GT(recorded.size(), static_cast<std::size_t>(end * SampleRate)) << "parec recorded too little";

    const std::vector<std::int64_t> onsets = test::ClickOnsets(recorded, 3000);
    ASSERT_EQ(onsets.size(), seconds.size()) << "clicks recorded against spikes played";
    // Spaced as the spikes within 2 ms: the server's latency shifts them all alike.
    for (std::size_t i = 1; i < onsets.size(); ++i) {
        const double played = seconds[i] - seconds[0];
        const double heard = static_cast<double>(onsets[i] - onsets[0]) / SampleRate;
        EXPECT_NEAR(heard, played, 0.002) << "click " << i;
    }
}

} // namespace
} // namespace virelon::sound
