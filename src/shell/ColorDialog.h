#pragma once

#include "widgets/FramedWindow.h"

#include <array>

class AppContext;
class ClockWindow;
class ColorPicker;

// The colour dialog: the colours of the hour, minute and second hands and of the tick marks.
// OK stores the four colours, saves every setting and rebuilds the clock; Cancel stores
// nothing. It deletes itself when closed.
class ColorDialog : public FramedWindow
{
    Q_OBJECT

public:
    ColorDialog(AppContext &app, ClockWindow &clock, QWidget *parent = nullptr);

    void isButton1_Click();
    void isButton2_Click();

    // ColorPicker1 ... ColorPicker4: hour hand, minute hand, second hand, tick marks.
    ColorPicker *picker(int i) const { return m_pickers.at(std::size_t(i)); }

private:
    AppContext &m_app;
    ClockWindow &m_clock;
    std::array<ColorPicker *, 4> m_pickers{};
};
