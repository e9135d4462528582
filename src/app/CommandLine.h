#pragma once

#include "app/AlarmCommand.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line, read before the application object exists: --help and --version
// are answered at once, without a display, the single-instance lock or the settings store; the
// alarm commands (--add-alarm, --list-alarms, --remove-alarm, --snooze, --dismiss) are run by
// AlarmCommand, also without a display.
// Anything else the program does not know is an error. The options Qt itself reads (-platform,
// -session from a session manager's restart command, ...) are left for Qt.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    enum class Outcome
    {
        Run,    // start the clock
        Answer, // print text() to standard output and end with exitStatus()
        Error,  // print text() to standard error and end with exitStatus()
        Alarms, // run alarmRequest() and end
    };

    // `arguments` as in main's argv, the program's own name first.
    static CommandLine parse(const QStringList &arguments);

    Outcome outcome() const { return m_outcome; }
    const QString &text() const { return m_text; }
    int exitStatus() const { return m_exitStatus; }
    const AlarmRequest &alarmRequest() const { return m_alarmRequest; }

    static QString usage();
    static QString versionText();

private:
    CommandLine(Outcome outcome, const QString &text, int exitStatus)
        : m_outcome(outcome), m_text(text), m_exitStatus(exitStatus)
    {
    }

    static CommandLine alarms(const AlarmRequest &request)
    {
        CommandLine command(Outcome::Alarms, QString(), 0);
        command.m_alarmRequest = request;
        return command;
    }

    Outcome m_outcome;
    AlarmRequest m_alarmRequest;
    QString m_text;
    int m_exitStatus;
};
