#include "app/AlarmCommand.h"
#include "app/Application.h"
#include "app/CommandLine.h"
#include "app/QtTranslations.h"
#include "app/SingleInstance.h"
#include "core/AppContext.h"
#include "core/AppIdentity.h"
#include "core/ProgramFolder.h"
#include "core/SettingsStore.h"
#include "platform/AlarmBus.h"
#include "platform/DesktopLayer.h"
#include "platform/PresenceWatcher.h"
#include "platform/ScreenWatcher.h"
#include "platform/SessionPlatform.h"
#include "platform/SystemTimeSource.h"
#include "platform/WallClockWatcher.h"
#include "platform/WebPages.h"
#include "widgets/Fonts.h"
#include "widgets/MessageBox.h"
#include "widgets/isButton.h"

#include <QApplication>
#include <QTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (CommandLine::parse(arguments).outcome() != CommandLine::Outcome::Run) {
        // Translations need an application object; this one opens no display.
        QCoreApplication texts(argc, argv);
        QtTranslations::install(QtTranslations::programLanguage());
        const CommandLine command = CommandLine::parse(arguments);
        if (command.outcome() == CommandLine::Outcome::Alarms) {
            const AlarmReply reply = AlarmCommand::run(command.alarmRequest());
            std::fputs(reply.output.toLocal8Bit().constData(), stdout);
            if (!reply.error.isEmpty())
                std::fputs(QCoreApplication::translate("CommandLine", "tolvane：%1\n")
                               .arg(reply.error)
                               .toLocal8Bit()
                               .constData(),
                           stderr);
            return reply.status;
        }
        std::fputs(command.text().toLocal8Bit().constData(),
                   command.outcome() == CommandLine::Outcome::Answer ? stdout : stderr);
        return command.exitStatus();
    }
    // Qt reads the platform and its settings when the application object is made.
    platform::chooseSessionPlatform();
    platform::sendPixelsThroughTheConnection();

    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tolvane"));
    QApplication::setApplicationVersion(AppIdentity::version());
    QGuiApplication::setDesktopFileName(AppIdentity::appId());
    // Before the first box: the second copy's message box has Qt's OK button.
    QtTranslations::install(QtTranslations::programLanguage());
    QApplication::setQuitOnLastWindowClosed(false);
    platform::MapRequestNudge mapRequestNudge;
    platform::ModalFocusKeeper modalFocusKeeper;
    installFontSubstitutions();
    isButton::setLinkOpener(platform::openUrl);
    platform::SystemTimeSource systemTime;
    TimeSource::setCurrent(&systemTime);

    SingleInstance instance;
    switch (instance.acquire()) {
    case SingleInstance::Outcome::Acquired:
        break;
    case SingleInstance::Outcome::AnotherCopyRuns:
        // Nothing is read or written: the running copy stays as it is.
        MessageBox::information(nullptr, QCoreApplication::translate("main", "程序已经在运行了"),
                                QCoreApplication::translate("main", "提示"));
        return 0;
    case SingleInstance::Outcome::LockUnavailable:
        // A second copy may then run beside this one, but a clock that never starts is worse;
        // the person is not troubled with it.
        std::fprintf(stderr, "tolvane: %s; starting without the check for another copy\n",
                     instance.problem().toLocal8Bit().constData());
        break;
    }

    SettingsStore store(SettingsStore::defaultPath(QString::fromLatin1(kApplicationName)));
    AppContext context(store, programFolder());
    Application app(context);
    QObject::connect(&app, &Application::finished, &qapp, [] { QCoreApplication::exit(0); });
    platform::ScreenWatcher screen;
    platform::PresenceWatcher presence;
    app.watchScreen(screen, presence);
    platform::WallClockWatcher wallClock;
    QObject::connect(&wallClock, &platform::WallClockWatcher::jumped, &app,
                     &Application::wallClockJumped);
    app.load();
    // The alarm commands of the command line reach this clock over the session bus.
    platform::AlarmBusService alarmBus([&app](const QString &method, const QStringList &arguments) {
        const std::optional<AlarmRequest> request = AlarmCommand::fromBusCall(method, arguments);
        const AlarmReply reply = request ? app.answerAlarmRequest(*request)
                                         : AlarmReply{2, QString(), QStringLiteral("no such call")};
        return platform::AlarmBusAnswer{reply.status, reply.output, reply.error};
    });
    if (!alarmBus.start())
        std::fprintf(stderr, "tolvane: the alarm commands cannot reach this clock: no session "
                             "bus, or its name is taken\n");
    // Once the clock shows: its first frame need not wait for the round trips to the buses.
    QTimer::singleShot(0, &screen, &platform::ScreenWatcher::start);
    QTimer::singleShot(0, &presence, &platform::PresenceWatcher::start);
    app.prepareWhileIdle();
    return qapp.exec();
}
