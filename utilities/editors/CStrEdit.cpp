/*
 * Runs a short text entry whose allowed input is set by a regular expression that the caller
 * passes with each entry.
 */
#include "utilities/editors/CStrEdit.h"

#include <QRegularExpressionValidator>

namespace NS_Utilities_vst_rack_qx {

namespace {

constexpr int TextLength = 5;

} // namespace

CStrEdit::CStrEdit(QWidget* parent, const char* name) : InPlaceEditor(parent, name, TextLength) {}

CStrEdit::~CStrEdit() = default;

void CStrEdit::doEdit(const QString& text, const QRegularExpression& rule) {
    // Stored before startEntry, because that call may make the box, and makeValidator then reads
    // m_rule.
    m_rule = rule;
    startEntry(text);
}

QValidator* CStrEdit::makeValidator() {
    return new QRegularExpressionValidator(m_rule, this);
}

void CStrEdit::propose(const QString& text) {
    emit stringProposed(text);
}

} // namespace NS_Utilities_vst_rack_qx
