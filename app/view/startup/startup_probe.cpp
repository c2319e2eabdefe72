/*
 * When the probe's environment variable is set, prints a line when the splash draws its first
 * frame. Once the home screen is on top of the navigator, it prints the resident memory and quits.
 */
#include "view/startup/startup_probe.h"

#include "view/home/home_screen.h"
#include "view/navigation/navigator.h"
#include "view/splash/splash_screen.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <cstdio>

namespace StartupProbe {
namespace {

// Reads the VmRSS line of /proc/self/status, for example "VmRSS:   12345 kB". It skips the
// six-character label, trims, and keeps the first word, 12345. The result is -1 when the file
// cannot be opened or has no such line.
long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

} // namespace

bool enabled()
{
    return qEnvironmentVariableIsSet("CORVANE_STARTUP_PROBE");
}

void arm(Navigator *root)
{
    if (!enabled())
        return;
    SplashScreen::setFirstFrameObserver([] {
        std::printf("STARTUP-PROBE first-frame\n");
        std::fflush(stdout);
    });
    // Every stack change is checked, and only one that leaves a HomeScreen on top goes on.
    QObject::connect(root, &Navigator::stackChanged, root, [root] {
        if (!qobject_cast<HomeScreen *>(root->top()))
            return;
        // Once the home screen has been drawn.
        QTimer::singleShot(300, [] {
            std::printf("STARTUP-PROBE home-rss-kb %ld\n", residentKb());
            std::fflush(stdout);
            // Exits with code 0 so a benchmark run ends cleanly.
            QCoreApplication::exit(0);
        });
    });
}

} // namespace StartupProbe
