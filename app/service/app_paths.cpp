#include "service/app_paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace AppPaths {

QString userDataFolder()
{
    const QString overridden = qEnvironmentVariable("CORVANE_DATA_DIR");
    if (!overridden.isEmpty())
        return QDir(overridden).absolutePath();
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return base;
}

QString companyName()
{
    const QString name = QCoreApplication::organizationName();
    return name.isEmpty() ? QStringLiteral("Corvane") : name;
}

QString productName()
{
    // The executable's product name; the application name is not used because every test
    // runner names it after its own binary.
    return QStringLiteral("corvanedesk");
}

QString appDataFolder()
{
    return userDataFolder() + QLatin1Char('/') + companyName() + QLatin1Char('/') + productName();
}

} // namespace AppPaths
