#pragma once

#include <QPointer>
#include <QStringList>
#include <QWidget>

// What the test module saw when the host called its entry; registered in the PluginRegistry
// under "test_module_probe" so in-process tests can read it.
struct ModuleProbe {
    static constexpr const char *pluginName = "test_module_probe";
    QStringList arguments;
    QStringList pluginsAtEntry;
    QPointer<QWidget> view;
    int entries = 0;
};
