#pragma once

#include "addons/common/DialogModality.h"
#include "addons/common/EnterFrameAnimation.h"
#include "addons/import_store/StoreSuperClassForm.h"

#include <QFrame>

class CSimpleNotifier;
class J5VIMemAPI_vst_rack_qx;

// A store dialog: the frame with its Store button and blinking Enter mark, the name field and
// the keys (Return and Enter store, or end a name being typed; Escape closes, or abandons a name
// being typed). It closes when the instrument's mode changes, since what it would store belongs
// to the mode it was opened in. What is stored is the subclass's.
class StoreSuperClass : public QFrame, public Ui_storeSuperClass {
    Q_OBJECT

public:
    // The dialog takes the keyboard and ends compare and library; notes keep playing.
    static constexpr unsigned kModalSteps =
        DialogModality::TakeKeyboard | DialogModality::EndCompareAndLibrary;

    explicit StoreSuperClass(QWidget* parent);

    // Performs the store; true when something was stored.
    virtual bool doStore() = 0;
    virtual J5VIMemAPI_vst_rack_qx* memapi() = 0;
    virtual void initialize();
    void terminate() {}

    const EnterFrameAnimation& enterAnimation() const { return enterGlow; }
    int enterTimer() const { return enterTimerId; }

public slots:
    // Whether the Store button is offered.
    virtual void selectChanged() = 0;
    void accept();
    void cancel();
    void modeChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    // Ends a name being typed without writing it; true when one was.
    bool abandonNameEdit();

    J5VIMemAPI_vst_rack_qx* api = nullptr;

private:
    CSimpleNotifier* modeNotifier = nullptr;
    int openedMode = 0;
    int enterTimerId = 0;
    EnterFrameAnimation enterGlow;
};
