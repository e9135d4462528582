#pragma once

#include "widgets/FramedWindow.h"

class QLabel;

// The About window: the program's picture, its notices, the link to the home page and OK. A
// hidden trigger shows the frame's credit box: more than nine clicks on the picture once the
// word "wobtrisk" has been typed in the window. It deletes itself when closed, which also
// forgets the clicks and keys.
class AboutWindow : public FramedWindow
{
    Q_OBJECT

public:
    // `homePage` is the address the link names; without one the link is shown disabled.
    explicit AboutWindow(const QString &homePage, QWidget *parent = nullptr);

    static QString authorNotice();
    static QString rightsNotice();

    // Typed characters since the trigger last fired, and clicks on the picture.
    const QString &keyBuffer() const { return m_keyBuffer; }
    qint16 clickCount() const { return m_clickCount; }

    void Image1_Click();
    void Label2_Click();
    void isButton1_Click();

signals:
    // The link asks for the home page to open.
    void homePageRequested();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void Form_KeyPress(const QString &typed);

    QLabel *m_label1;
    QLabel *m_label3;
    QLabel *m_label2;
    QString m_keyBuffer;
    qint16 m_clickCount = 0;
};
