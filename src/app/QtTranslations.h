#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QStringList>

// The language the program speaks, and the catalogues that make it speak it: the program's own
// translation (built into the program from translations/*.ts) and Qt's (the standard buttons,
// message boxes, the colour and file choosers), so that a dialog never mixes two languages.
// The program's texts are written in Simplified Chinese; that stays the language of every desktop
// whose language has no translation.
namespace QtTranslations {

// The variable that overrides the desktop's language ("en", "zh_CN").
inline constexpr char kOverrideVariable[] = "TOLVANE_LANGUAGE";

// The language to use in `environment`, as the name of a translation in `translated` ("en"), or
// an empty string for the Chinese the texts are written in. TOLVANE_LANGUAGE decides when set,
// else the first that is set of LANGUAGE (a colon-separated list of preferences, as gettext reads
// it), LC_ALL, LC_MESSAGES and LANG. A locale name counts by its language ("en_GB.UTF-8" is "en");
// Chinese, C and POSIX stop at the source texts, and so does a name without a translation, except
// within LANGUAGE's list, where the next preference is tried.
QString chooseLanguage(const QProcessEnvironment &environment, const QStringList &translated);

// The languages the program has a translation of ("en").
QStringList translatedLanguages();

// The language of the program's texts on this desktop.
QLocale programLanguage();

// Installs, for the rest of the run, the program's translation into `language` when there is one,
// and Qt's catalogue for it from Qt's translations folder. Returns false when neither is found
// (Qt's texts then stay in English, the program's in Chinese).
bool install(const QLocale &language);

} // namespace QtTranslations
