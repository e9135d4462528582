#pragma once

#include "widgets/ColorOps.h"

#include <QPointer>
#include <QVariant>
#include <QWidget>

class PropertyBag;

// A frame with a vertical gradient body, an optional header strip (Style 0) that shows the
// caption, and a one-pixel border. A dialog uses it as its whole face: it places its controls
// inside, sets the caption and names its own window with setHhhw(), so that dragging the header
// moves the dialog.
class XPContainer : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(quint32 HeaderLightColor READ HeaderLightColor WRITE setHeaderLightColor)
    Q_PROPERTY(quint32 HeaderDarkColor READ HeaderDarkColor WRITE setHeaderDarkColor)
    Q_PROPERTY(quint32 BackLightColor READ BackLightColor WRITE setBackLightColor)
    Q_PROPERTY(quint32 BackDarkColor READ BackDarkColor WRITE setBackDarkColor)
    Q_PROPERTY(quint32 BorderColor READ BorderColor WRITE setBorderColor)
    Q_PROPERTY(quint32 TextColor READ TextColor WRITE setTextColor)
    Q_PROPERTY(QString Caption READ Caption WRITE setCaption)
    Q_PROPERTY(int Style READ Style WRITE setStyle)
    Q_PROPERTY(int Theme READ Theme WRITE setTheme)

public:
    static constexpr int HeaderHeight = 23;
    static constexpr int CaptionLeft = 8;

    struct ThemeColors
    {
        OleColor headerLight, headerDark, backLight, backDark, border, text;
    };
    static constexpr int ThemeCount = 12;
    static ThemeColors themeColors(int theme); // theme 0 ... 11

    explicit XPContainer(QWidget *parent = nullptr);

    OleColor HeaderLightColor() const { return m_headerLight; }
    OleColor HeaderDarkColor() const { return m_headerDark; }
    OleColor BackLightColor() const { return m_backLight; }
    OleColor BackDarkColor() const { return m_backDark; }
    OleColor BorderColor() const { return m_border; }
    OleColor TextColor() const { return m_text; }
    QString Caption() const { return m_caption; }
    // 0: with header strip and caption; any other value: body only, and no drag.
    int Style() const { return m_style; }
    int Theme() const { return m_theme; }

    void setHeaderLightColor(OleColor c);
    void setHeaderDarkColor(OleColor c);
    void setBackLightColor(OleColor c);
    void setBackDarkColor(OleColor c);
    void setBorderColor(OleColor c);
    void setTextColor(OleColor c);
    void setCaption(const QString &caption);
    void setStyle(int style);
    // Stores the theme and, for 0 ... 11, writes its six colours; other values change no colour.
    void setTheme(int theme);

    // The window that a drag on the header moves (normally the dialog itself). Write-only: the
    // read side always yields an empty value.
    void setHhhw(QWidget *window);
    QVariant hhhw() const { return {}; }
    // The window a drag on the header moves: the top-level window of hhhw; none before it is set.
    QWidget *dragWindow() const;

    void ShowAbout();

    void writeProperties(PropertyBag &bag) const;
    void readProperties(const PropertyBag &bag);

    // The face as drawn now (without child widgets), pixel for pixel.
    QImage renderFace() const;
    // The caption's place inside the frame (left 9, vertically centred in the header strip).
    QRect captionRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void redraw();
    void paintFace(QPainter &p) const;
    void drawHeaderGradient(QPainter &p) const;
    void drawBodyGradient(QPainter &p) const;
    void drawBorder(QPainter &p) const;
    QFont captionFont() const;
    QRect headerRect() const;
    void startDrag();

    OleColor m_headerLight;
    OleColor m_headerDark;
    OleColor m_backLight;
    OleColor m_backDark;
    OleColor m_border;
    OleColor m_text;
    QString m_caption;
    int m_style = 0;
    int m_theme = 0;
    QPointer<QWidget> m_hostWindow;
};
