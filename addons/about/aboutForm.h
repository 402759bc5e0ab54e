#pragma once

class CBgFrame;
class CExpress;
class COnOffButton;
class QFrame;

// The about box's form (1014 x 655): the background, the close button and the three text lines,
// which the box fills in.
class Ui_about {
public:
    CBgFrame* aboutBackground;
    COnOffButton* closeButton;
    CExpress* labelVersion;
    CExpress* labelCopyright;
    CExpress* labelPlugInInfo;

    void setupUi(QFrame* box);
};
