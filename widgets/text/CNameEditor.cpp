#include "widgets/text/CNameEditor.h"

#include "memapi/TParamInfo.h"
#include "modelservice/ModelServiceIMemAPI_vst_rack_qx.h"
#include "utilities/ThreadFunctions.h"
#include "utilities/editors/LeavingControl.h"
#include "widgets/common/ControlBinding.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace {

// Every printable ASCII character but the colon, which the instrument's file names reserve.
const QString kNameCharacters =
    QStringLiteral(R"([A-Za-z0-9\s!#$%&'*+,\-./^_`{|}~;<=>?@"()\[\]\\]*)");

bool isEntryKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

} // namespace

CNameEditor::CNameEditor(QWidget* parent, const char* name)
    : CCustomLineEdit(parent, name ? name : "CNameEditor"),
      characters(new QRegularExpressionValidator(QRegularExpression(kNameCharacters), this)) {
    setValidator(characters);
    setFocusPolicy(Qt::ClickFocus);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setMouseTracking(true);
}

CNameEditor::~CNameEditor() = default;

void CNameEditor::connectMemAPI() {
    ControlBinding::registerObserver(*this, true, true);
}

ModelServiceIMemAPI_vst_rack_qx* CNameEditor::model() const {
    if (!memApi || !connected || !memAPIReady())
        return nullptr;
    return dynamic_cast<ModelServiceIMemAPI_vst_rack_qx*>(memApi);
}

QString CNameEditor::storedText(ModelServiceIMemAPI_vst_rack_qx& api) const {
    QString stored;
    api.MAPI_getStringParam(element(), param(), channel(), stored);
    return stored;
}

QString CNameEditor::trimmedForDisplay(const QString& text, TrancateMode mode) {
    const auto first =
        std::find_if(text.cbegin(), text.cend(), [](QChar c) { return !c.isSpace(); });
    if (first == text.cend())
        return mode == TrancateBothSpaces ? QString() : text;
    const auto last =
        std::find_if(text.crbegin(), text.crend(), [](QChar c) { return !c.isSpace(); });
    const qsizetype begin = first - text.cbegin();
    const qsizetype end = text.size() - (last - text.crbegin());
    switch (mode) {
    case TrancateNone:
        return text;
    case TrancateLeftSpaces:
        return text.mid(begin);
    case TrancateRightSpaces:
        return text.left(end);
    case TrancateBothSpaces:
        return text.mid(begin, end - begin);
    }
    return text;
}

void CNameEditor::setText(const QString& text) {
    if (ModelServiceIMemAPI_vst_rack_qx* api = model()) {
        if (storedText(*api) != text) {
            memApi->MAPI_save4undo(this);
            api->MAPI_setStringParam(element(), param(), channel(), text);
        }
        shownStored = trimmedForDisplay(text, mode);
    }
    QLineEdit::setText(trimmedForDisplay(text, mode));
}

void CNameEditor::finishEditing() {
    editing = false;
    ModelServiceIMemAPI_vst_rack_qx* api = model();
    // A name shown trimmed and left as it was is committed as stored, padding and all.
    if (api && text() == shownStored)
        setText(storedText(*api));
    else
        setText(text());
    emit acceptEdit();
}

void CNameEditor::forceAbort() {
    editing = false;
    emit abortEdit();
    if (ModelServiceIMemAPI_vst_rack_qx* api = model()) {
        setText(storedText(*api));
    }
}

void CNameEditor::abandonEntry() {
    if (editing)
        forceAbort();
}

void CNameEditor::process(const quint8* data, int operation, quint32) {
    if (!memApi || !connected)
        return;
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning()) {
        // A change notice from the memory API's own thread is shown on the Qt thread; a copy
        // has its stream only here and now.
        if (operation == kChanged)
            ControlBinding::onQtThreadOrPosted(*this);
        return;
    }
    ModelServiceIMemAPI_vst_rack_qx* api = model();
    if (!api)
        return;
    const QString stored = storedText(*api);
    if (operation == kChanged && editing) {
        forceAbort();
        passFocusToParent();
    }
    if (operation == kCopy && data)
        TParamInfoWriter(*this, QVariant(stored), ControlBinding::streamOf(data));
    if (!editing)
        setText(stored);
}

void CNameEditor::passFocusToParent() {
    clearFocus();
    if (QWidget* up = parentWidget())
        up->setFocus(Qt::OtherFocusReason);
}

void CNameEditor::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && editing) {
        finishEditing();
        passFocusToParent();
    }
    QLineEdit::keyPressEvent(event);
    if (isEntryKey(key))
        event->accept();
}

void CNameEditor::keyReleaseEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Escape && editing) {
        forceAbort();
        passFocusToParent();
    }
    QWidget::keyReleaseEvent(event);
    if (isEntryKey(key))
        event->accept();
}

void CNameEditor::focusInEvent(QFocusEvent* event) {
    editing = true;
    QLineEdit::focusInEvent(event);
}

void CNameEditor::focusOutEvent(QFocusEvent* event) {
    // The window losing the focus to another application leaves the field the focus widget:
    // the edit goes on when the user comes back. The focus going to a control that leaves the
    // window without applying (its close button, Cancel) drops the edit, as Escape does.
    QWidget* next = QApplication::focusWidget();
    if (next != this && editing && !QApplication::activePopupWidget()) {
        if (NS_Utilities_vst_rack_qx::isLeavingControl(next))
            forceAbort();
        else
            finishEditing();
    }
    QLineEdit::focusOutEvent(event);
}

void CNameEditor::enterEvent(QEnterEvent* event) {
    QLineEdit::enterEvent(event);
    showInformation();
}

void CNameEditor::leaveEvent(QEvent* event) {
    QLineEdit::leaveEvent(event);
    hideInformation();
}

QColor CNameEditor::paletteColour(QPalette::ColorRole role) const {
    return palette().color(role);
}

void CNameEditor::setPaletteColour(QPalette::ColorRole role, const QColor& colour) {
    QPalette p = palette();
    p.setColor(role, colour); // every colour group
    setPalette(p);
}

QColor CNameEditor::baseColor() const {
    return paletteColour(QPalette::Base);
}
void CNameEditor::setBaseColor(const QColor& colour) {
    setPaletteColour(QPalette::Base, colour);
}
QColor CNameEditor::textColor() const {
    return paletteColour(QPalette::Text);
}
void CNameEditor::setTextColor(const QColor& colour) {
    setPaletteColour(QPalette::Text, colour);
}
QColor CNameEditor::highlightColor() const {
    return paletteColour(QPalette::Highlight);
}
void CNameEditor::setHighlightColor(const QColor& colour) {
    setPaletteColour(QPalette::Highlight, colour);
}
QColor CNameEditor::highlightedTextColor() const {
    return paletteColour(QPalette::HighlightedText);
}
void CNameEditor::setHighlightedTextColor(const QColor& colour) {
    setPaletteColour(QPalette::HighlightedText, colour);
}
