#pragma once

#include "widgets/spin/CSpinButton.h"

#include <QPointer>
#include <QTimer>

class CVPopup;

// The stepping part of a value popup: a spin button bound to the popup's parameter that also
// confirms (Return, Enter) and cancels (Escape) the popup's list, steps by one for a wheel
// anywhere over the popup, and keeps the focus while it moves into the list window and back.
// It answers as "CSpinButton".
class CVPopupPrivateSpin : public CSpinButton {
public:
    // How long after a move the part takes the focus back.
    static constexpr int kKeepFocusMs = 100;

    explicit CVPopupPrivateSpin(CVPopup* owner);
    ~CVPopupPrivateSpin() override;

    // Binds the part directly to the owner's parameter and registers it.
    void assignServer(const TMemProxy_vst_rack_qx& owner, int channel);
    // Keeps the focus through a reparenting: focus loss is ignored until the timer gives the
    // focus back.
    void keepFocus();
    bool bindingComplete() const;

    // Input handed on by the popup and its list window, handled here and never passed back up
    // to them.
    void handOnKeyPress(QKeyEvent* e);
    void handOnKeyRelease(QKeyEvent* e);
    void handOnWheel(QWheelEvent* e);

    void stepBy(int n) override;
    void process(const quint8* data, int operation, quint32 extra) override;
    // The owner shows the part or keeps it hidden (CVPopup::showsSpinPart), not its binding.
    bool disableAutoHide() const override { return true; }

protected:
    void valueChange(int value) override;
    void wheelEvent(QWheelEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;

private:
    QPointer<CVPopup> owner;
    bool keepingFocus = false;
    QTimer keepFocusTimer;
};
