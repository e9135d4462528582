/*
 * Returns the application id and version, as texts the build defines as macros.
 */
#include "core/AppIdentity.h"

namespace AppIdentity {

QString appId()
{
    return QStringLiteral(TOLVANE_APP_ID);
}

QString version()
{
    return QStringLiteral(TOLVANE_VERSION);
}

} // namespace AppIdentity
