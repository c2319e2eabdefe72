#pragma once

#include "cloud/cloud_store.h"
#include "cloud/embedded_cloud_store.h"
#include "platform/plugin_registry.h"

#include <QDir>
#include <QTemporaryDir>

#include <memory>

// Registers an embedded cloud store in a scratch folder for as long as it lives, for suites
// whose controllers write settings to the cloud store as a side effect.
class EmbeddedCloudRegistration {
public:
    EmbeddedCloudRegistration()
        : m_store(std::make_shared<EmbeddedCloudStore>(QDir(m_folder.path()).filePath(QStringLiteral("cloud.db"))))
    {
        PluginRegistry::instance().add<CloudStore>(kCloudStorePlugin, m_store);
    }
    ~EmbeddedCloudRegistration() { PluginRegistry::instance().remove(kCloudStorePlugin); }
    CloudStore &store() { return *m_store; }

private:
    QTemporaryDir m_folder;
    std::shared_ptr<CloudStore> m_store;
};
