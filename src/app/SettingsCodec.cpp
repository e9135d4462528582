#include "app/SettingsCodec.h"
