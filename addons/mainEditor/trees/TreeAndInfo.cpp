#include "addons/mainEditor/trees/TreeAndInfo.h"

#include "widgets/text/CLabelDisplay.h"

#include <QPushButton>

TreeAndInfo::TreeAndInfo(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*)
    : QFrame(parent), slide(new QPushButton(this)) {
    resize(203, 540);
    slide->setObjectName(QStringLiteral("slideScreenButton"));
    slide->setCheckable(true);
    // The information line below the trees; the window decides what it shows.
    auto* info = new CLabelDisplay(this, "info");
    info->setGeometry(4, 452, 195, 84);
}

void TreeAndInfo::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void TreeAndInfo::refresh() {}

void TreeAndInfo::setMultiCommon() {}

void TreeAndInfo::setPart(int) {}

void TreeAndInfo::setADhBus(int) {}

void TreeAndInfo::voiceMode(bool) {}

void TreeAndInfo::compareMode(bool) {}

void TreeAndInfo::saveState(KeepState& state) const {
    state = kept;
}

void TreeAndInfo::loadState(const KeepState& state) {
    if (state.size() == kStateSize)
        kept = state;
}
