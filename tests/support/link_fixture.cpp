/*
 * Sets the current address preference, removing the key entirely when the address is empty rather
 * than storing an empty value.
 */
#include "support/link_fixture.h"

#include "service/preference_keys.h"
#include "service/preference_store.h"

void LinkFixture::setCurrentAddress(const QString &address)
{
    if (address.isEmpty())
        PreferenceStore::instance().remove(PreferenceKeys::ipAddress);
    else
        PreferenceStore::instance().setString(PreferenceKeys::ipAddress, address);
}
