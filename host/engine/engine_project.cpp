/*
 * Builds the engine's paths from one data folder and converts command-line arguments to byte
 * arrays for the module. forDataFolder makes all three paths absolute, so a later change of
 * working directory cannot affect them. Both gatherArguments overloads skip index 0, the program
 * name.
 */
#include "engine/engine_project.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringDecoder>

EngineProject EngineProject::forDataFolder(const QString &dataPath)
{
    const QDir data(dataPath);
    EngineProject project;
    project.dataPath = data.absolutePath();
    project.assetsPath = data.absoluteFilePath(QStringLiteral("assets"));
    project.modulePath = data.absoluteFilePath(QStringLiteral("app.so"));
    return project;
}

QString EngineProject::dataFolderBesideExecutable()
{
    return QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("data"));
}

QList<QByteArray> gatherArguments(const QStringList &arguments)
{
    QList<QByteArray> utf8;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        utf8 << arguments.at(i).toUtf8();
    return utf8;
}

QList<QByteArray> gatherArguments(int argc, const char *const *argv)
{
    QList<QByteArray> utf8;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        // A fresh stateless decoder for each argument keeps one argument's error from carrying
        // into the next.
        QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
        [[maybe_unused]] const QString text = decoder.decode(argument);
        // An argument that is not valid UTF-8 becomes an empty array, so the positions of the
        // later arguments do not shift.
        utf8 << (decoder.hasError() ? QByteArray() : argument);
    }
    return utf8;
}
