/*
 * Runs an edit box over a control, from showing it to handing on the typed text. A derived class
 * calls startEntry, which finds or makes the box, fills it and focuses it. The box's signals then
 * lead to acceptInput, which calls the derived propose, or to abortInput. Whether the box is
 * hidden is the only record of whether an entry is running.
 */
#include "utilities/editors/InPlaceEditor.h"

#include "utilities/editors/CCustomLineEdit.h"

#include <QPalette>

namespace NS_Utilities_vst_rack_qx {

namespace {

// Both kinds of controller find the one box of a parent by this name.
constexpr char EditBoxName[] = "krqx_in_place_edit_box";

} // namespace

InPlaceEditor::InPlaceEditor(QWidget* parent, const char* name, int maximumLength)
    : QObject(parent), m_maximumLength(maximumLength) {
    setObjectName(QLatin1String(name));
}

InPlaceEditor::~InPlaceEditor() = default;

void InPlaceEditor::setBackgroundColor(const QColor& colour) {
    m_background = colour;
}

void InPlaceEditor::setForegroundColor(const QColor& colour) {
    m_foreground = colour;
}

QWidget* InPlaceEditor::parentWidget() const {
    return qobject_cast<QWidget*>(parent());
}

QLineEdit* InPlaceEditor::existingEditBox() const {
    QWidget* control = parentWidget();
    return control ? control->findChild<QLineEdit*>(QLatin1String(EditBoxName)) : nullptr;
}

QLineEdit* InPlaceEditor::editBox() {
    QWidget* control = parentWidget();
    if (!control)
        return nullptr;
    if (QLineEdit* box = existingEditBox())
        return box;
    auto* box = new CCustomLineEdit(control, EditBoxName);
    // Return raises both signals, so acceptInput can run twice for one entry; the second run finds
    // the box hidden and stops.
    connect(box, &QLineEdit::editingFinished, this, &InPlaceEditor::acceptInput);
    connect(box, &QLineEdit::returnPressed, this, &InPlaceEditor::acceptInput);
    connect(box, &CCustomLineEdit::abortEdit, this, &InPlaceEditor::abortInput);
    QPalette palette = box->palette();
    palette.setColor(box->backgroundRole(), m_background);
    palette.setColor(box->foregroundRole(), m_foreground);
    box->setPalette(palette);
    box->setFrame(false);
    box->setMaxLength(m_maximumLength);
    box->setFocusPolicy(Qt::ClickFocus);
    box->setAlignment(Qt::AlignCenter);
    // One pixel row more than the control, above it.
    box->setGeometry(0, -1, control->width(), control->height() + 1);
    // makeValidator is virtual, so it is called here and not in the constructor, where the derived
    // part does not exist yet.
    box->setValidator(makeValidator());
    box->hide();
    return box;
}

void InPlaceEditor::startEntry(const QString& text) {
    QLineEdit* box = editBox();
    if (!box)
        return;
    box->setText(text);
    box->selectAll();
    box->show();
    box->raise();
    box->setFocus(Qt::OtherFocusReason);
}

void InPlaceEditor::acceptInput() {
    QLineEdit* box = existingEditBox();
    // isHidden looks at the box's own state, so a box inside a hidden window still counts as open.
    if (!box || box->isHidden())
        return;
    const QString text = box->text();
    // Hidden before propose runs: hiding takes the focus away, and a further editingFinished, from
    // that or from a slot of the proposal, must find the entry closed. The text is read first for
    // the same reason.
    box->hide();
    propose(text);
}

void InPlaceEditor::abortInput() {
    QLineEdit* box = existingEditBox();
    emit aborted();
    if (box)
        box->hide();
    if (QWidget* control = parentWidget())
        control->setFocus(Qt::OtherFocusReason);
}

} // namespace NS_Utilities_vst_rack_qx
