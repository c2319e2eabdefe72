#pragma once

#include <QString>

// The fields of the profile form; the form tells them apart by these indexes.
enum class ProfileKey { s1Port = 0, ipDomain = 1, profileName = 2 };

// "ProfileKey." followed by the member's name.
inline QString profileKeyText(ProfileKey key)
{
    switch (key) {
    case ProfileKey::s1Port:
        return QStringLiteral("ProfileKey.s1Port");
    case ProfileKey::ipDomain:
        return QStringLiteral("ProfileKey.ipDomain");
    case ProfileKey::profileName:
        return QStringLiteral("ProfileKey.profileName");
    }
    return {};
}
