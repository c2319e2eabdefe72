#include "desk_application.h"
#include "host_entry.h"
#include "process_setup.h"

#include <memory>

extern "C" Q_DECL_EXPORT int corvane_host_main(int argc, char *argv[])
{
    ignoreBrokenPipes();
    const QList<QByteArray> arguments = gatherArguments(argc, argv);
    // Every argument is the module's: Qt takes no options (-style, -reverse, ...) from the
    // clerk's command line, as no engine does on Windows.
    int qtArgc = argc > 0 ? 1 : 0;
    std::unique_ptr<DeskApplication> app;
    {
        const FatalMessageExits noDisplay;
        app = std::make_unique<DeskApplication>(qtArgc, argv);
    }
    QApplication::setApplicationName(QStringLiteral("corvanedesk"));
    QApplication::setApplicationVersion(QStringLiteral(CORVANE_VERSION));
    QApplication::setOrganizationName(QStringLiteral(CORVANE_COMPANY_NAME));
    EngineProject project = EngineProject::forDataFolder(EngineProject::dataFolderBesideExecutable());
    project.entryArguments = arguments;
    return runHost(project);
}
