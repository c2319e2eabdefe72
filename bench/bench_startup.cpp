// Start-up of the desk as a clerk sees it: from starting the corvanedesk process to the first
// frame of the splash (median of 10 starts), and the resident memory once the home screen
// shows. The desk reports both moments itself when CORVANE_STARTUP_PROBE is set; its timers run
// ten times faster so each start takes well under a second after the splash.
//
// Run offscreen (the default) or under Xvfb: xvfb-run -a bin/bench_startup --platform=xcb

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <string>

namespace {

std::string g_platform = "offscreen";

struct Start {
    double firstFrameMs = -1;
    double homeRssKb = -1;
};

Start startOnce()
{
    QTemporaryDir data;
    QProcess desk;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QString::fromStdString(g_platform));
    env.insert(QStringLiteral("CORVANE_STARTUP_PROBE"), QStringLiteral("1"));
    env.insert(QStringLiteral("CORVANE_TIME_SCALE"), QStringLiteral("0.1"));
    env.insert(QStringLiteral("CORVANE_DATA_DIR"), data.path());
    desk.setProcessEnvironment(env);
    desk.setProgram(QCoreApplication::applicationDirPath() + QStringLiteral("/corvanedesk"));
    Start result;
    QElapsedTimer clock;
    clock.start();
    desk.start();
    QByteArray out;
    while (desk.state() != QProcess::NotRunning && clock.elapsed() < 20000) {
        desk.waitForReadyRead(50);
        out += desk.readAllStandardOutput();
        if (result.firstFrameMs < 0 && out.contains("STARTUP-PROBE first-frame"))
            result.firstFrameMs = double(clock.nsecsElapsed()) / 1e6;
        const int at = out.indexOf("STARTUP-PROBE home-rss-kb ");
        if (at >= 0 && out.indexOf('\n', at) > at) {
            result.homeRssKb = out.mid(at + 26, out.indexOf('\n', at) - at - 26).trimmed().toDouble();
            break;
        }
    }
    desk.kill();
    desk.waitForFinished(3000);
    return result;
}

void BM_ProcessStartToSplashFirstFrame(benchmark::State &state)
{
    double rss = 0;
    for (auto _ : state) {
        const Start start = startOnce();
        if (start.firstFrameMs < 0) {
            state.SkipWithError("the desk drew no splash frame");
            break;
        }
        state.SetIterationTime(start.firstFrameMs / 1000.0);
        rss = start.homeRssKb;
    }
    state.counters["home_rss_MB"] = rss / 1024.0;
}
BENCHMARK(BM_ProcessStartToSplashFirstFrame)->UseManualTime()->Iterations(1)->Repetitions(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg.rfind("--platform=", 0) == 0)
            g_platform = arg.substr(11);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
