#pragma once

#include "utilities/editors/InPlaceEditor.h"

#include <QRegularExpression>

namespace NS_Utilities_vst_rack_qx {

// Typed entry of a text over a control: the box takes at most 5 characters, checked by the
// rule that was current when the box was made, and proposes what was typed.
class CStrEdit : public InPlaceEditor {
    Q_OBJECT
public:
    CStrEdit(QWidget* parent, const char* name);
    ~CStrEdit() override;

    // Starts an entry on the text; the rule checks a box made by this call.
    void doEdit(const QString& text, const QRegularExpression& rule);

signals:
    void stringProposed(QString text);

protected:
    QValidator* makeValidator() override;
    void propose(const QString& text) override;

private:
    QRegularExpression m_rule;
};

} // namespace NS_Utilities_vst_rack_qx
