#include "support/link_fixture.h"

void LinkFixture::setCurrentAddress(const QString &address)
{
    if (address.isEmpty())
        qunsetenv("CORVANE_INTERIM_IP");
    else
        qputenv("CORVANE_INTERIM_IP", address.toUtf8());
}
