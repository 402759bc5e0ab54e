#pragma once

#include <QLineEdit>

class CMenuStyle;
class QMenu;
class QStyle;

namespace NS_Utilities_vst_rack_qx {

// The line edit of the in-place editors and the base of the widget library's name editor: it
// draws itself in the Windows style, shows its own context menu in the editor's menu style,
// and keeps Escape, Return and Enter from its parent (a dialog's default button, for example)
// and from the shortcuts of its window (a dialog's Escape), which would otherwise take the key
// before the entry sees it. Escape puts back the text it had when it got the focus and emits
// abortEdit(), and so does losing the focus to a control that leaves the window without applying
// (LeavingControl.h); losing the focus otherwise always finishes the entry, even with text that
// its validator does not accept.
class CCustomLineEdit : public QLineEdit {
    Q_OBJECT
public:
    CCustomLineEdit(QWidget* parent, const char* name);
    ~CCustomLineEdit() override;

    // Fills the menu with Undo, Redo, Cut, Copy and Paste, each enabled when it can act.
    void createMenu(QMenu* menu);

    // When an action of the context menu can act.
    enum class Availability { Undo, Redo, Selection, Paste };

    // Drops the entry as Escape does: the text it had when it got the focus, abortEdit(). A
    // window that closes over an entry calls it first, so that the focus it takes away does
    // not finish the entry with what was typed.
    virtual void abandonEntry();

signals:
    void abortEdit();
    // For subclasses; this class never emits it.
    void focusOut();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    bool isAvailable(Availability availability) const;
    // Paste is offered unless the clipboard's text would be refused by the validator.
    bool pasteAllowed() const;

    QString m_savedText;
    CMenuStyle* m_menuStyle;
};

// The Windows style that the in-place edit boxes draw themselves in: one instance, owned by the
// application object. Null while no application object exists.
QStyle* editBoxStyle();

} // namespace NS_Utilities_vst_rack_qx
