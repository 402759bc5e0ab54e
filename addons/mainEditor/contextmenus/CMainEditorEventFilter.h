#pragma once

#include "addons/common/CEventFilter.h"

class MainEditorIEditorExtensions;

// The right-button menu of the main window's areas: the window's fifteen commands, each entry
// disabled while the window's predicate for it says no. The subclasses say which entries an
// area shows (a rule of the window's selection and mode) and what they do before the menu (a
// click on the button or strip under the mouse). The window clears its screen-switch hold when
// the menu closes. Qt class name "CMainEditorEventFilter".
class CMainEditorEventFilter : public CEventFilter {
    Q_OBJECT

public:
    enum Entry {
        MenuItemUndo = 0,
        MenuItemRedo = 1,
        MenuItemCopy = 2,
        MenuItemPaste = 3,
        MenuItemMultiInitialize = 5,
        MenuItemVoiceInitializeMultiMode = 6,
        MenuItemVoiceInitializeVoiceMode = 7,
        MenuItemGlobalStore = 9,
        MenuItemMultiStore = 10,
        MenuItemVoiceStore = 11,
        MenuItemMixerMode = 13,
        MenuItemEditMode = 14,
    };
    static constexpr int kRowCount = 15;
    static const MenuRow popupMenuList[kRowCount];

    // Which entries an area shows: every one, or the rules E, C, M, T and B of the areas.
    enum class Rule { All, Edit, EditCopyable, MixerOther, TreeRadio, Bar };
    // What the rules read of the window.
    struct WindowState {
        int selectKind;
        bool voiceMode;
    };
    static WindowState stateOf(const MainEditorIEditorExtensions& window);
    // The entries a rule hides, one bit per entry; a rule other than All hides every entry
    // without a window (null state).
    static quint32 hiddenEntries(Rule rule, const WindowState* window);

    CMainEditorEventFilter(QWidget* target, QObject* parent);

    // The string in column of the installed row is the one in entryColumn of the table's entry.
    bool isEqualMenu(int row, int column, int entry, int entryColumn) const;

    bool isMaskMenu(QWidget* receiver, int row) override;
    void createMenu(const QPoint& globalPos) override;
    bool isCreateAction(QWidget* receiver, int row) override;

protected:
    CMainEditorEventFilter(QWidget* target, QObject* parent, Rule rule);
    void menuClosed() override;
    MainEditorIEditorExtensions* window() const;

private:
    Rule rule = Rule::All;
};
