#include "addons/mainEditor/trees/CTreeRadioEventFilter.h"
