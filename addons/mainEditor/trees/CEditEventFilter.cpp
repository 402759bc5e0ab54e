#include "addons/mainEditor/trees/CEditEventFilter.h"
