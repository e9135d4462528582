#include "platform/WebPages.h"

#include <QDesktopServices>

// Every target that compiles this file defines both addresses, empty for a build without the
// page, so a target that forgets them fails to build instead of losing its pages quietly.

namespace platform {

namespace {
QString siteRoot(const QString &site)
{
    QString root = site.trimmed();
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root;
}
} // namespace

QUrl homePageUrl(const QString &site)
{
    const QString root = siteRoot(site);
    return root.isEmpty() ? QUrl() : QUrl(root + QLatin1String("/?us"));
}

QUrl answersPageUrl(const QString &site)
{
    const QString root = siteRoot(site);
    return root.isEmpty() ? QUrl() : QUrl(root + QLatin1Char('/'));
}

QUrl homePageUrl()
{
    return homePageUrl(QStringLiteral(TOLVANE_HOME_PAGE));
}

QUrl answersPageUrl()
{
    return answersPageUrl(QStringLiteral(TOLVANE_ANSWERS_PAGE));
}

bool openUrl(const QUrl &url)
{
    return !url.isEmpty() && QDesktopServices::openUrl(url);
}

} // namespace platform

void OpenHomePage()
{
    platform::openUrl(platform::homePageUrl());
}

void OpenAnswersPage()
{
    platform::openUrl(platform::answersPageUrl());
}
