#pragma once

#include <QWidget>

#include <map>

struct Character;

// The character on the screen: a frameless, see-through window that shows one of the
// character's pictures at a time, drawn from the sheet that fits the screen's pixel ratio. It
// stays above other windows, keeps out of the taskbar and never takes the keyboard focus from
// what the person is typing in. Only the character's own pixels take the mouse.
class CharacterWindow : public QWidget
{
    Q_OBJECT

public:
    explicit CharacterWindow(const Character &character, QWidget *parent = nullptr);

    // `mirrored`: drawn facing the other way (the walk to the left).
    void setPicture(int picture, bool mirrored = false);
    int picture() const { return m_picture; }
    bool isMirrored() const { return m_mirrored; }
    // What the window shows at the present pixel ratio, as painted.
    QImage currentImage() const;

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRegion shapeOf(int picture, bool mirrored);
    void applyShape();

    const Character &m_character;
    int m_picture = 0;
    bool m_mirrored = false;
    bool m_shaped = false; // shaped while shown only, so a hidden window decodes no picture
    std::map<std::pair<int, bool>, QRegion> m_shapes;
};
