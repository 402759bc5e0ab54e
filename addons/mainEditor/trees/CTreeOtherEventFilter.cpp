#include "addons/mainEditor/trees/CTreeOtherEventFilter.h"
