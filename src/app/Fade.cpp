#include "app/Fade.h"
