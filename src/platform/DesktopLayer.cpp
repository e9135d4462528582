#include "platform/DesktopLayer.h"
