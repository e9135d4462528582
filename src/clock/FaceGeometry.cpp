#include "clock/FaceGeometry.h"
