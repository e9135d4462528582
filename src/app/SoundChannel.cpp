#include "app/SoundChannel.h"
