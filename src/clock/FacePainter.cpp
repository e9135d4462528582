#include "clock/FacePainter.h"
