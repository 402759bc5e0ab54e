#pragma once

#include "addons/mainEditor/trees/TreeShellBase.h"

// The audio-input tree: its frame and its one int of saved state; its pages come with it.
class TreeADhBus : public TreeShellBase<1> {
    Q_OBJECT

public:
    using TreeShellBase::TreeShellBase;
    void setPart(int part) { shownPart = part; }
    int part() const { return shownPart; }

private:
    int shownPart = 0;
};
