#pragma once

class CBgFrame;
class CExpress;
class CNameEditor;
class COnOffButton;
class QFrame;

// The store dialogs' form (1014 x 655): the background, the close button, the Store button
// inside its Enter frame and the name field.
class Ui_storeSuperClass {
public:
    CBgFrame* storeBackground;
    COnOffButton* btnClose;
    CExpress* frameEnter;
    COnOffButton* btnStore;
    CNameEditor* storeNameEdit;

    void setupUi(QFrame* dialog);
};
