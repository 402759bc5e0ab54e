#include "utilities/editors/CCustomLineEdit.h"

#include "utilities/editors/LeavingControl.h"
#include "utilities/menus/CMenuStyle.h"
#include "utilities/menus/SetMenuStyle.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDoubleValidator>
#include <QKeyEvent>
#include <QMenu>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QStyleFactory>

namespace NS_Utilities_vst_rack_qx {

namespace {

bool isEntryKey(int key) {
    return key == Qt::Key_Escape || key == Qt::Key_Return || key == Qt::Key_Enter;
}

// Escape, Return or Enter alone (Enter comes from the keypad).
bool isPlainEntryKey(const QKeyEvent& event) {
    return isEntryKey(event.key()) && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

struct EditAction {
    const char* text;
    void (*slot)(QLineEdit*);
    const char* shortcut;
    CCustomLineEdit::Availability available;
    bool separatorBefore;
};

constexpr EditAction EditActions[] = {
    {QT_TRANSLATE_NOOP("CCustomLineEdit", "&Undo"), [](QLineEdit* edit) { edit->undo(); }, "Ctrl+Z",
     CCustomLineEdit::Availability::Undo, false},
    {QT_TRANSLATE_NOOP("CCustomLineEdit", "&Redo"), [](QLineEdit* edit) { edit->redo(); }, "Ctrl+Y",
     CCustomLineEdit::Availability::Redo, false},
    {QT_TRANSLATE_NOOP("CCustomLineEdit", "Cu&t"), [](QLineEdit* edit) { edit->cut(); }, "Ctrl+X",
     CCustomLineEdit::Availability::Selection, true},
    {QT_TRANSLATE_NOOP("CCustomLineEdit", "&Copy"), [](QLineEdit* edit) { edit->copy(); }, "Ctrl+C",
     CCustomLineEdit::Availability::Selection, false},
    {QT_TRANSLATE_NOOP("CCustomLineEdit", "&Paste"), [](QLineEdit* edit) { edit->paste(); },
     "Ctrl+V", CCustomLineEdit::Availability::Paste, false},
};

bool wholeMatch(const QRegularExpression& rule, const QString& text) {
    const QRegularExpression anchored(QRegularExpression::anchoredPattern(rule.pattern()),
                                      rule.patternOptions());
    return anchored.match(text).hasMatch();
}

} // namespace

QStyle* editBoxStyle() {
    static QPointer<QStyle> style;
    if (!style && QCoreApplication::instance()) {
        style = QStyleFactory::create(QStringLiteral("Windows"));
        if (style)
            style->setParent(QCoreApplication::instance());
    }
    return style.data();
}

CCustomLineEdit::CCustomLineEdit(QWidget* parent, const char* name)
    : QLineEdit(parent), m_menuStyle(new CMenuStyle) {
    setObjectName(QLatin1String(name));
    if (QStyle* style = editBoxStyle())
        setStyle(style);
}

CCustomLineEdit::~CCustomLineEdit() {
    delete m_menuStyle;
}

void CCustomLineEdit::createMenu(QMenu* menu) {
    if (!menu)
        return;
    for (const EditAction& edit : EditActions) {
        if (edit.separatorBefore)
            menu->addSeparator();
        QAction* action =
            menu->addAction(QCoreApplication::translate("CCustomLineEdit", edit.text));
        action->setShortcut(QKeySequence(QLatin1String(edit.shortcut)));
        action->setEnabled(isAvailable(edit.available));
        connect(action, &QAction::triggered, this, [this, slot = edit.slot] { slot(this); });
    }
}

bool CCustomLineEdit::isAvailable(Availability availability) const {
    switch (availability) {
    case Availability::Undo:
        return isUndoAvailable();
    case Availability::Redo:
        return isRedoAvailable();
    case Availability::Selection:
        return hasSelectedText();
    case Availability::Paste:
        return pasteAllowed();
    }
    return false;
}

bool CCustomLineEdit::pasteAllowed() const {
    const QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard || !validator())
        return true;
    const QString text = clipboard->text();
    if (const auto* rule = qobject_cast<const QRegularExpressionValidator*>(validator()))
        return !text.isNull() && wholeMatch(rule->regularExpression(), text);
    if (const auto* number = qobject_cast<const QDoubleValidator*>(validator())) {
        QString candidate = text;
        int position = 0;
        return number->validate(candidate, position) == QValidator::Acceptable;
    }
    return true;
}

bool CCustomLineEdit::event(QEvent* event) {
    // A window's shortcut takes its key on the press, before the entry sees it: the dialog's
    // Escape would close the window and the focus it takes away would commit what was typed.
    if (event->type() == QEvent::ShortcutOverride &&
        isPlainEntryKey(*static_cast<QKeyEvent*>(event))) {
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void CCustomLineEdit::keyPressEvent(QKeyEvent* event) {
    QLineEdit::keyPressEvent(event);
    if (isEntryKey(event->key()))
        event->accept();
}

void CCustomLineEdit::abandonEntry() {
    setText(m_savedText);
    emit abortEdit();
}

void CCustomLineEdit::keyReleaseEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        abandonEntry();
    QWidget::keyReleaseEvent(event);
    if (isEntryKey(event->key()))
        event->accept();
}

void CCustomLineEdit::focusInEvent(QFocusEvent* event) {
    m_savedText = text();
    QLineEdit::focusInEvent(event);
}

void CCustomLineEdit::focusOutEvent(QFocusEvent* event) {
    // The focus going to a control that leaves the window without applying (its close button,
    // Cancel) drops the entry before the focus loss can finish it.
    if (isLeavingControl(QApplication::focusWidget()))
        abandonEntry();
    if (const QValidator* check = validator()) {
        QString current = text();
        int position = cursorPosition();
        if (check->validate(current, position) != QValidator::Acceptable)
            emit editingFinished();
    }
    QLineEdit::focusOutEvent(event);
}

void CCustomLineEdit::contextMenuEvent(QContextMenuEvent* event) {
    QPointer<QMenu> menu = createStandardContextMenu();
    menu->clear();
    setMenuStyle(m_menuStyle, menu.data());
    createMenu(menu);
    setCursor(Qt::ArrowCursor);
    menu->exec(event->globalPos());
    setCursor(Qt::IBeamCursor);
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    delete menu.data();
}

} // namespace NS_Utilities_vst_rack_qx
