#include "clock/ClockWindow.h"
