#include "app/AppSettings.h"
