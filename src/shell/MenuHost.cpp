#include "shell/MenuHost.h"
