#include "view/profile/profile_detail_cell.h"

#include "app_localiazation/app_translation.h"
#include "constant/gaps.h"

#include <QVBoxLayout>

ProfileDetailCell::ProfileDetailCell(ProfileKey key, const QString &labelKey, QWidget *parent) : QWidget(parent), m_key(key)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new CustomRichAppText(trKey(labelKey), 14, 500, true));
    addGap(layout, gapH3);
    m_field = new CustomTextFormField(QString(), [key](const QString &text) -> std::optional<QString> {
        if (auto message = _validateInput(key, text))
            return trKey(*message);
        return std::nullopt;
    });
    m_field->setObjectName(profileKeyText(key));
    layout->addWidget(m_field);
}

void ProfileDetailCell::_setDefaultValues()
{
    if (!m_field->text().isEmpty())
        return;
    if (m_key == ProfileKey::s1Port)
        m_field->setText(QStringLiteral("5010"));
    else if (m_key == ProfileKey::profileName)
        m_field->setText(trKey(QStringLiteral("Default Profile")));
}

const QRegularExpression &ProfileDetailCell::_regExpIp()
{
    // The host-name alternative is anchored at the end as well, so a host name followed by a
    // blank or other characters is refused like a malformed IPv4 address is. "\z" is the very
    // end of the text ("$" would also accept a final line break).
    static const QRegularExpression pattern(QStringLiteral(
        "^(http:\\/\\/www\\.|https:\\/\\/www\\.|http:\\/\\/|https:\\/\\/)?[a-z0-9]+([\\-\\.]{1}[a-z0-9]+)*\\.[a-z]{2,5}(:[0-9]{1,5})?(\\/.*)?\\z"
        "|^((http:\\/\\/www\\.|https:\\/\\/www\\.|http:\\/\\/|https:\\/\\/)?([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\\.){3}"
        "([0-9]|[1-9][0-9]|1[0-9]{2}|2[0-4][0-9]|25[0-5])\\z"));
    return pattern;
}

QString ProfileDetailCell::entered(ProfileKey key, const QString &text)
{
    return key == ProfileKey::profileName ? text : text.trimmed();
}

std::optional<QString> ProfileDetailCell::_validateInput(ProfileKey key, const QString &typed)
{
    const QString text = entered(key, typed);
    switch (key) {
    case ProfileKey::profileName:
        if (text.isEmpty())
            return QStringLiteral("Please Enter Profile Name");
        return std::nullopt;
    case ProfileKey::ipDomain:
        if (text.isEmpty())
            return QStringLiteral("Please Enter IP Address");
        if (!_regExpIp().match(text).hasMatch())
            return QStringLiteral("Invalid IP");
        return std::nullopt;
    case ProfileKey::s1Port: {
        // An empty port is refused too: a profile without a port can never connect.
        static const QRegularExpression digits(QStringLiteral("^[0-9]+$"));
        bool ok = false;
        const int port = text.toInt(&ok);
        if (!digits.match(text).hasMatch() || !ok || port < 1 || port > 65535)
            return QStringLiteral("Valid Port");
        return std::nullopt;
    }
    }
    return std::nullopt;
}
