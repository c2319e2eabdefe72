#pragma once

#include "cloud/cloud_store.h"

#include <memory>

// The store the desk runs with: Cloud Firestore when the settings file names a cloud project,
// else the embedded store in the data folder. The host registers the result under
// kCloudStorePlugin.
std::shared_ptr<CloudStore> createCloudStore();
