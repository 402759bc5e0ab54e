#pragma once

class CExpress;
class CLabelDisplay;
class QWidget;

namespace Ui {

// The progress strip's form (571 x 35): the front image over the whole bar and the caption
// label across its middle.
class syncBar {
public:
    CExpress* lblFront;
    CLabelDisplay* lblText;

    void setupUi(QWidget* bar);
    void retranslateUi(QWidget* bar);
};

} // namespace Ui
