#pragma once

#include "widgets/MessageBox.h"

#include <QList>
#include <QString>

// Answers every message box while it lives and keeps what each one said.
class MessageRecorder
{
public:
    struct Message
    {
        QString text, title;
    };

    MessageRecorder()
    {
        MessageBox::setTestHook([this](const QString &text, const QString &title) {
            messages.append({text, title});
        });
    }
    ~MessageRecorder() { MessageBox::setTestHook(nullptr); }
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    QList<Message> messages;
};
