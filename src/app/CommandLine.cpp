/*
 * Turns main's argument list into one of four outcomes: run the clock, answer with usage or
 * version text, stop with a usage error and exit status 2, or hand an AlarmRequest on. parse()
 * registers the program's own options and Qt's, checks that at most one alarm command is given and
 * that --days and --sound come only with --add-alarm, then builds and checks the request. Help and
 * version are answered only when no alarm command was built.
 */
#include "app/CommandLine.h"

#include "core/AppIdentity.h"

#include "alarms/AlarmTimeText.h"
#include "core/Alarm.h"

#include <QCommandLineParser>
#include <QFileInfo>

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
// Qt's options that take no value; like the ones above, they are registered only so that parsing
// accepts them.
const char *const kQtFlagOptions[] = {"reverse", "widgetcount", "sync", "nograb", "dograb"};

} // namespace

// The full help text, passed through tr() so that an installed translation replaces it; it is also
// appended to every error text.
QString CommandLine::usage()
{
    return tr("用法：tolvane [选项]\n"
              "桌面指针时钟，带每日闹钟和健康提醒。\n"
              "\n"
              "选项：\n"
              "  -h, --help     显示本帮助并退出\n"
              "  -v, --version  显示版本并退出\n"
              "\n"
              "闹钟（时钟在运行时交给它，否则直接改设置文件）：\n"
              "  --add-alarm 时:分 [--days 日子] [--sound 文件] 文字\n"
              "                 添加闹钟；日子为 mon-fri、sat,sun 等星期、once（下一次到点）\n"
              "                 或日期 YYYY-MM-DD，默认每天\n"
              "  --list-alarms  列出闹钟，每行一个：时间、日子、on/off、稍后提醒、声音、文字，\n"
              "                 以制表符分隔\n"
              "  --remove-alarm 时:分\n"
              "                 删除这个时间的闹钟\n"
              "  --snooze       正在响的闹钟稍后提醒\n"
              "  --dismiss      关掉正在响的闹钟\n"
              "\n"
              "退出状态：0 完成，1 未能完成，2 参数不对。\n");
}

// The version is printed exactly as returned, trailing newline included.
QString CommandLine::versionText()
{
    return QStringLiteral("tolvane %1\n").arg(AppIdentity::version());
}

CommandLine CommandLine::parse(const QStringList &arguments)
{
    // Built anew on each call, so nothing is left over from an earlier parse.
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb), not bundles of letters.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(version);
    // A value name with an empty description makes the option take a value, e.g. the time in
    // --add-alarm 07:30.
    const QCommandLineOption add(QStringLiteral("add-alarm"), QString(), QStringLiteral("time"));
    const QCommandLineOption days(QStringLiteral("days"), QString(), QStringLiteral("days"));
    const QCommandLineOption sound(QStringLiteral("sound"), QString(), QStringLiteral("file"));
    const QCommandLineOption list(QStringLiteral("list-alarms"));
    const QCommandLineOption remove(QStringLiteral("remove-alarm"), QString(),
                                    QStringLiteral("time"));
    const QCommandLineOption snooze(QStringLiteral("snooze"));
    const QCommandLineOption dismiss(QStringLiteral("dismiss"));
    for (const QCommandLineOption *option :
         {&add, &days, &sound, &list, &remove, &snooze, &dismiss})
        parser.addOption(*option);
    // Their values are never read here; Qt reads them from argv itself.
    for (const char *name : kQtValueOptions)
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), QString(), QStringLiteral("value")));
    for (const char *name : kQtFlagOptions)
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    // parse() rather than process(), so a bad command line comes back as an Error outcome instead
    // of ending the program. An unknown option is named, e.g. --frobnicate, ahead of the parser's
    // generic text.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        const QString why =
            unknown.isEmpty() ? parser.errorText() : tr("未知选项“%1”").arg(unknown.constFirst());
        return {Outcome::Error, tr("tolvane：%1\n").arg(why) + usage(), kUsageError};
    }
    const auto error = [](const QString &why) {
        return CommandLine(Outcome::Error, tr("tolvane：%1\n").arg(why) + usage(), kUsageError);
    };
    // Only the five commands are counted; --days and --sound only modify --add-alarm.
    int actions = 0;
    for (const QCommandLineOption *option : {&add, &list, &remove, &snooze, &dismiss})
        actions += parser.isSet(*option) ? 1 : 0;
    if (actions > 1)
        return error(tr("一次只能给一个闹钟命令"));
    if (!parser.isSet(add) && (parser.isSet(days) || parser.isSet(sound)))
        return error(tr("--days 和 --sound 只跟 --add-alarm 一起用"));
    // When --help or --version comes with a command, the command is not built and the checks below
    // decide instead.
    if (actions == 1 && !parser.isSet(help) && !parser.isSet(version)) {
        AlarmRequest request;
        const QStringList words = parser.positionalArguments();
        if (parser.isSet(add)) {
            if (words.isEmpty())
                return error(tr("--add-alarm 缺少闹钟的文字"));
            request.action = AlarmRequest::Action::Add;
            request.time = parser.value(add);
            // Every positional word becomes the text, e.g. --add-alarm 07:30 take pills gives
            // "take pills".
            request.message = words.join(QLatin1Char(' '));
            request.days = parser.value(days);
            const QString dayText = request.days.trimmed();
            // An empty value or "once" needs no parsing; any other value must parse with
            // AlarmDays::fromText.
            if (!dayText.isEmpty() &&
                dayText.compare(QLatin1String("once"), Qt::CaseInsensitive) != 0 &&
                !AlarmDays::fromText(dayText))
                return error(tr("日子“%1”不对：可以是 mon-fri、sat,sun、once 或一个未来的日期 "
                                "YYYY-MM-DD")
                                 .arg(request.days));
            // The path is made absolute against this process's working directory before it goes
            // into the request.
            if (parser.isSet(sound))
                request.sound = QFileInfo(parser.value(sound)).absoluteFilePath();
        } else if (!words.isEmpty()) {
            return error(tr("多余的参数“%1”").arg(words.constFirst()));
        } else if (parser.isSet(remove)) {
            request.action = AlarmRequest::Action::Remove;
            request.time = parser.value(remove);
        } else {
            request.action = parser.isSet(list)     ? AlarmRequest::Action::List
                             : parser.isSet(snooze) ? AlarmRequest::Action::Snooze
                                                    : AlarmRequest::Action::Dismiss;
        }
        // The time is null for list, snooze and dismiss, so only add and remove have it checked.
        if (!request.time.isNull() && !alarmtime::normalise(request.time))
            return error(tr("时间“%1”不对，应为 时:分，如 07:30").arg(request.time));
        return alarms(request);
    }
    // Reached without an alarm command, or with one that --help or --version overrode.
    if (!parser.positionalArguments().isEmpty())
        return {Outcome::Error,
                tr("tolvane：多余的参数“%1”\n").arg(parser.positionalArguments().constFirst()) +
                    usage(),
                kUsageError};
    if (parser.isSet(help))
        return {Outcome::Answer, usage(), 0};
    if (parser.isSet(version))
        return {Outcome::Answer, versionText(), 0};
    // No option of the program's own, so the clock starts.
    return {Outcome::Run, QString(), 0};
}
