#pragma once

#include "addons/mainEditor/trees/TreeShellBase.h"

// The multi-common tree: its frame and its four ints of saved state; its pages come with it.
class TreeMultiCommon : public TreeShellBase<4> {
    Q_OBJECT

public:
    using TreeShellBase::TreeShellBase;
};
