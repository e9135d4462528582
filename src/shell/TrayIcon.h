#pragma once

#include <QObject>

class QPoint;
class QSystemTrayIcon;

// The program's icon in the notification area, with the tip "Korvel电脑闹钟". It reports the
// right button released over it and nothing else: left clicks and moves do nothing.
//
// When the notification area starts after the program, or starts again, Qt docks the icon by
// itself once the area's selection appears.
class TrayIcon : public QObject
{
    Q_OBJECT

public:
    explicit TrayIcon(QObject *parent = nullptr);
    ~TrayIcon() override;

    void add();
    void remove();
    bool isAdded() const;

    QSystemTrayIcon *icon() const { return m_icon; }

signals:
    void rightButtonReleased(const QPoint &globalPos);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSystemTrayIcon *m_icon;
};
