#include "addons/mainEditor/modebar/ModeSync.h"

ModeSync::ModeSync(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*) : QFrame(parent) {
    resize(183, 15);
}

void ModeSync::initialize(J5VIMemAPI_vst_rack_qx* memApi) {
    api = memApi;
}

void ModeSync::compareMode(bool) {}

void ModeSync::onlineClicked() {}

void ModeSync::onlineChanged(int) {}

void ModeSync::syncCompleted() {}
