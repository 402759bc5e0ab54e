#include "addons/mainEditor/mixers/adhbus/MixerADhBusLBar.h"

#include "console/memapi/J5VIMemAPI_vst_rack_qx.h"
#include "widgets/popups/CPopupDial.h"
#include "widgets/popups/CVPopup.h"
#include "widgets/sliders/CFader.h"
#include "widgets/text/CTextSlider.h"

MixerADhBusLBar::MixerADhBusLBar(QWidget* parent, MainEditorIEditorExtensions_vst_rack_qx* window_,
                                 int x, int y)
    : QFrame(parent), window(window_), highlight(formAndHighlight()) {
    move(x, y);
    connect(popupOutputSelect, qOverload<int>(&QAbstractSlider::valueChanged), this,
            &MixerADhBusLBar::outputSelectChanged);
}

StripHighlight MixerADhBusLBar::formAndHighlight() {
    // The form is set up first, in a statement of its own: the order in which the arguments of
    // one call are evaluated is unspecified (GCC takes them from the right), and the highlight
    // takes two of the form's pictures.
    setupUi(this);
    return StripHighlight(this, selectL, selectM);
}

void MixerADhBusLBar::setPart(int part) {
    partIndex = part;
    if (api)
        api->MAPI_assignServerPart(this, part);
}

void MixerADhBusLBar::voiceMode(bool on) {
    voice = on;
}

void MixerADhBusLBar::select(bool on) {
    highlight.select(on);
}

void MixerADhBusLBar::stretch(bool on) {
    highlight.stretch(on);
    if (on) {
        const bool sends = popupOutputSelect->value() == 0;
        dialReverbSend->setVisible(sends);
        dialChorusSend->setVisible(sends);
    } else {
        dialReverbSend->hide();
        dialChorusSend->hide();
    }
    for (QWidget* control :
         {static_cast<QWidget*>(dialPan), static_cast<QWidget*>(sliderLevel),
          static_cast<QWidget*>(textLevel), static_cast<QWidget*>(popupOutputSelect)})
        control->setVisible(on);
}

void MixerADhBusLBar::outputSelectChanged(int output) {
    const bool sends = highlight.isStretched() && output == 0;
    dialChorusSend->setVisible(sends);
    dialReverbSend->setVisible(sends);
}
