#include "app/ExitRequests.h"
