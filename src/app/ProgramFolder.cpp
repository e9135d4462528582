#include "app/ProgramFolder.h"
