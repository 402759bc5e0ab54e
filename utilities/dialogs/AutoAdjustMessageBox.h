#pragma once

#include <QMessageBox>

namespace NS_Utilities_vst_rack_qx {

// A message box whose buttons all get one fixed size and whose own size stays as it was laid
// out, so that every question of the editor looks the same whatever its button texts. A button
// width or height below 1 keeps that dimension of each button as laid out.
class AutoAdjustMessageBox : public QMessageBox {
public:
    explicit AutoAdjustMessageBox(QWidget* parent);
    AutoAdjustMessageBox(Icon icon, const QString& title, const QString& text, int buttonWidth,
                         int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                         StandardButton escapeButton, QWidget* parent, Qt::WindowFlags flags);
    ~AutoAdjustMessageBox() override;

    // Show a box with their icon modally as a fixed-size dialog and answer the standard button
    // that closed it; the box is gone when they return.
    static int question(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                        int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                        StandardButton escapeButton);
    static int critical(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                        int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                        StandardButton escapeButton);
    static int information(QWidget* parent, const QString& title, const QString& text,
                           int buttonWidth, int buttonHeight, StandardButtons buttons,
                           StandardButton defaultButton, StandardButton escapeButton);
    static int warning(QWidget* parent, const QString& title, const QString& text, int buttonWidth,
                       int buttonHeight, StandardButtons buttons, StandardButton defaultButton,
                       StandardButton escapeButton);
};

} // namespace NS_Utilities_vst_rack_qx
