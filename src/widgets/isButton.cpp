/*
 * Implements the push button: properties, the look state, input handling, the tooltip window and
 * property storage. Setters store a value and call Refresh, which settles m_drawState and
 * schedules a repaint. Layout setters first run resizeSteps, which enforces the 20 x 20 minimum,
 * maps CaptionAlign to text flags and reshapes the mask. Mouse, key and shortcut input share one
 * path: leftDown shows Pressed, buttonUp returns to Hot, and typedSpace flips a toggle and emits
 * Click. Entering builds a ButtonTip from the host's tooltip text, and leaving hands that text
 * back.
 */
#include "widgets/isButton.h"

#include "widgets/Accessibility.h"
#include "widgets/ButtonTip.h"
#include "widgets/Fonts.h"
#include "widgets/InstanceName.h"
#include "widgets/PropertyBag.h"
#include "widgets/isButtonAbout.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>

using namespace ColorOps;

namespace {

// Any button other than left, right or middle gives 0. clickAction ignores a 0 code like the right
// and middle codes.
int buttonCode(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton:
        return 1;
    case Qt::RightButton:
        return 2;
    case Qt::MiddleButton:
        return 4;
    default:
        return 0;
    }
}

// The pointer shape codes of the stored MousePointer property.
Qt::CursorShape cursorFor(int code)
{
    // Codes without a case, such as 4 or anything above 15, give the arrow. Code 15 gives the same
    // shape as 5.
    switch (code) {
    case 1:
        return Qt::ArrowCursor;
    case 2:
        return Qt::CrossCursor;
    case 3:
        return Qt::IBeamCursor;
    case 5:
        return Qt::SizeAllCursor;
    case 6:
        return Qt::SizeBDiagCursor;
    case 7:
        return Qt::SizeVerCursor;
    case 8:
        return Qt::SizeFDiagCursor;
    case 9:
        return Qt::SizeHorCursor;
    case 10:
        return Qt::UpArrowCursor;
    case 11:
        return Qt::WaitCursor;
    case 12:
        return Qt::ForbiddenCursor;
    case 13:
        return Qt::BusyCursor;
    case 14:
        return Qt::WhatsThisCursor;
    case 15:
        return Qt::SizeAllCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

isButton::isButton(QWidget *parent) : QWidget(parent)
{
    installAccessibleFactory();
    setFocusPolicy(Qt::StrongFocus);
    // Qt does not clear the background before paintEvent, so painting must cover every pixel of
    // the masked area.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Pointer moves are watched all the time, so the first one inside turns the button hot.
    setMouseTracking(true);
    // The smallest button is 20 x 20 pixels; the resize steps enforce it as well.
    setMinimumSize(20, 20);
    // initProperties copies the object name into the caption, so the name is set first.
    if (objectName().isEmpty())
        setObjectName(instanceName(this, parent, QStringLiteral("isButton")));
    initProperties();
    // A control made at run time starts as one whose stored properties were just read.
    m_drawState = Normal;
    // Runs once the properties exist, so the caption flags and the mask match the starting style
    // and size.
    resizeSteps();
}

isButton::~isButton()
{
    // Both members are QPointer, so each is null here if its window was already deleted, and
    // deleting null does nothing.
    delete m_tip;
    delete m_about;
}

void isButton::initProperties()
{
    const QPalette &pal = palette();
    m_style = 0;
    m_caption = objectName();
    m_iconSize = 16;
    m_icon = QPixmap();
    m_showFocus = false;
    m_useCustomColors = false;
    m_backColor = systemColor(BtnFace, pal);
    m_highlightColor = systemColor(Highlight, pal);
    m_fontColor = systemColor(BtnText, pal);
    // Normal and highlighted text both start as the button-text colour of the palette.
    m_fontHighlightColor = systemColor(BtnText, pal);
    m_toolTipType = 1;
    setFont(Fonts::buttonFont());
    // Grabs the access key of the starting caption, which is the object name.
    updateShortcut();
}

// --- properties -------------------------------------------------------------------------

void isButton::setStyle(int style)
{
    // The style decides the window region, so resizeSteps reshapes the mask before the repaint.
    m_style = style;
    resizeSteps();
    Refresh();
}

void isButton::setCaption(const QString &caption)
{
    m_caption = caption;
    // The shortcut follows the caption. No separate Refresh is needed here, because resizeSteps
    // ends with one.
    updateShortcut();
    resizeSteps();
    notifyAccessibleNameChanged(this);
}

void isButton::setIcon(const QPixmap &icon)
{
    m_icon = icon;
    resizeSteps();
    Refresh();
}

void isButton::setIconAlign(int align)
{
    m_iconAlign = align;
    resizeSteps();
    Refresh();
}

void isButton::setIconSize(int size)
{
    m_iconSize = size;
    resizeSteps();
    Refresh();
}

void isButton::setCaptionAlign(int align)
{
    m_captionAlign = align;
    resizeSteps();
    Refresh();
}

void isButton::setNonThemeStyle(int style)
{
    m_nonThemeStyle = style;
    resizeSteps();
    Refresh();
}

// Setters for values that only change painting or the tip: they store the value and repaint,
// without resizeSteps.
#define ISBUTTON_SETTER(Name, Type, member)                                                        \
    void isButton::Name(Type v)                                                                    \
    {                                                                                              \
        member = v;                                                                                \
        Refresh();                                                                                 \
    }

ISBUTTON_SETTER(setShowFocus, bool, m_showFocus)
ISBUTTON_SETTER(setUseCustomColors, bool, m_useCustomColors)
ISBUTTON_SETTER(setBackColor, OleColor, m_backColor)
ISBUTTON_SETTER(setHighlightColor, OleColor, m_highlightColor)
ISBUTTON_SETTER(setFontColor, OleColor, m_fontColor)
ISBUTTON_SETTER(setFontHighlightColor, OleColor, m_fontHighlightColor)
ISBUTTON_SETTER(setToolTipIcon, int, m_toolTipIcon)
ISBUTTON_SETTER(setToolTipType, int, m_toolTipType)
ISBUTTON_SETTER(setToolTipBackColor, OleColor, m_toolTipBackColor)
ISBUTTON_SETTER(setToolTipForeColor, OleColor, m_toolTipForeColor)
ISBUTTON_SETTER(setButtonType, int, m_buttonType)
ISBUTTON_SETTER(setMaskColor, OleColor, m_maskColor)
ISBUTTON_SETTER(setUseMaskColor, bool, m_useMaskColor)
ISBUTTON_SETTER(setDisplayAsDefault, bool, m_displayAsDefault)
#undef ISBUTTON_SETTER

void isButton::setToolTipTitle(const QString &title)
{
    m_toolTipTitle = title;
    Refresh();
}

void isButton::setToolTipText(const QString &text)
{
    m_toolTipText = text;
    // Rebuilding takes the host's text over at once, replacing the value just set.
    buildTip();
    Refresh();
}

void isButton::setValue(bool value)
{
    // For a toggle (ButtonType 1), Value true makes Refresh show Pressed. Accessibility clients
    // are told in any case.
    m_value = value;
    Refresh();
    announceState();
}

void isButton::setMousePointer(int code)
{
    m_mousePointer = code;
    // Code 0 clears the cursor, so the parent's cursor shows through instead of the arrow.
    if (code == 0)
        unsetCursor();
    else
        setCursor(cursorFor(code));
}

// --- resize steps and region --------------------------------------------------------------

void isButton::resizeSteps()
{
    // The smallest button is 20 x 20 pixels (300 twips).
    if (width() < 20 || height() < 20) {
        // The resize event that follows runs these steps again; harmless.
        resize(std::max(width(), 20), std::max(height(), 20));
    }
    // CaptionAlign 0 to 4 picks centred, left, right, top or bottom text, centred on the other
    // axis. An unknown value keeps the flags set before, which is 0 at start.
    switch (m_captionAlign) {
    case 0:
        m_textFormat = Qt::AlignHCenter | Qt::AlignVCenter;
        break;
    case 1:
        m_textFormat = Qt::AlignLeft | Qt::AlignVCenter;
        break;
    case 2:
        m_textFormat = Qt::AlignRight | Qt::AlignVCenter;
        break;
    case 3:
        m_textFormat = Qt::AlignHCenter | Qt::AlignTop;
        break;
    case 4:
        m_textFormat = Qt::AlignHCenter | Qt::AlignBottom;
        break;
    default:
        break; // keeps the previous flags
    }
    // windowRegion depends on the width and height, so the mask is rebuilt on every pass,
    // including each resize.
    shapeRegion();
    Refresh();
}

void isButton::shapeRegion()
{
    setMask(windowRegion());
}

QRegion isButton::windowRegion() const
{
    const int w = width(), h = height();
    QRegion region;
    switch (m_style) {
    case 10: {
        // 18 x 18 corner ellipses on (0, 0, W + 1, H + 1), built from ellipse quadrants so the
        // corners match the face's rounded outline.
        region = QRegion(0, 0, w + 1, h + 1);
        const int r = 9;
        const QRegion corner(0, 0, 2 * r, 2 * r, QRegion::Ellipse);
        // cut removes from the r x r corner square at (x, y) every pixel outside the 18 x 18
        // ellipse placed at (cx, cy). This leaves one quarter of the ellipse as the rounded
        // corner.
        auto cut = [&](int x, int y, int cx, int cy) {
            const QRegion square(x, y, r, r);
            region -= square.subtracted(corner.translated(cx, cy));
        };
        cut(0, 0, 0, 0);
        // At w = 75 the square starts at x 67 and the ellipse at x 58. The ellipse's right half
        // then overlaps the square.
        cut(w + 1 - r, 0, w + 1 - 2 * r, 0);
        cut(0, h + 1 - r, 0, h + 1 - 2 * r);
        cut(w + 1 - r, h + 1 - r, w + 1 - 2 * r, h + 1 - 2 * r);
        break;
    }
    case 5:
    case 7:
        // Octagon whose top corners lose a one-pixel diagonal and whose bottom corners lose two
        // pixels.
        region =
            QRegion(QPolygon({QPoint(0, 1), QPoint(1, 0), QPoint(w - 1, 0), QPoint(w, 1),
                              QPoint(w, h - 2), QPoint(w - 2, h), QPoint(2, h), QPoint(0, h - 2)}),
                    Qt::OddEvenFill);
        break;
    case 8:
    case 9:
        // Larger cuts: 2 pixels at top left, 3 at top right and bottom right, and 4 at bottom
        // left.
        region =
            QRegion(QPolygon({QPoint(0, 2), QPoint(2, 0), QPoint(w - 3, 0), QPoint(w, 3),
                              QPoint(w, h - 3), QPoint(w - 3, h), QPoint(4, h), QPoint(0, h - 4)}),
                    Qt::OddEvenFill);
        break;
    default:
        // All other styles keep the whole widget rectangle.
        region = QRegion(0, 0, w, h);
        break;
    }
    return region;
}

// --- look ---------------------------------------------------------------------------------

void isButton::settleDrawState()
{
    // Disabled is applied last, so it wins over a pressed toggle. Otherwise the state set by the
    // last input event stays.
    if (m_buttonType == 1 && m_value)
        m_drawState = Pressed;
    if (!isEnabled())
        m_drawState = Disabled;
}

void isButton::Refresh()
{
    settleDrawState();
    update();
}

void isButton::setDrawState(int state, bool repaint)
{
    // The comparison uses the state after Refresh settled it, so only a real change of look is
    // announced.
    const int before = m_drawState;
    m_drawState = state;
    if (repaint)
        Refresh();
    if (before != m_drawState)
        announceState();
}

void isButton::announceState()
{
    notifyAccessibleStateChanged(this);
}

// --- input --------------------------------------------------------------------------------

void isButton::leftDown()
{
    setDrawState(Pressed);
}

void isButton::buttonUp(int button)
{
    // Only a left release changes the look. A toggle whose Value is still false keeps Pressed, and
    // every other button shows Hot.
    if (button == 1)
        setDrawState((m_buttonType == 1 && !m_value) ? Pressed : Hot);
    // Stored after the look change. clickAction reads it to ignore right and middle clicks, and
    // the double-click handler reads it to press only after a left release.
    m_lastButton = button;
}

void isButton::clickAction()
{
    if (m_lastButton != 1)
        return;
    typedSpace();
}

void isButton::click()
{
    typedSpace();
}

void isButton::typedSpace()
{
    // Shared by Space, Enter, the access key and left clicks. Value flips before setDrawState, so
    // its Refresh sees the new Value and a toggle turned on shows Pressed rather than Hot.
    if (m_buttonType == 1)
        m_value = !m_value;
    setDrawState(Hot);
    emit Click();
}

void isButton::mousePressEvent(QMouseEvent *event)
{
    // Any button sets the flag. The release then decides through m_lastButton whether it clicks.
    m_pressedInside = true;
    m_releaseEndsDoubleClick = false;
    if (event->button() == Qt::LeftButton)
        leftDown();
}

void isButton::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The second press of a double-click looks pressed but its release clicks nothing.
    m_pressedInside = true;
    m_releaseEndsDoubleClick = true;
    Q_UNUSED(event);
    // Only a double-click whose last release was left shows Pressed.
    if (m_lastButton == 1)
        leftDown();
}

void isButton::mouseReleaseEvent(QMouseEvent *event)
{
    // The look is updated before the click test, even for a release outside the button.
    buttonUp(buttonCode(event->button()));
    // A click needs a press on this widget, no pending double-click, and a release point inside
    // the rect. For example, dragging off the button and releasing shows Hot but raises no Click.
    const bool click = m_pressedInside && !m_releaseEndsDoubleClick &&
                       rect().contains(event->position().toPoint());
    m_pressedInside = false;
    m_releaseEndsDoubleClick = false;
    if (click)
        clickAction();
}

void isButton::mouseMoveEvent(QMouseEvent *event)
{
    // pointerEntered returns at once while m_pointerInside is set, so only the first move inside
    // acts.
    if (rect().contains(event->position().toPoint()))
        pointerEntered();
    QWidget::mouseMoveEvent(event);
}

void isButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Space:
        // Key down looks pressed; the typed space that comes with it clicks.
        leftDown();
        // Space clicks on the press itself. The release only resets the look through buttonUp(1).
        typedSpace();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // Enter presses the focused button, as in every dialog of the desktop; without
        // modifiers only, so Ctrl+Enter and the like still reach the window.
        if ((event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
            click();
            return;
        }
        QWidget::keyPressEvent(event);
        return;
    case Qt::Key_Left:
        // Left and Right move the focus to the previous or next control in the focus chain.
        focusNextPrevChild(false);
        return;
    case Qt::Key_Right:
        focusNextPrevChild(true);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

void isButton::keyReleaseEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space) {
        // X11 reports a held key as release/press pairs; only the real release counts.
        if (!event->isAutoRepeat())
            buttonUp(1);
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void isButton::focusInEvent(QFocusEvent *event)
{
    // The flag is read by painting, and Refresh repaints with it.
    m_hasFocus = true;
    Refresh();
    QWidget::focusInEvent(event);
}

void isButton::focusOutEvent(QFocusEvent *event)
{
    m_hasFocus = false;
    Refresh();
    QWidget::focusOutEvent(event);
}

void isButton::enterEvent(QEnterEvent *event)
{
    pointerEntered();
    QWidget::enterEvent(event);
}

void isButton::leaveEvent(QEvent *event)
{
    pointerLeft();
    QWidget::leaveEvent(event);
}

void isButton::pointerEntered()
{
    // A disabled button never turns hot or builds a tip. The flag keeps repeated enter and move
    // events from rebuilding the tip.
    if (m_pointerInside || !isEnabled())
        return;
    m_pointerInside = true;
    setDrawState(Hot);
    emit MouseEnter();
    // The tip is rebuilt on every entry from the current host tooltip text.
    buildTip();
}

void isButton::pointerLeft()
{
    if (!m_pointerInside)
        return;
    m_pointerInside = false;
    // Set directly rather than through setDrawState, so the look returns to Normal and
    // announceState runs every time.
    m_drawState = Normal;
    removeTip();
    Refresh();
    announceState();
    emit MouseLeave();
}

void isButton::showEvent(QShowEvent *event)
{
    m_isShown = true;
    Refresh();
    QWidget::showEvent(event);
}

void isButton::hideEvent(QHideEvent *event)
{
    m_isShown = false;
    // While hidden, the host's tooltip holds the text again.
    setToolTip(m_toolTipText);
    QWidget::hideEvent(event);
}

void isButton::resizeEvent(QResizeEvent *event)
{
    // The base class runs first. resizeSteps may resize the widget up to the minimum, which
    // arrives as a further resize event.
    QWidget::resizeEvent(event);
    resizeSteps();
}

void isButton::changeEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::EnabledChange:
        // Enabling or disabling drops any hot or pressed look. Refresh then applies Disabled when
        // it holds.
        m_drawState = Normal;
        Refresh();
        announceState();
        break;
    case QEvent::PaletteChange:
    case QEvent::StyleChange:
    case QEvent::FontChange:
        Refresh();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

bool isButton::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::Shortcut:
        // clickAction only clicks when the last mouse release was left. Before any release
        // m_lastButton is 0, and the access key clicks nothing.
        clickAction();
        m_drawState = Normal; // seen at the next repaint
        return true;
    case QEvent::ToolTip:
        // Qt's own tooltip never shows: the host's text was taken over by our tip window.
        if (m_tip && m_pointerInside)
            m_tip->showNear(static_cast<QHelpEvent *>(event)->globalPos());
        // The event is swallowed whether or not a tip window is shown.
        return true;
    default:
        return QWidget::event(event);
    }
}

