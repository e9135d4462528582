#include "app/CommandLine.h"

#include "core/AppIdentity.h"

#include <QCommandLineParser>

namespace {

// The exit status of a command line the program cannot run with, as usual for commands.
constexpr int kUsageError = 2;

// QGuiApplication's and QApplication's own options; they stay in argv for Qt to read.
const char *const kQtValueOptions[] = {
    "platform",        "platformpluginpath", "platformtheme", "plugin",
    "qwindowgeometry", "qwindowicon",        "qwindowtitle",  "session",
    "display",         "geometry",           "title",         "name",
    "style",           "stylesheet",         "qmljsdebugger",
};
const char *const kQtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

} // namespace

QString CommandLine::usage()
{
    return tr("用法：tolvane [选项]\n"
              "桌面指针时钟，带每日闹钟和健康提醒。\n"
              "\n"
              "选项：\n"
              "  -h, --help     显示本帮助并退出\n"
              "  -v, --version  显示版本并退出\n");
}

QString CommandLine::versionText()
{
    return QStringLiteral("tolvane %1\n").arg(AppIdentity::version());
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    for (const char *name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString why =
            unknown.isEmpty() ? parser.errorText() : tr("未知选项“%1”").arg(unknown.constFirst());
        return {Outcome::Error, tr("tolvane：%1\n").arg(why) + usage(), kUsageError};
    }
    if (!parser.positionalArguments().isEmpty())
        return {Outcome::Error,
                tr("tolvane：多余的参数“%1”\n").arg(parser.positionalArguments().constFirst()) +
                    usage(),
                kUsageError};
    if (parser.isSet(help))
        return {Outcome::Answer, usage(), 0};
    if (parser.isSet(version))
        return {Outcome::Answer, versionText(), 0};
    return {Outcome::Run, QString(), 0};
}
