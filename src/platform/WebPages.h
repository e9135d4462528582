#pragma once

#include <QString>
#include <QUrl>

// The maker's two web pages. Their addresses are fixed when the program is built
// (TOLVANE_HOME_PAGE, TOLVANE_ANSWERS_PAGE); a build without one has no such page.
namespace platform {

// The home page: the site's address followed by "/?us"; empty when `site` is.
QUrl homePageUrl(const QString &site);
// The question-and-answer site's root page; empty when `site` is.
QUrl answersPageUrl(const QString &site);

// The pages of this build.
QUrl homePageUrl();
QUrl answersPageUrl();

// Opens `url` with the desktop's handler; false when it is empty or nothing opens it.
bool openUrl(const QUrl &url);

} // namespace platform

// Open the page in the desktop's browser. Without an address, or when nothing opens it, nothing
// happens.
void OpenHomePage();
void OpenAnswersPage();