void isButton::updateShortcut()
{
    // At most one shortcut is held, and id 0 means none is held.
    if (m_shortcutId != 0) {
        releaseShortcut(m_shortcutId);
        m_shortcutId = 0;
    }
    // Finds the Alt+x of an "&x" in the caption. A caption without one gives an empty sequence,
    // and no shortcut is grabbed.
    const QKeySequence key = QKeySequence::mnemonic(m_caption);
    if (!key.isEmpty())
        m_shortcutId = grabShortcut(key);
}

// --- tooltip ------------------------------------------------------------------------------

void isButton::buildTip()
{
    delete m_tip; // at most one tip window per button
    // The host's tooltip text moves into m_toolTipText and is cleared on the widget, so Qt's own
    // tooltip has nothing to show.
    m_toolTipText = toolTip();
    setToolTip(QString());

    // ToolTipType 1 passes true as the tip's flag, and any other type passes false.
    ButtonTip *tip = new ButtonTip(this, m_toolTipType == 1);
    tip->setText(m_toolTipText);
    // A title row is added when there is a title or an icon.
    if (!m_toolTipTitle.isEmpty() || m_toolTipIcon != 0)
        tip->setTitle(m_toolTipTitle, m_toolTipIcon);
    // A colour of 0 leaves the tip's own colour in place.
    if (m_toolTipForeColor != 0)
        tip->setTextColor(translateColor(m_toolTipForeColor, palette()));
    if (m_toolTipBackColor != 0)
        tip->setBackgroundColor(translateColor(m_toolTipBackColor, palette()));
    m_tip = tip;
}

