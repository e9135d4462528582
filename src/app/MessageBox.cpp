#include "app/MessageBox.h"
