#include "platform/WebPages.h"

#include <QDesktopServices>

#ifndef TOLVANE_HOME_PAGE
#define TOLVANE_HOME_PAGE ""
#endif
#ifndef TOLVANE_ANSWERS_PAGE
#define TOLVANE_ANSWERS_PAGE ""
#endif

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

namespace {
void openPage(const QUrl &url)
{
    platform::openUrl(url);
}
} // namespace

void OpenHomePage()
{
    openPage(platform::homePageUrl());
}

void OpenAnswersPage()
{
    openPage(platform::answersPageUrl());
}
