/*
 * Registers the organisation, domain, application name and build version with Qt, under which
 * QSettings stores the settings.
 */
#include "common/applicationidentity.h"

#include <QCoreApplication>

void setApplicationIdentity()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Zephrotec"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("zephrotec.com"));
    QCoreApplication::setApplicationName(QStringLiteral("Kxdesigner"));
    QCoreApplication::setApplicationVersion(QStringLiteral(KX_VERSION));
}
