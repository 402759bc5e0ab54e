#pragma once

class CNameEditor;
class QWidget;

namespace Ui {

// The multi name page's form: one name field bound to the mixing's name, in the context
// "MultiCommonMultiName".
class MultiCommonMultiName {
public:
    CNameEditor* multiNameEdit;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};

} // namespace Ui
