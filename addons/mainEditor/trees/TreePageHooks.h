#pragma once

#include <QWidget>

class CEditor;
class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;
class QObject;

// Set-ups that every tree applies to the pages it creates and keeps.
namespace TreePageHooks {

// The first widget of class Widget below widget, children in order and each child's subtree
// before the next child; widget itself only when no subtree holds one. Null for a null widget.
template <class Widget> QWidget* searchObject(QWidget* widget) {
    if (!widget)
        return nullptr;
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            if (QWidget* found = searchObject<Widget>(static_cast<QWidget*>(child)))
                return found;
    return qobject_cast<Widget*>(widget) ? widget : nullptr;
}

// Gives a page the product fonts and puts filter on it and every widget inside it.
void preparePage(CEditor* page, QObject* filter);
// The first name editor inside page keeps its own context menu: filter comes off it.
void keepNameEditorMenu(QWidget* page, QObject* filter);
// The sub-view (0-3) an effect page shows, or fallback when page is none or shows none yet.
int effectSelectionOf(const QWidget* page, int fallback);
// Shows sub-view selection (0-3) on page when it is an effect page; other values change nothing.
void showEffectSelection(QWidget* page, int selection);

// The notifiers of the file, global and multi edit marks, which a tree shows on its page.
struct EditFlagNotifiers {
    CSimpleNotifier* all = nullptr;
    CSimpleNotifier* global = nullptr;
    CSimpleNotifier* multi = nullptr;

    // Watches the three marks on channel 0; each change calls receiver's updateEditFlag().
    void create(J5VIMemAPI_vst_rack_qx& api, QObject* receiver);
    // Shows editor's marks; the multi mark never in voice mode. Nothing before create.
    void show(CEditor* editor, bool voiceMode) const;
};

// Shows editor's file, global and multi edit marks from the three notifiers' values; the multi
// mark never in voice mode. Nothing while editor or a notifier is missing.
void showEditFlags(CEditor* editor, const CSimpleNotifier* all, const CSimpleNotifier* global,
                   const CSimpleNotifier* multi, bool voiceMode);

} // namespace TreePageHooks
