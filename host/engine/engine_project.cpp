#include "engine/engine_project.h"

#include <QCoreApplication>
#include <QDir>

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
