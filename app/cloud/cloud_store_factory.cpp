/*
 * Chooses the backend. It uses Firestore, with a cache file in the data folder, when the settings
 * file exists and names a project, and otherwise the embedded store's file there. A malformed
 * settings file throws instead.
 */
#include "cloud/cloud_store_factory.h"

#include "cloud/cloud_options.h"
#include "cloud/embedded_cloud_store.h"
#include "cloud/firestore_cloud_store.h"

#include <QDir>

std::shared_ptr<CloudStore> createCloudStore()
{
    const QDir data(CloudOptions::dataFolder());
    const auto options = CloudOptions::loadFile(CloudOptions::settingsPath());
    if (options && options->isConfigured())
        return std::make_shared<FirestoreCloudStore>(*options, data.filePath(QStringLiteral("firestore_cache.db")));
    return std::make_shared<EmbeddedCloudStore>(data.filePath(QStringLiteral("cloud_store.db")));
}
