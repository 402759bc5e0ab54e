#pragma once

#include <array>

class CBgFrame;
class CExpress;
class COnOffButton;
class CVPopup;
class QFrame;

namespace Ui {

// The VSTi Setup dialog's form (1014 x 655): one popup per channel of the plug-in's eight
// stereo outputs, left channels in the left column. Texts translated in the context "setupVSTi".
class setupVSTi {
public:
    static constexpr int kChannels = 16;

    CBgFrame* setupBackground;
    COnOffButton* btnClose;
    CExpress* frameEnter;
    COnOffButton* btnAuto;
    COnOffButton* btnClear;
    // lstAudioInputPort1 to lstAudioInputPort16, channel order.
    std::array<CVPopup*, kChannels> lstAudioInputPort;
    COnOffButton* btnOK;
    COnOffButton* btnCancel;

    void setupUi(QFrame* dialog);
    void retranslateUi(QFrame* dialog);
};

} // namespace Ui
