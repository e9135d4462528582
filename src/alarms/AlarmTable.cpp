#include "alarms/AlarmTable.h"
