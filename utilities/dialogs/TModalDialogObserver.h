#pragma once

#include <QObject>

// Lets the editor host find out whether a modal dialog is still open and make it close itself,
// so that the host goes away only after its dialogs are gone.
class TModalDialogObserver : public QObject {
    Q_OBJECT
public:
    explicit TModalDialogObserver(QObject* parent);
    ~TModalDialogObserver() override;

    // Whether an application-modal widget is active; any thread may ask.
    bool moreProcessingNeeded() const;

public slots:
    // On the Qt thread, makes the active modal widget close itself as rejected at the next turn
    // of the event loop; nested dialogs close one per call. Nothing from another thread or
    // without a modal widget.
    void cancelAllDialogs();
};
