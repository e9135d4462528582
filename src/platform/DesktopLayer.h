#pragma once

class QWidget;

namespace platform {

enum class Layer
{
    AboveAll, // stays above every other window
    Desktop,  // sits on the desktop beneath every other window
};

// Puts a top-level window into `layer`, whether it is shown yet or not, and keeps it out of the
// taskbar and the pager.
void setDesktopLayer(QWidget *window, Layer layer);

// Keeps a shown window out of the taskbar and the pager; from its show event on, before the
// window is mapped, it is out of them from the start.
void skipTaskbarAndPager(QWidget *window);

} // namespace platform
