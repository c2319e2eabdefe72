/*
 * Reads the call server's address and port text from the preference store; a missing preference
 * gives an empty string.
 */
#include "link/current_server_address.h"

#include "service/preference_keys.h"
#include "service/preference_store.h"

QString currentServerAddress()
{
    return PreferenceStore::instance().getString(PreferenceKeys::ipAddress).value_or(QString());
}

QString preferredServerPort()
{
    return PreferenceStore::instance().getString(PreferenceKeys::port).value_or(QString());
}
