#pragma once

#include <QApplication>
#include <QPalette>

// The palette every widget test paints with: button face 0x00D8E9EC (stored red-low, so the
// QColor is #ECE9D8), as in the worked examples of the button and the check box.
inline QPalette fixedPalette()
{
    QPalette pal;
    for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        pal.setColor(g, QPalette::Button, QColor(0xEC, 0xE9, 0xD8));
        pal.setColor(g, QPalette::Window, QColor(0xEC, 0xE9, 0xD8));
        pal.setColor(g, QPalette::ButtonText, QColor(0, 0, 0));
        pal.setColor(g, QPalette::WindowText, QColor(0, 0, 0));
        pal.setColor(g, QPalette::Highlight, QColor(0x31, 0x6A, 0xC5));
        pal.setColor(g, QPalette::Dark, QColor(0xAC, 0xA8, 0x99));
        pal.setColor(g, QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
        pal.setColor(g, QPalette::Light, QColor(0xFF, 0xFF, 0xFF));
        pal.setColor(g, QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
        pal.setColor(g, QPalette::ToolTipText, QColor(0, 0, 0));
    }
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0xAC, 0xA8, 0x99));
    pal.setColor(QPalette::Active, QPalette::Text, QColor(0, 0, 0));
    return pal;
}

inline void useFixedPalette()
{
    QApplication::setPalette(fixedPalette());
}
