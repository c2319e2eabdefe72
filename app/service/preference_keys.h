#pragma once

#include <QString>

// Every key of the preference store.
namespace PreferenceKeys {
// The current call-server address, exactly as entered in the profile form.
inline const QString ipAddress = QStringLiteral("ipAddress");
// The call server's port text (read, never written).
inline const QString port = QStringLiteral("port");
// The profile as JSON text {"pName","s1Ip","s1Port"}.
inline const QString profile = QStringLiteral("profile");
inline const QString isChecked = QStringLiteral("isChecked");
// List of texts (read, never written).
inline const QString selectedFields = QStringLiteral("selectedFields");
inline const QString isFirstLaunch = QStringLiteral("isFirstLaunch");
} // namespace PreferenceKeys
