// A stand-in for the application module: fills the host's view with a label, records what it
// was given, and returns the code from CORVANE_TEST_MODULE_RESULT (0 by default).
#include "app_entry.h"
#include "platform/plugin_registry.h"
#include "test_module/module_probe.h"

#include <QLabel>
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
    layout->addWidget(new QLabel(QStringLiteral("test module"), view));
    std::printf("test module started with %d arguments\n", argc);
    std::fflush(stdout);
    return qEnvironmentVariableIntValue("CORVANE_TEST_MODULE_RESULT");
}
