#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

#include <optional>

namespace QtTranslations {

namespace {

// Where the build puts the program's compiled translations (src/app/CMakeLists.txt).
const QString kCatalogueFolder = QStringLiteral(":/i18n");
const QString kCatalogueName = QStringLiteral("tolvane");

QLocale sourceLanguage()
{
    return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
}

// "en_US.UTF-8@euro" -> "en"; C and POSIX name no language.
QString languageOf(const QString &localeName)
{
    QString name = localeName.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    name = name.section(QLatin1Char('_'), 0, 0).section(QLatin1Char('-'), 0, 0).toLower();
    if (name == QLatin1String("c") || name == QLatin1String("posix"))
        return QString();
    return name;
}

bool installCatalogue(const QLocale &language, const QString &name, const QString &folder)
{
    // The application owns it, so it stays installed as long as there are texts to show.
    auto *translator = new QTranslator(QCoreApplication::instance());
    if (!translator->load(language, name, QStringLiteral("_"), folder)) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

} // namespace

QString chooseLanguage(const QProcessEnvironment &environment, const QStringList &translated)
{
    // A translation's name, the source's empty name, or nothing for a language without either.
    const auto decide = [&translated](const QString &localeName) -> std::optional<QString> {
        const QString language = languageOf(localeName);
        if (translated.contains(language))
            return language;
        if (language.isEmpty() || language == QLatin1String("zh"))
            return QString();
        return std::nullopt;
    };
    const QString override = environment.value(QLatin1String(kOverrideVariable));
    if (!override.isEmpty())
        return decide(override).value_or(QString());

    const QString preferences = environment.value(QStringLiteral("LANGUAGE"));
    if (!preferences.isEmpty()) {
        for (const QString &preference : preferences.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (const std::optional<QString> language = decide(preference))
                return *language;
        }
        return QString();
    }
    for (const char *variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = environment.value(QLatin1String(variable));
        if (!value.isEmpty())
            return decide(value).value_or(QString());
    }
    return QString();
}

QStringList translatedLanguages()
{
    const QString prefix = kCatalogueName + QLatin1Char('_');
    const QString suffix = QStringLiteral(".qm");
    QStringList languages;
    // Filtered by hand: a name filter would load the regular expression engine at start-up.
    for (const QString &file : QDir(kCatalogueFolder).entryList(QDir::Files))
        if (file.startsWith(prefix) && file.endsWith(suffix))
            languages << file.sliced(prefix.size(), file.size() - prefix.size() - suffix.size());
    return languages;
}

QLocale programLanguage()
{
    const QString language =
        chooseLanguage(QProcessEnvironment::systemEnvironment(), translatedLanguages());
    return language.isEmpty() ? sourceLanguage() : QLocale(language);
}

bool install(const QLocale &language)
{
    const bool own = installCatalogue(language, kCatalogueName, kCatalogueFolder);
    // qtbase holds the texts of every widget the program uses.
    const bool qt = installCatalogue(language, QStringLiteral("qtbase"),
                                     QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return own || qt;
}

} // namespace QtTranslations
