/*
 * Builds a check box from three parts: a box child that shows one pixmap cell out of a look's
 * strip, a plain-text label for the caption, and a 10 ms timer that polls the cursor to notice
 * when it leaves. The cell index is 4 × value plus an offset for the state (normal, hover,
 * pressed, disabled), for values 0, 1 and 2. Mouse events on the control and on both children, the
 * children's caught by an event filter, feed the same hover, press and release steps, which swap
 * cells and emit the mouse signals. A left release inside, after a press inside, clicks.
 */
#include "widgets/XpCheckBox.h"

#include "core/Twips.h"
#include "widgets/Accessibility.h"
#include "widgets/CheckBoxCells.h"
#include "widgets/InstanceName.h"
#include "widgets/PropertyBag.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

using namespace ColorOps;

// The box itself: shows the current cell. The keyboard focus goes to the control as a whole, so
// that assistive technology sees one named check box take it, not an unnamed part of one.
class CheckBoxCellWidget : public QWidget
{
public:
    // Fixed to the size of one cell. Mouse tracking lets moves without a held button reach the
    // owner's event filter, which turns them into hover.
    explicit CheckBoxCellWidget(XpCheckBox *owner) : QWidget(owner), m_owner(owner)
    {
        setFixedSize(CheckBoxCells::CellSize, CheckBoxCells::CellSize);
        setFocusPolicy(Qt::NoFocus);
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        // Draws only the owner's current cell pixmap; showCell sets that pixmap and schedules this
        // repaint.
        p.drawPixmap(0, 0, m_owner->m_cellPixmap);
    }

private:
    XpCheckBox *m_owner;
};

namespace {

constexpr int kBoxTwips = 195;
constexpr int kLabelLeftTwips = 240;

// Mouse buttons as a bit code: left 1, right 2, middle 4, so left and right together give 3.
int buttonsCode(Qt::MouseButtons b)
{
    int code = 0;
    if (b & Qt::LeftButton)
        code |= 1;
    if (b & Qt::RightButton)
        code |= 2;
    if (b & Qt::MiddleButton)
        code |= 4;
    return code;
}

// Modifier keys as a bit code: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int shiftCode(Qt::KeyboardModifiers m)
{
    int code = 0;
    if (m & Qt::ShiftModifier)
        code |= 1;
    if (m & Qt::ControlModifier)
        code |= 2;
    if (m & Qt::AltModifier)
        code |= 4;
    return code;
}

// The virtual key code of a key: letters, digits and space are their upper-case character.
int keyCode(int qtKey)
{
    // Qt gives letter keys their upper-case code, so Key_A passes through as 65. Keys outside this
    // range and outside the table below give 0; F1 is one of them.
    if (qtKey >= 0x20 && qtKey < 0x7F)
        return qtKey;
    switch (qtKey) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Tab:
        return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Shift:
        return 16;
    case Qt::Key_Control:
        return 17;
    case Qt::Key_Alt:
        return 18;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Insert:
        return 45;
    case Qt::Key_Delete:
        return 46;
    default:
        return 0;
    }
}

} // namespace

XpCheckBox::XpCheckBox(QWidget *parent)
    : QWidget(parent), m_box(new CheckBoxCellWidget(this)), m_label(new QLabel(this)),
      m_timer(new QTimer(this))
{
    installAccessibleFactory();
    // Only a widget with no name yet gets a generated one, and that name also becomes its first
    // caption below.
    if (objectName().isEmpty())
        setObjectName(instanceName(this, parent, QStringLiteral("XpCheckBox")));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAttribute(Qt::WA_TranslucentBackground);
    m_label->setMouseTracking(true);
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    // The filter routes the children's mouse events into the same press, release and hover steps
    // as the control's own.
    m_box->installEventFilter(this);
    m_label->installEventFilter(this);
    // Started by hover and stopped once tick finds the pointer outside; isTracking reports whether
    // it is running.
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &XpCheckBox::tick);

    // Initialise: look 3 until the properties choose, the normal cell, hover cell 1.
    selectLook(3);
    showNormalCell();
    layoutParts();
    m_hoverCell = 1;

    // A new instance: enabled, button face, look 0, unchecked, named after itself, black text.
    setBackColor(systemRef(BtnFace));
    setCheckBoxLook(0);
    setValue(0);
    setCaption(objectName());
    setForeColor(0);
    resize(120, 17);
}

