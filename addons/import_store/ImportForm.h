#pragma once

class CBgFrame;
class CLabelDisplay;
class CNameEditor;
class COnOffButton;
class CRadioButton;
class QFrame;

// The Import window's form (1014 x 655): background, close, file and import buttons, the
// search field, the two view switches and the file name.
class Ui_import {
public:
    CBgFrame* importBackground;
    COnOffButton* btnClose;
    COnOffButton* btnFileOpen;
    COnOffButton* btnImport;
    CNameEditor* searchWord;
    CRadioButton* buttonCategory;
    CRadioButton* buttonBank;
    CLabelDisplay* lblFileName;

    void setupUi(QFrame* window);
};
