#pragma once

#include <QCoreApplication>
#include <QWidget>

// The effect window's form: its object name, default size and title; it has no child widgets.
class Ui_ZlmEditor {
public:
    static constexpr int kWidth = 346;
    static constexpr int kHeight = 184;

    void setupUi(QWidget* form) {
        if (form->objectName().isEmpty()) {
            form->setObjectName("ZlmEditor");
        }
        form->resize(QSize(kWidth, kHeight).expandedTo(form->minimumSizeHint()));
        retranslateUi(form);
    }
    void retranslateUi(QWidget* form) {
        form->setWindowTitle(QCoreApplication::translate("ZlmEditor", "zlm_editor"));
    }
};

namespace Ui {
class ZlmEditor : public Ui_ZlmEditor {};
} // namespace Ui