QString XpCheckBox::Caption() const
{
    return m_label->text();
}

bool XpCheckBox::isTracking() const
{
    return m_timer->isActive();
}

void XpCheckBox::setCheckBoxLook(int look)
{
    m_look = look;
    selectLook(look);
    refreshLook();
}

void XpCheckBox::setValue(int value)
{
    // Any integer is stored. For a value outside 0...2 the shown cell stays, and click leaves the
    // value unchanged.
    m_value = value;
    showNormalCell();
    notifyAccessibleStateChanged(this);
}

void XpCheckBox::setCaption(const QString &caption)
{
    m_label->setText(caption);
    // The label is sized to its text first, because layoutParts centres it by its own height.
    m_label->adjustSize();
    layoutParts();
    notifyAccessibleNameChanged(this);
}

void XpCheckBox::setBackColor(OleColor c)
{
    m_backColor = c;
    // Only the control's background changes; the label is translucent, so this colour shows behind
    // the caption.
    update();
}

void XpCheckBox::setForeColor(OleColor c)
{
    m_foreColor = c;
    refreshLook();
}

// --- cells --------------------------------------------------------------------------------

void XpCheckBox::selectLook(int look)
{
    m_strip = CheckBoxCells::strip(look);
    // The shown cell is redrawn from the new strip by the look refresh that follows.
}

void XpCheckBox::showCell(int index)
{
    if (index < 0 || index >= CheckBoxCells::CellCount)
        return; // a value other than 0, 1 or 2 names no cell; the shown one stays
    m_cell = index;
    m_cellPixmap = CheckBoxCells::cell(m_strip, index);
    m_box->update();
}

void XpCheckBox::showNormalCell()
{
    if (!isEnabled()) {
        showDisabledCell();
        return;
    }
    // Example: value 2 shows cell 8 plus NormalCell; any other value leaves the shown cell as it
    // is.
    if (m_value >= 0 && m_value <= 2)
        showCell(4 * m_value + NormalCell);
}

void XpCheckBox::showDisabledCell()
{
    if (m_value >= 0 && m_value <= 2)
        showCell(4 * m_value + DisabledCell);
}

void XpCheckBox::refreshLook()
{
    QPalette pal = m_label->palette();
    if (isEnabled()) {
        showNormalCell();
        pal.setColor(QPalette::WindowText, toQColor(m_foreColor, palette()));
    } else {
        showDisabledCell();
        pal.setColor(QPalette::Disabled, QPalette::WindowText,
                     toQColor(systemColor(GrayText, palette())));
        // A disabled control stops tracking, so no later tick brings back the normal cell or emits
        // MouseOut.
        m_timer->stop();
    }
    m_label->setPalette(pal);
}

// --- layout -------------------------------------------------------------------------------

void XpCheckBox::layoutParts()
{
    // Placed in twips, as the box and caption always were: both centred vertically.
    const int heightTw = pixelsToTwips(height());
    // Integer twips: for a height of 255 twips the box top is (255 - 195) / 2 = 30 twips; an odd
    // difference is truncated.
    const int boxTop = (heightTw - kBoxTwips) / 2;
    m_box->move(0, twipsToPixels(boxTop));
    const int labelTop = (heightTw - pixelsToTwips(m_label->height())) / 2;
    m_label->move(twipsToPixels(kLabelLeftTwips), twipsToPixels(labelTop));
}

void XpCheckBox::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void XpCheckBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), toQColor(m_backColor, palette()));
}

void XpCheckBox::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        refreshLook();
        notifyAccessibleStateChanged(this);
        break;
    case QEvent::FontChange:
        m_label->setFont(font());
        m_label->adjustSize();
        layoutParts();
        break;
    case QEvent::PaletteChange:
        refreshLook();
        update();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

// --- pointer ------------------------------------------------------------------------------