void isButton::removeTip()
{
    // The text goes back first, because the next buildTip reads it from toolTip() again.
    setToolTip(m_toolTipText);
    // Deleting through the QPointer leaves m_tip null, so event() then shows no tip.
    delete m_tip;
}

// --- methods ------------------------------------------------------------------------------

void isButton::About()
{
    // The about box is made once, parented to the button, and raised again on later calls.
    if (!m_about)
        m_about = new isButtonAbout(this);
    m_about->show();
    m_about->raise();
}

namespace {
// One opener shared by every button, set through setLinkOpener.
isButton::LinkOpener linkOpener = nullptr;
} // namespace

void isButton::setLinkOpener(LinkOpener opener)
{
    linkOpener = opener;
}

int isButton::OpenLink(const QString &link)
{
    // Returns 33 when an opener exists and reports success, and 2 otherwise, so callers can test
    // the result against 32.
    return linkOpener && linkOpener(QUrl::fromUserInput(link)) ? 33 : 2;
}

// --- stored properties --------------------------------------------------------------------

void isButton::writeProperties(PropertyBag &bag) const
{
    const QPalette &pal = palette();
    bag.writeAlways(QStringLiteral("Icon"), m_icon);
    // The stored default is 3, while a new control starts at style 0 in initProperties.
    bag.write(QStringLiteral("Style"), m_style, 3);
    bag.write(QStringLiteral("Caption"), m_caption, QString());
    bag.write(QStringLiteral("IconSize"), m_iconSize, 16);
    bag.write(QStringLiteral("IconAlign"), m_iconAlign, 1);
    bag.write(QStringLiteral("CaptionAlign"), m_captionAlign, 0);
    bag.write(QStringLiteral("iNonThemeStyle"), m_nonThemeStyle, 5);
    bag.write(QStringLiteral("Enabled"), isEnabled(), true);
    bag.write(QStringLiteral("ShowFocus"), m_showFocus, false);
    bag.write(QStringLiteral("USeCustomColors"), m_useCustomColors, false);
    bag.write(QStringLiteral("BackColor"), m_backColor, systemColor(BtnFace, pal));
    bag.write(QStringLiteral("HighlightColor"), m_highlightColor, systemColor(Highlight, pal));
    bag.write(QStringLiteral("FontColor"), m_fontColor, systemColor(BtnText, pal));
    bag.write(QStringLiteral("FontHighlightColor"), m_fontHighlightColor,
              systemColor(BtnText, pal));
    bag.write(QStringLiteral("ToolTipText"), m_toolTipText, toolTip());
    bag.writeAlways(QStringLiteral("Tooltiptitle"), m_toolTipTitle);
    bag.writeAlways(QStringLiteral("ToolTipIcon"), m_toolTipIcon);
    bag.writeAlways(QStringLiteral("ToolTipType"), m_toolTipType);
    // The tooltip colours' defaults are crossed: the background defaults to the tip's text
    // colour and the text to the tip's background.
    bag.write(QStringLiteral("ttBackColor"), m_toolTipBackColor, systemColor(InfoText, pal));
    bag.write(QStringLiteral("ttForeColor"), m_toolTipForeColor, systemColor(InfoBk, pal));
    bag.writeAlways(QStringLiteral("Font"), font());
    bag.write(QStringLiteral("ButtonType"), m_buttonType, 0);
    bag.write(QStringLiteral("Value"), m_value, false);
    // readProperties uses the same 0xC0C0C0 default, so the two must change together.
    bag.write(QStringLiteral("MaskColor"), m_maskColor, 0xC0C0C0u);
    bag.write(QStringLiteral("UseMaskColor"), m_useMaskColor, false);
    bag.write(QStringLiteral("MousePointer"), m_mousePointer, 0);
}

