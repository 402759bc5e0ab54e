#include "addons/mainEditor/trees/TreeMultiCommon.h"
