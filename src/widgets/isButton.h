#pragma once

#include "widgets/ColorOps.h"
#include "widgets/buttonfaces/ButtonFace.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include "widgets/ButtonTip.h"
class PropertyBag;
class QUrl;
class QPainter;

// The program's push button. It draws itself in one of eleven looks chosen by Style (the
// dialogs use 8), shows a caption ("&x" underlines x and makes Alt+x its access key) and an
// optional icon, has a normal, hot, pressed and disabled look, can act as a toggle button, and
// raises Click: on a left click, and from the keyboard on Space or Enter while it has the focus.
// While the pointer is over it, it raises MouseEnter/MouseLeave and shows a
// tooltip window of its own built from the text set with QWidget::setToolTip().
//
// A dialog button:
//     auto *ok = new isButton(face);
//     ok->setStyle(8);
//     ok->setCaption(QStringLiteral("确定"));
//     ok->setGeometry(x, y, 71, 22);
//     connect(ok, &isButton::Click, this, &Dialog::accept);
class isButton : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(QPixmap Icon READ Icon WRITE setIcon)
    Q_PROPERTY(int IconAlign READ IconAlign WRITE setIconAlign)
    Q_PROPERTY(int IconSize READ IconSize WRITE setIconSize)
    Q_PROPERTY(int CaptionAlign READ CaptionAlign WRITE setCaptionAlign)
    Q_PROPERTY(int NonThemeStyle READ NonThemeStyle WRITE setNonThemeStyle)
    Q_PROPERTY(bool ShowFocus READ ShowFocus WRITE setShowFocus)
    Q_PROPERTY(bool UseCustomColors READ UseCustomColors WRITE setUseCustomColors)
    Q_PROPERTY(quint32 BackColor READ BackColor WRITE setBackColor)
    Q_PROPERTY(quint32 HighlightColor READ HighlightColor WRITE setHighlightColor)
    Q_PROPERTY(quint32 FontColor READ FontColor WRITE setFontColor)
    Q_PROPERTY(quint32 FontHighlightColor READ FontHighlightColor WRITE setFontHighlightColor)
    Q_PROPERTY(QString ToolTipText READ ToolTipText WRITE setToolTipText)
    Q_PROPERTY(QString ToolTipTitle READ ToolTipTitle WRITE setToolTipTitle)
    Q_PROPERTY(int ToolTipIcon READ ToolTipIcon WRITE setToolTipIcon)
    Q_PROPERTY(int ToolTipType READ ToolTipType WRITE setToolTipType)
    Q_PROPERTY(quint32 ToolTipBackColor READ ToolTipBackColor WRITE setToolTipBackColor)
    Q_PROPERTY(quint32 ToolTipForeColor READ ToolTipForeColor WRITE setToolTipForeColor)
    Q_PROPERTY(int ButtonType READ ButtonType WRITE setButtonType)
    Q_PROPERTY(bool Value READ Value WRITE setValue)
    Q_PROPERTY(quint32 MaskColor READ MaskColor WRITE setMaskColor)
    Q_PROPERTY(bool UseMaskColor READ UseMaskColor WRITE setUseMaskColor)
    Q_PROPERTY(int MousePointer READ MousePointer WRITE setMousePointer)
    Q_PROPERTY(QString Version READ Version CONSTANT)