void XpCheckBox::hover(int button, int shift, const QPoint &pos)
{
    // Returns while disabled, while pressed, and when the hover cell is already shown, so
    // MouseMove fires once on entering rather than on every move.
    if (!isEnabled() || m_pressed || m_cell == m_hoverCell)
        return;
    const int cell = 4 * m_value + HoverCell;
    m_timer->start();
    showCell(cell);
    m_hoverCell = cell;
    emit MouseMove(button, shift, pos.x(), pos.y());
}

void XpCheckBox::tick()
{
    // Polls the cursor because no leave event is handled; the global position is mapped into the
    // control's coordinates.
    trackPointer(mapFromGlobal(QCursor::pos()));
}

void XpCheckBox::trackPointer(const QPoint &pos)
{
    // The ranges 0...width and 0...height are inclusive, so a point on the right or bottom edge
    // counts as inside.
    const bool outside = pos.x() < 0 || pos.y() < 0 || pos.x() > width() || pos.y() > height();
    // While a press is held, leaving changes nothing, and the timer keeps running until the
    // release.
    if (outside && !m_pressed) {
        showNormalCell();
        m_timer->stop();
        emit MouseOut();
    }
}

void XpCheckBox::press(int button, int shift, const QPoint &pos)
{
    if (!isEnabled())
        return;
    // m_pressed is set even for a value that has no pressed cell, and it blocks hover until the
    // release.
    if (m_value >= 0 && m_value <= 2)
        showCell(4 * m_value + PressedCell);
    m_pressed = true;
    emit MouseDown(button, shift, pos.x(), pos.y());
}

void XpCheckBox::release(int button, int shift, const QPoint &pos, bool inside)
{
    if (!isEnabled())
        return;
    // On a mouse release, MouseUp is emitted before any Click.
    emit MouseUp(button, shift, pos.x(), pos.y());
    m_pressed = false;
    // The shown cell stays until the click or the next tick.
    const bool clicked = button == 1 && inside && m_pressInside;
    // Only a left release (code 1) inside the control, after a press that began on it, clicks; the
    // flag is cleared for the next press.
    m_pressInside = false;
    if (clicked)
        click();
}

void XpCheckBox::click()
{
    emit Click(); // listeners see the value before the change
    // 0 becomes 1, and 1 and 2 both become 0, so a click never reaches 2; any other value is left
    // as it is.
    switch (m_value) {
    case 0:
        setValue(1);
        break;
    case 1:
    case 2:
        setValue(0);
        break;
    default:
        break;
    }
    showNormalCell();
}

void XpCheckBox::mousePressEvent(QMouseEvent *event)
{
    m_pressInside = true;
    press(buttonsCode(event->button()), shiftCode(event->modifiers()), event->position().toPoint());
}

void XpCheckBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The inside test uses the control's rectangle, so a release over the label or the box still
    // counts.
    release(buttonsCode(event->button()), shiftCode(event->modifiers()),
            event->position().toPoint(), rect().contains(event->position().toPoint()));
}

void XpCheckBox::mouseMoveEvent(QMouseEvent *event)
{
    hover(buttonsCode(event->buttons()), shiftCode(event->modifiers()),
          event->position().toPoint());
}

bool XpCheckBox::eventFilter(QObject *watched, QEvent *event)
{
    // Only the box and the label are handled here; while disabled, every QInputEvent they receive
    // (mouse, key, wheel, touch) is consumed.
    if (watched != m_box && watched != m_label)
        return QWidget::eventFilter(watched, event);
    auto *w = static_cast<QWidget *>(watched);
    // A disabled control reacts to neither mouse nor keyboard.
    if (!isEnabled() && (dynamic_cast<QInputEvent *>(event) != nullptr))
        return true;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    // A double click counts as another press, so two quick clicks toggle the value twice.
    case QEvent::MouseButtonDblClick: {
        auto *me = static_cast<QMouseEvent *>(event);
        m_pressInside = true;
        press(buttonsCode(me->button()), shiftCode(me->modifiers()), me->position().toPoint());
        return false; // the control still takes the focus
    }
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        // Inside is tested in the control's coordinates, while MouseUp reports the position in the
        // child's own coordinates.
        const QPoint inControl = w->mapTo(this, me->position().toPoint());
        release(buttonsCode(me->button()), shiftCode(me->modifiers()), me->position().toPoint(),
                rect().contains(inControl));
        // Returning true keeps the release and the move from the child; only the press is passed
        // on.
        return true;
    }
    case QEvent::MouseMove: {
        auto *me = static_cast<QMouseEvent *>(event);
        hover(buttonsCode(me->buttons()), shiftCode(me->modifiers()), me->position().toPoint());
        return true;
    }
    default:
        break;
    }
    return false;
}

