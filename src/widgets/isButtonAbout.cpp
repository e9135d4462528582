/*
 * Draws a fixed-size, always-on-top About window entirely by hand in paintEvent: a title, the
 * version from isButton::Version(), two credit lines and a "Close" label whose gradient is flipped
 * while the mouse is held. A press anywhere in the window sets m_pressed and repaints. A release
 * clears it, repaints, and hides the window only if the release point is still inside it, so
 * pressing, dragging out and releasing leaves the window open.
 */
#include "widgets/isButtonAbout.h"

#include "widgets/ColorOps.h"
#include "widgets/isButton.h"

#include <QMouseEvent>
#include <QPainter>

using namespace ColorOps;

isButtonAbout::isButtonAbout(QWidget *owner) : QWidget(owner, Qt::Window | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(QStringLiteral("About isButton ") + isButton::Version());
    setFixedSize(380, 170);
}

void isButtonAbout::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QPalette &pal = palette();
    const OleColor face = systemColor(BtnFace, pal);
    p.fillRect(rect(), toQColor(face));
    p.setPen(toQColor(systemColor(BtnText, pal)));

    QFont f = font();
    f.setPointSize(18);
    p.setFont(f);
    // drawText takes a baseline point, so adding the ascent makes 10 the top of the glyphs rather
    // than their baseline.
    p.drawText(QPoint(20, 10 + QFontMetrics(f).ascent()), QStringLiteral("isButton"));
    f.setPointSize(10);
    p.setFont(f);
    p.drawText(QPoint(160, 70 + QFontMetrics(f).ascent()),
               QStringLiteral("Version ") + isButton::Version());
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QPoint(20, 110 + QFontMetrics(bold).ascent()),
               QStringLiteral("Drawn and written for Tolvane"));
    p.setFont(font());
    p.drawText(QPoint(20, 140 + QFontMetrics(font()).ascent()),
               QStringLiteral("Part of the Tolvane desktop clock"));

    // The "Close" label over a 27-row gradient, reversed while pressed.
    const QRect label(290, 80, 70, 26);
    // The two ends of the label gradient are the face shifted by +15 and -15; swapping them while
    // pressed runs the same gradient the other way.
    OleColor top = shiftColor(face, 15), bottom = shiftColor(face, -15);
    if (m_pressed)
        std::swap(top, bottom);
    // Step i of 26 gives row 0 exactly `top` and row 26 exactly `bottom`, so the 27 rows cover y =
    // 80 to 106.
    for (int i = 0; i < 27; ++i)
        p.fillRect(label.left(), label.top() + i, label.width(), 1,
                   toQColor(gradientStep(top, bottom, i, 26)));
    p.setPen(toQColor(systemColor(BtnShadow, pal)));
    // Narrowing by one makes the aliased 1-pixel outline cover x 290..359 and y 80..106, the same
    // span as the gradient rows.
    p.drawRect(label.adjusted(0, 0, -1, 0));
    // The four corner pixels, at the gradient's first and last rows, are painted back in face
    // colour so the label's corners look rounded.
    for (const QPoint &c :
         {label.topLeft(), QPoint(label.right(), label.top()),
          QPoint(label.left(), label.top() + 26), QPoint(label.right(), label.top() + 26)})
        p.fillRect(c.x(), c.y(), 1, 1, toQColor(face));
    QFont small = font();
    small.setPointSize(8);
    small.setUnderline(true);
    p.setFont(small);
    p.setPen(Qt::blue);
    p.drawText(label, Qt::AlignCenter, QStringLiteral("Close"));
}

void isButtonAbout::mousePressEvent(QMouseEvent *)
{
    m_pressed = true;
    update();
}

void isButtonAbout::mouseReleaseEvent(QMouseEvent *event)
{
    m_pressed = false;
    update();
    // Positions are widget-local, so a release anywhere over the window counts, not only over the
    // label.
    if (rect().contains(event->position().toPoint()))
        hide();
}
