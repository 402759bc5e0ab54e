#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class IClientServices;
class J5VIMemAPI_vst_rack_qx;
class QAction;
class QWidget;

// What makes an add-on's dialog modal over the editor while it is shown: the other editor
// windows of the main widget lose their keys (this object filters them) and their enabled
// actions, and the menu bar is locked once; the steps given add more (the synchronisation
// dialogs pause note-on reception and end compare and library; the about box only takes the
// keyboard). The hide gives back exactly what the show took. Without client services or a main
// widget only compare and library end, and nothing is locked. A second show or hide in a row
// does nothing, so the counting menu-bar lock stays balanced.
class DialogModality : public QObject {
public:
    enum Step : unsigned {
        // Note-on reception pauses while the dialog is shown.
        PauseNoteInput = 0x1,
        // A running compare and an open library panel end when the dialog shows.
        EndCompareAndLibrary = 0x2,
        // The dialog's window is activated and the dialog takes the keyboard focus, even when
        // no widget had it before.
        TakeKeyboard = 0x4,
    };
    static constexpr unsigned kSyncDialogSteps = PauseNoteInput | EndCompareAndLibrary;

    explicit DialogModality(unsigned steps = kSyncDialogSteps) : steps(steps) {}

    // True when this show was the first since the last hide.
    bool show(QWidget* dialog, IClientServices* services, J5VIMemAPI_vst_rack_qx* api);
    // True when a shown dialog was hidden (the caller then ends and closes it). An entry typed
    // into a field of the dialog is dropped, never written.
    bool hide(QWidget* dialog, IClientServices* services, J5VIMemAPI_vst_rack_qx* api);
    bool isShown() const { return shown; }
    // The actions of other windows this dialog disabled and that still exist.
    int disabledActionCount() const;

protected:
    // Swallows key presses and releases of the windows it watches.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static QWidget* mainWidgetOf(IClientServices* services);
    static QList<QWidget*> otherEditorWindows(QWidget* main, const QWidget* dialog);

    unsigned steps;
    bool shown = false;
    QList<QPointer<QAction>> disabledActions;
};
