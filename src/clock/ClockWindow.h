#pragma once

#include "clock/FacePainter.h"

#include <QImage>
#include <QWidget>

class AppContext;
class QTimer;

// The clock window: a 96 x 96 borderless face with tick marks and three hands, one alpha for
// the whole window. It ticks just after each whole second of the wall clock while the screen can
// be seen, and only just after each whole minute, for the alarm check, while it cannot (a screen
// saver, a locked session); then it paints nothing. Close requests are refused and handed on as
// closeRequested(), so that the program can save and fade out.
class ClockWindow : public QWidget
{
    Q_OBJECT

public:
    explicit ClockWindow(AppContext &app, QWidget *parent = nullptr);

    // Alpha: 0 changes nothing, 1..255 set the window's alpha, any other level leaves it.
    void TM(qint16 level);
    // TM with the clock's full alpha, HowTM.
    void showFullAlpha();
    int alpha() const { return m_alpha; }

    // Face set-up: tick marks and the colours of ticks and hands from the settings.
    void buildFace();
    // The clock tick: tickStarted() (the alarm check) first, then the hands, unless nobody can see
    // them; then Timer1 is armed for the next tick.
    void Timer1_Timer();
    // Whether the screen is hidden from everybody. Hidden, the clock ticks once a minute and
    // paints nothing; shown again, it ticks at once, so the face is right from the first frame.
    void setScreenHidden(bool hidden);
    bool screenHidden() const { return m_screenHidden; }
    // The wall clock was set or the machine woke from sleep: the tick runs at once (the alarms of
    // the minutes skipped come now, not at the next tick) and the next is measured again.
    void wallClockJumped() { Timer1_Timer(); }
    // The picture the face shows; setPicture() redraws the face with another one.
    const QImage &picture() const { return m_picture; }
    void setPicture(const QImage &picture);
    // The background picture from BkPic. A file that does not exist shows Label1; a file that
    // is not a picture changes nothing.
    void loadBackgroundPicture();

    // The window's place in twips.
    QPoint positionTwips() const;

    // The reload after a settings change.
    void RefreshA() { emit reloadRequested(); }

    QWidget *label() const { return m_label; }
    const face::Hands &hands() const { return m_hands; }
    // The face as it shows now, at the window's device pixel ratio, for tests and screenshots.
    QImage renderFace() const;

    // Starts the window manager's move when dragging is allowed.
    void startDrag();

signals:
    // Emitted at the start of every tick, before the hands move.
    void tickStarted(const QDateTime &now);
    void closeRequested();
    void reloadRequested();
    void clicked();
    void doubleClicked();
    void contextMenuRequested(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    // The picture, outline and ticks at the window's present device pixel ratio.
    void drawStaticFace();
    void paintHandsOnto(QPainter &painter) const;
    void armTimer1();

    AppContext &m_app;
    QTimer *m_timer1;
    QWidget *m_label;
    QImage m_picture;
    QImage m_face;
    facepaint::Colors m_colors;
    face::Hands m_hands;
    int m_alpha = 255;
    bool m_screenHidden = false;
    // A press arms the drag; the drag starts only once the pointer moves with the button held,
    // so a click without moving still reaches the click handler.
    bool m_leftPressed = false;
    bool m_dragged = false;
};
