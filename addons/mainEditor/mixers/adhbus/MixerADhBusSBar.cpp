#include "addons/mainEditor/mixers/adhbus/MixerADhBusSBar.h"

MixerADhBusSBar::MixerADhBusSBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx*, int x,
                                 int y)
    : QFrame(parent) {
    move(x, y);
}

void MixerADhBusSBar::setPart(int part) {
    partNumber = part;
}

void MixerADhBusSBar::select(bool) {}

void MixerADhBusSBar::stretch(bool) {}
