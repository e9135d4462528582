#pragma once

#include <QWidget>

class QLabel;

// The balloon in which the character speaks: the line as written (plain text, never markup),
// wrapped, in a rounded bubble whose tail points at the character. It sits above the character,
// or below it when the screen has no room above, and like the character it never takes the
// focus.
class SpeechBalloon : public QWidget
{
    Q_OBJECT

public:
    static constexpr int MaxTextWidth = 180;
    static constexpr int Padding = 10;
    static constexpr int TailHeight = 12;

    explicit SpeechBalloon(QWidget *parent = nullptr);

    // Shows `text` beside the character's window frame `character` (global pixels).
    void showText(const QString &text, const QRect &character);
    QString text() const;
    // Whether the tail points up (the balloon sits below the character).
    bool tailUp() const { return m_tailUp; }

protected:
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QRect bubbleRect() const;

    QLabel *m_label;
    bool m_tailUp = false;
    int m_tailX = 0; // where the tail meets the character, in the balloon's own pixels
};
