#pragma once

#include "utilities/editors/InPlaceEditor.h"

namespace NS_Utilities_vst_rack_qx {

// Typed entry of a number over a control: the box takes at most 6 characters and numbers from
// -999999.9 to 999999.9 with 6 decimals, and proposes what was typed as a number (0 for text
// that is none).
class CNumEdit : public InPlaceEditor {
    Q_OBJECT
public:
    CNumEdit(QWidget* parent, const char* name);
    ~CNumEdit() override;

    // Starts an entry on the number that the control shows: the text up to its first letter
    // (so that units drop away), printed again with the printf-style format for one double
    // unless it holds the euro sign.
    void doEdit(const QString& text, const char* format);

signals:
    void numberProposed(double value);

protected:
    QValidator* makeValidator() override;
    void propose(const QString& text) override;
};

} // namespace NS_Utilities_vst_rack_qx