// --- keyboard ---------------------------------------------------------------------------------
// Only the space key belongs to the check box: Tab and Shift+Tab move the focus on, and the keys
// of its window (Enter, Escape) reach the window.

void XpCheckBox::keyPressEvent(QKeyEvent *event)
{
    emit KeyDown(keyCode(event->key()), shiftCode(event->modifiers()));
    // Matches by text, so only a key that produces a single space presses; KeyDown has already
    // fired for every key.
    if (event->text() == QLatin1String(" ")) {
        emit KeyPress(32);
        press(1, 0, QPoint(0, 0));
        return;
    }
    QWidget::keyPressEvent(event);
}

void XpCheckBox::keyReleaseEvent(QKeyEvent *event)
{
    // X11 reports a held key as release/press pairs; only the real release counts.
    if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) {
        emit KeyUp(32, shiftCode(event->modifiers()));
        // A space release clicks unconditionally, without the inside checks of a mouse release.
        click();
        m_pressed = false;
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void XpCheckBox::focusInEvent(QFocusEvent *event)
{
    // The hover cell stays while the control has the focus.
    hover(0, 0, QPoint(0, 0));
    // hover() above may show the hover cell and emit MouseMove(0, 0, 0, 0); stopping the timer
    // keeps that cell even after the pointer leaves.
    m_timer->stop();
    QWidget::focusInEvent(event);
}

void XpCheckBox::focusOutEvent(QFocusEvent *event)
{
    // Unless cell 11 is the one shown, this lets hover() pass its guard, so it shows the hover
    // cell and restarts the timer. The timer's first tick with the pointer outside then brings
    // back the normal cell.
    m_hoverCell = 11;
    hover(0, 0, QPoint(0, 0));
    QWidget::focusOutEvent(event);
}

// --- stored properties --------------------------------------------------------------------

QFont XpCheckBox::hostFont() const
{
    // The default font for both writing and reading, so a font equal to the parent's or the
    // application's is not stored.
    return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void XpCheckBox::writeProperties(PropertyBag &bag) const
{
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("CheckBoxLook"), m_look, 0);
    bag.write(QStringLiteral("Value"), m_value, 0);
    // Written against "CheckBox" but read against "CheckBox1": a caption of exactly
    // "CheckBox" comes back as "CheckBox1".
    bag.write(QStringLiteral("Caption"), Caption(), QStringLiteral("CheckBox"));
    bag.write(QStringLiteral("BackColor"), m_backColor, systemRef(BtnFace));
    bag.write(QStringLiteral("Font"), font(), hostFont());
    bag.write(QStringLiteral("ForeColor"), m_foreColor, 0u);
}

void XpCheckBox::readProperties(const PropertyBag &bag)
{
    // Enabled is read first, so the cells chosen by the look and value setters already match the
    // enabled state.
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    setCheckBoxLook(bag.read(QStringLiteral("CheckBoxLook"), 0).toInt());
    setValue(bag.read(QStringLiteral("Value"), 0).toInt());
    setCaption(bag.read(QStringLiteral("Caption"), QStringLiteral("CheckBox1")).toString());
    setBackColor(bag.read(QStringLiteral("BackColor"), systemRef(BtnFace)).toUInt());
    setFont(bag.read(QStringLiteral("Font"), hostFont()).value<QFont>());
    setForeColor(bag.read(QStringLiteral("ForeColor"), 0u).toUInt());
}
