// A stand-in for the application module: fills the host's view with a label, records what it
// was given, and returns the code from CORVANE_TEST_MODULE_RESULT (0 by default).
//   CORVANE_TEST_MODULE_DRAW         never: put nothing into the view; later: the label after 50 ms
//   CORVANE_TEST_MODULE_FAIL_LATER   a code: report a failed start after the entry returned
#include "app_entry.h"
#include "platform/plugin_registry.h"
#include "test_module/module_probe.h"

#include <QGuiApplication>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

extern "C" Q_DECL_EXPORT int corvane_app_main(QWidget *view, int argc, const char *const *argv)
{
    auto &registry = PluginRegistry::instance();
    const QStringList pluginsAtEntry = registry.names();
    auto probe = registry.get<ModuleProbe>(ModuleProbe::pluginName);
    if (!probe) {
        probe = std::make_shared<ModuleProbe>();
        registry.add<ModuleProbe>(ModuleProbe::pluginName, probe);
    }
    probe->pluginsAtEntry = pluginsAtEntry;
    probe->arguments.clear();
    for (int i = 0; i < argc; ++i)
        probe->arguments << QString::fromUtf8(argv[i]);
    probe->view = view;
    ++probe->entries;

    auto *layout = new QVBoxLayout(view);
    const QByteArray draw = qgetenv("CORVANE_TEST_MODULE_DRAW");
    if (draw == "later")
        QTimer::singleShot(50, view, [view, layout] { layout->addWidget(new QLabel(QStringLiteral("test module"), view)); });
    else if (draw != "never")
        layout->addWidget(new QLabel(QStringLiteral("test module"), view));
    if (const int code = qEnvironmentVariableIntValue("CORVANE_TEST_MODULE_FAIL_LATER"))
        QTimer::singleShot(0, view, [view, code] { view->setProperty(CORVANE_START_FAILED_PROPERTY, code); });

    std::printf("test module started with %d arguments\n", argc);
    for (int i = 0; i < argc; ++i)
        std::printf("test module argument %d hex=%s\n", i, QByteArray(argv[i]).toHex().constData());
    std::printf("test module layout %s\n", QGuiApplication::isRightToLeft() ? "right-to-left" : "left-to-right");
    std::fflush(stdout);
    return qEnvironmentVariableIntValue("CORVANE_TEST_MODULE_RESULT");
}
