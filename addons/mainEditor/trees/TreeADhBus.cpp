#include "addons/mainEditor/trees/TreeADhBus.h"
