#include "alarms/AlarmScheduler.h"
