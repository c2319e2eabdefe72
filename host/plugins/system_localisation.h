#pragma once

#include <QLocale>
#include <QStringList>

// The localisation plug-in: the system's preferred languages, most preferred first.
class SystemLocalisation {
public:
    static constexpr const char *pluginName = "localisation";
    QStringList preferredLanguages() const { return QLocale::system().uiLanguages(); }
};
