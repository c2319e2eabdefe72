#include "host_entry.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("corvanedesk"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    QApplication::setOrganizationName(QStringLiteral(CORVANE_COMPANY_NAME));
    EngineProject project = EngineProject::forDataFolder(EngineProject::dataFolderBesideExecutable());
    project.entryArguments = gatherArguments(QApplication::arguments());
    return runHost(project);
}
