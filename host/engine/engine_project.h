#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the engine needs to start the application: the data folder beside the executable with
// the assets and the application module, and the command-line arguments after the program name.
struct EngineProject {
    QString dataPath;
    QString assetsPath;
    QString modulePath;
    QList<QByteArray> entryArguments; // UTF-8

    // The project for the data folder `dataPath` ("<dir of the executable>/data" in production).
    static EngineProject forDataFolder(const QString &dataPath);
    // The data folder beside the running executable, never the working directory.
    static QString dataFolderBesideExecutable();
};

// The arguments after the program name, as UTF-8.
QList<QByteArray> gatherArguments(const QStringList &arguments);
// The process's own arguments after the program name, as given; one that is not valid UTF-8
// reaches the module as the empty text.
QList<QByteArray> gatherArguments(int argc, const char *const *argv);
