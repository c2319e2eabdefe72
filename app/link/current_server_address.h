#pragma once

#include <QString>

// The current call-server address: the preference "ipAddress" as the clerk entered it, ""
// when missing.
QString currentServerAddress();

// The call server's port text: the preference "port", "" when missing.
QString preferredServerPort();
