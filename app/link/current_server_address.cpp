#include "link/current_server_address.h"

// Interim: bound to the preference store once it is available.
QString currentServerAddress()
{
    return qEnvironmentVariable("CORVANE_INTERIM_IP");
}

QString preferredServerPort()
{
    return qEnvironmentVariable("CORVANE_INTERIM_PORT");
}