void isButton::readProperties(const PropertyBag &bag)
{
    const QPalette &pal = palette();
    // Reset here and again after all reads, because setEnabled and the other setters in between go
    // through Refresh.
    m_drawState = Normal;
    m_icon = bag.read(QStringLiteral("Icon"), QPixmap()).value<QPixmap>();
    m_style = bag.read(QStringLiteral("Style"), 3).toInt();
    // A missing caption reads as "isButton", not as the object name used at construction.
    m_caption = bag.read(QStringLiteral("Caption"), QStringLiteral("isButton")).toString();
    m_iconSize = bag.read(QStringLiteral("IconSize"), 16).toInt();
    m_captionAlign = bag.read(QStringLiteral("CaptionAlign"), 0).toInt();
    m_iconAlign = bag.read(QStringLiteral("IconAlign"), 1).toInt();
    m_nonThemeStyle = bag.read(QStringLiteral("iNonThemeStyle"), 5).toInt();
    // Goes through setEnabled, so changeEvent resets the look and repaints.
    setEnabled(bag.read(QStringLiteral("Enabled"), true).toBool());
    m_showFocus = bag.read(QStringLiteral("ShowFocus"), false).toBool();
    m_useCustomColors = bag.read(QStringLiteral("USeCustomColors"), false).toBool();
    m_backColor = bag.read(QStringLiteral("BackColor"), systemColor(BtnFace, pal)).toUInt();
    m_highlightColor =
        bag.read(QStringLiteral("HighlightColor"), systemColor(Highlight, pal)).toUInt();
    m_fontColor = bag.read(QStringLiteral("FontColor"), systemColor(BtnText, pal)).toUInt();
    m_fontHighlightColor =
        bag.read(QStringLiteral("FontHighlightColor"), systemColor(BtnText, pal)).toUInt();
    // The text is read twice: into the host's tooltip, then into the control's own.
    setToolTip(bag.read(QStringLiteral("ToolTipText"), m_toolTipText).toString());
    m_toolTipText = bag.read(QStringLiteral("ToolTipText"), QString()).toString();
    m_toolTipTitle = bag.read(QStringLiteral("Tooltiptitle"), QString()).toString();
    m_toolTipIcon = bag.read(QStringLiteral("ToolTipIcon"), 0).toInt();
    m_toolTipType = bag.read(QStringLiteral("ToolTipType"), 1).toInt();
    m_toolTipBackColor =
        bag.read(QStringLiteral("ttBackColor"), systemColor(InfoText, pal)).toUInt();
    m_toolTipForeColor = bag.read(QStringLiteral("ttForeColor"), systemColor(InfoBk, pal)).toUInt();
    // Without a stored font, the current font is kept.
    setFont(bag.read(QStringLiteral("Font"), font()).value<QFont>());
    m_buttonType = bag.read(QStringLiteral("ButtonType"), 0).toInt();
    m_value = bag.read(QStringLiteral("Value"), false).toBool();
    m_useMaskColor = bag.read(QStringLiteral("UseMaskColor"), false).toBool();
    m_maskColor = bag.read(QStringLiteral("MaskColor"), 0xC0C0C0u).toUInt();
    // Goes through the setter, so the cursor changes at once.
    setMousePointer(bag.read(QStringLiteral("MousePointer"), 0).toInt());
    m_drawState = Normal;
    // The shortcut, text flags and mask are redone last, once the caption, style and alignments
    // are all read.
    updateShortcut();
    resizeSteps();
}
