#include "utilities/dialogs/AutoAdjustMessageBox.h"

#include "utilities/dialogs/NestedLoopRuns.h"

#include <QAbstractButton>
#include <QLayout>

namespace NS_Utilities_vst_rack_qx {

namespace {

constexpr Qt::WindowFlags FixedSizeDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint;

int showModal(QMessageBox::Icon icon, QWidget* parent, const QString& title, const QString& text,
              int buttonWidth, int buttonHeight, QMessageBox::StandardButtons buttons,
              QMessageBox::StandardButton defaultButton, QMessageBox::StandardButton escapeButton) {
    AutoAdjustMessageBox box(icon, title, text, buttonWidth, buttonHeight, buttons, defaultButton,
                             escapeButton, parent, FixedSizeDialog);
    // Through the editor's nested loops: a host that goes ends the question as its escape would.
    return execMessageBox(box, parent);
}

} // namespace

AutoAdjustMessageBox::AutoAdjustMessageBox(QWidget* parent) : QMessageBox(parent) {}

AutoAdjustMessageBox::AutoAdjustMessageBox(Icon icon, const QString& title, const QString& text,
                                           int buttonWidth, int buttonHeight,
                                           StandardButtons buttons, StandardButton defaultButton,
                                           StandardButton escapeButton, QWidget* parent,
                                           Qt::WindowFlags flags)
    : QMessageBox(icon, title, text, buttons, parent, flags) {
    setDefaultButton(defaultButton);
    setEscapeButton(escapeButton);
    // The buttons' own sizes are those of the laid-out box.
    layout()->activate();
    const QList<QAbstractButton*> all = QMessageBox::buttons();
    for (QAbstractButton* button : all) {
        button->setFixedSize(buttonWidth >= 1 ? buttonWidth : button->width(),
                             buttonHeight >= 1 ? buttonHeight : button->height());
    }
    layout()->activate();
    setFixedSize(width(), height());
}

AutoAdjustMessageBox::~AutoAdjustMessageBox() = default;

int AutoAdjustMessageBox::question(QWidget* parent, const QString& title, const QString& text,
                                   int buttonWidth, int buttonHeight, StandardButtons buttons,
                                   StandardButton defaultButton, StandardButton escapeButton) {
    return showModal(Question, parent, title, text, buttonWidth, buttonHeight, buttons,
                     defaultButton, escapeButton);
}

int AutoAdjustMessageBox::critical(QWidget* parent, const QString& title, const QString& text,
                                   int buttonWidth, int buttonHeight, StandardButtons buttons,
                                   StandardButton defaultButton, StandardButton escapeButton) {
    return showModal(Critical, parent, title, text, buttonWidth, buttonHeight, buttons,
                     defaultButton, escapeButton);
}

int AutoAdjustMessageBox::information(QWidget* parent, const QString& title, const QString& text,
                                      int buttonWidth, int buttonHeight, StandardButtons buttons,
                                      StandardButton defaultButton, StandardButton escapeButton) {
    return showModal(Information, parent, title, text, buttonWidth, buttonHeight, buttons,
                     defaultButton, escapeButton);
}

int AutoAdjustMessageBox::warning(QWidget* parent, const QString& title, const QString& text,
                                  int buttonWidth, int buttonHeight, StandardButtons buttons,
                                  StandardButton defaultButton, StandardButton escapeButton) {
    return showModal(Warning, parent, title, text, buttonWidth, buttonHeight, buttons,
                     defaultButton, escapeButton);
}

} // namespace NS_Utilities_vst_rack_qx
