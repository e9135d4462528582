#include "platform/AutoRunEntry.h"
