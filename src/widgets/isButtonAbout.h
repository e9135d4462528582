#pragma once

#include <QWidget>

// The About box of isButton: a small top-level window with the control's name, version and
// credits, and a "Close" label; a press darkens the label, a click hides the box.
class isButtonAbout : public QWidget
{
    Q_OBJECT

public:
    explicit isButtonAbout(QWidget *owner);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_pressed = false;
};
