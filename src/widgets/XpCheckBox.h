#pragma once

#include "widgets/ColorOps.h"

#include <QPixmap>
#include <QWidget>

class PropertyBag;
class QLabel;
class QTimer;

// The program's check box: a 13 x 13 box drawn from picture cells, with a caption beside it.
// Values 0 unchecked, 1 checked, 2 grayed; fourteen looks (CheckBoxLook). A click on the box,
// the caption or the surface, or the space key, toggles it (grayed becomes unchecked). Setting
// Value from code raises no Click.
//
//     auto *box = new XpCheckBox(face);
//     box->setFont(Fonts::songtiFont());
//     box->setCaption(QStringLiteral("到时播放声音"));
//     box->setValue(settings.playSound ? 1 : 0);
//     ... later: settings.playSound = box->Value() == 1;
class XpCheckBox : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int CheckBoxLook READ CheckBoxLook WRITE setCheckBoxLook)
    Q_PROPERTY(int Value READ Value WRITE setValue)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 ForeColor READ ForeColor WRITE setForeColor)

public:
    // Cell states: cell index = 4 x value + state.
    enum CellState
    {
        NormalCell = 0,
        HoverCell = 1,
        PressedCell = 2,
        DisabledCell = 3
    };

    explicit XpCheckBox(QWidget *parent = nullptr);

    int CheckBoxLook() const { return m_look; }
    int Value() const { return m_value; }
    QString Caption() const;
    OleColor BackColor() const { return m_backColor; }
    OleColor ForeColor() const { return m_foreColor; }

    void setCheckBoxLook(int look);
    void setValue(int value);
    void setCaption(const QString &caption);
    void setBackColor(OleColor c);
    void setForeColor(OleColor c);

    // A click as the mouse or the space key gives it: raises Click, then changes Value.
    void click();

    // The cell shown now (0 ... 11), -1 before any.
    int shownCell() const { return m_cell; }
    bool isPressed() const { return m_pressed; }
    bool isTracking() const;
    QWidget *box() const { return m_box; }
    QLabel *label() const { return m_label; }
    // One tick of pointer tracking with the pointer at `pos` (control pixels).
    void trackPointer(const QPoint &pos);

    void writeProperties(PropertyBag &bag) const;
    void readProperties(const PropertyBag &bag);

signals:
    void Click();
    void KeyDown(int keyCode, int shift);
    void KeyPress(int keyAscii);
    void KeyUp(int keyCode, int shift);
    void MouseOut();
    void MouseDown(int button, int shift, int x, int y);
    void MouseMove(int button, int shift, int x, int y);
    void MouseUp(int button, int shift, int x, int y);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void selectLook(int look);
    void showCell(int index);
    void showNormalCell();
    void showDisabledCell();
    void refreshLook();
    void layoutParts();
    void hover(int button, int shift, const QPoint &pos);
    void press(int button, int shift, const QPoint &pos);
    void release(int button, int shift, const QPoint &pos, bool inside);
    void tick();
    QFont hostFont() const;

    QWidget *m_box;
    QLabel *m_label;
    QTimer *m_timer;
    QPixmap m_strip;
    QPixmap m_cellPixmap;
    int m_cell = -1;
    int m_look = 0;
    int m_value = 0;
    OleColor m_backColor = ColorOps::systemRef(ColorOps::BtnFace);
    OleColor m_foreColor = 0;
    bool m_pressed = false;
    bool m_pressInside = false;
    int m_hoverCell = 1;

    friend class CheckBoxCellWidget;
};