public:
    enum Look
    {
        Normal = 1,
        Hot = 2,
        Pressed = 3,
        Disabled = 4
    };

    explicit isButton(QWidget *parent = nullptr);
    ~isButton() override;

    int Style() const { return m_style; }
    QString Caption() const { return m_caption; }
    QPixmap Icon() const { return m_icon; }
    int IconAlign() const { return m_iconAlign; }
    int IconSize() const { return m_iconSize; }
    int CaptionAlign() const { return m_captionAlign; }
    int NonThemeStyle() const { return m_nonThemeStyle; }
    bool ShowFocus() const { return m_showFocus; }
    bool UseCustomColors() const { return m_useCustomColors; }
    OleColor BackColor() const { return m_backColor; }
    OleColor HighlightColor() const { return m_highlightColor; }
    OleColor FontColor() const { return m_fontColor; }
    OleColor FontHighlightColor() const { return m_fontHighlightColor; }
    QString ToolTipText() const { return m_toolTipText; }
    QString ToolTipTitle() const { return m_toolTipTitle; }
    int ToolTipIcon() const { return m_toolTipIcon; }
    int ToolTipType() const { return m_toolTipType; }
    OleColor ToolTipBackColor() const { return m_toolTipBackColor; }
    OleColor ToolTipForeColor() const { return m_toolTipForeColor; }
    int ButtonType() const { return m_buttonType; }
    bool Value() const { return m_value; }
    OleColor MaskColor() const { return m_maskColor; }
    bool UseMaskColor() const { return m_useMaskColor; }
    int MousePointer() const { return m_mousePointer; }
    static QString Version() { return QStringLiteral("3.4.0"); }

    void setStyle(int style);
    void setCaption(const QString &caption);
    void setIcon(const QPixmap &icon);
    void setIconAlign(int align);
    void setIconSize(int size);
    void setCaptionAlign(int align);
    void setNonThemeStyle(int style);
    void setShowFocus(bool on);
    void setUseCustomColors(bool on);
    void setBackColor(OleColor c);
    void setHighlightColor(OleColor c);
    void setFontColor(OleColor c);
    void setFontHighlightColor(OleColor c);
    void setToolTipText(const QString &text);
    void setToolTipTitle(const QString &title);
    void setToolTipIcon(int icon);
    void setToolTipType(int type);
    void setToolTipBackColor(OleColor c);
    void setToolTipForeColor(OleColor c);
    void setButtonType(int type);
    // Setting Value raises no event.
    void setValue(bool value);
    void setMaskColor(OleColor c);
    void setUseMaskColor(bool on);
    void setMousePointer(int code);

    // The host's "this is the default button" state: changes the look of some styles, and
    // the window's frame clicks this button when Enter reaches the window (WindowFrame).
    bool DisplayAsDefault() const { return m_displayAsDefault; }
    void setDisplayAsDefault(bool on);

    void Refresh();
    // One click as the space key gives it: flips a toggle button's Value, then raises Click.
    void click();
    void About();
    // Opens `link` with the desktop's handler; returns a value greater than 32 on success.
    int OpenLink(const QString &link);
    // What OpenLink opens links with: the application gives it the desktop's handler at
    // start-up. Without one, no link opens.
    using LinkOpener = bool (*)(const QUrl &);
    static void setLinkOpener(LinkOpener opener);
    // Draws `icon` in grey at (x, y) in width x height; false when there is nothing to draw on
    // or nothing to draw.
    static bool PaintIconGrayscale(QPainter *dest, const QPixmap &icon, int x, int y, int height,
                                   int width);
    // Every pixel turned grey (column by column); black, white and the sixteenth steps of
    // grey but 0x909090 keep their value. Alpha is kept.
    static QImage GreyBitmap(const QImage &image);

    // 1 normal, 2 hot, 3 pressed, 4 disabled.
    int drawState() const { return m_drawState; }
    // Button of the last release: 1 left, 2 right, 4 middle, 0 before any.
    int lastButton() const { return m_lastButton; }
    bool pointerInside() const { return m_pointerInside; }
    // (0, 0, W, H) and the caption area (4, 4, W - 4, H - 4), right and bottom exclusive.
    QRect FullRect() const { return rect(); }
    QRect TextRect() const { return rect().adjusted(4, 4, -4, -4); }
    int TextFormat() const { return m_textFormat; }
    // The window region of the current Style at the current size: pixels outside it are
    // neither drawn nor hit by the pointer.
    QRegion windowRegion() const;
    // The place of the icon's top-left corner in the given look (before the pressed offset).
    QPoint iconPosition() const;
    int iconMargin() const;

    // The control's face as it is drawn now, and in any look, pixel for pixel.
    QImage renderImage() const;
    QImage renderLook(int drawState, bool hasFocus) const;

    ButtonTip *tipWindow() const { return m_tip; }

    void writeProperties(PropertyBag &bag) const;
    void readProperties(const PropertyBag &bag);

signals:
    void Click();
    void MouseEnter();
    void MouseLeave();

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    using Colors = buttonfaces::SystemColors;

    void initProperties();
    void resizeSteps();
    void shapeRegion();
    void settleDrawState();
    void setDrawState(int state, bool repaint = true);
    void leftDown();
    void buttonUp(int button);
    void clickAction();
    void typedSpace();
    void pointerEntered();
    void pointerLeft();
    void buildTip();
    void removeTip();
    void updateShortcut();
    void announceState();

    Colors colors() const;
    // Everything of a look but the caption, pixel for pixel at the control's size.
    QImage renderFaceAndIcon(int s, bool focus, const Colors &c) const;
    void paintFace(QPainter &p, int s, bool focus, const Colors &c) const;
    void paintIcon(QImage &surface, int s, const Colors &c) const;
    void paintCaption(QPainter &p, int s, const Colors &c) const;

    int m_style = 0;
    QString m_caption;
    QPixmap m_icon;
    int m_iconAlign = 0;
    int m_iconSize = 16;
    int m_captionAlign = 0;
    int m_nonThemeStyle = 0;
    bool m_showFocus = false;
    bool m_useCustomColors = false;
    OleColor m_backColor = 0;
    OleColor m_highlightColor = 0;
    OleColor m_fontColor = 0;
    OleColor m_fontHighlightColor = 0;
    QString m_toolTipText;
    QString m_toolTipTitle;
    int m_toolTipIcon = 0;
    int m_toolTipType = 1;
    OleColor m_toolTipBackColor = 0;
    OleColor m_toolTipForeColor = 0;
    int m_buttonType = 0;
    bool m_value = false;
    OleColor m_maskColor = 0;
    bool m_useMaskColor = false;
    int m_mousePointer = 0;
    bool m_displayAsDefault = false;

    int m_drawState = Normal;
    bool m_hasFocus = false;
    bool m_isShown = false;
    int m_lastButton = 0;
    int m_textFormat = 0;
    bool m_pointerInside = false;
    bool m_pressedInside = false;
    bool m_releaseEndsDoubleClick = false;
    int m_shortcutId = 0;
    QPointer<ButtonTip> m_tip;
    QPointer<QWidget> m_about;
};
