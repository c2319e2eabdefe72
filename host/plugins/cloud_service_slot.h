#pragma once

#include <QString>

// The cloud app registry, authentication and storage plug-ins. The module's own cloud client
// reads the project's options and signs in by itself, and nothing uses storage, so these hold
// their names in the registration order and carry nothing else.
struct CloudServiceSlot {
    static constexpr const char *appRegistryName = "cloud_app";
    static constexpr const char *authenticationName = "cloud_auth";
    static constexpr const char *storageName = "cloud_storage";
    QString service;
};
