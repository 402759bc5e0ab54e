#pragma once

#include "widgets/dials/CDial.h"

#include <QPointer>

class CPopupDial;

// The enlarged copy of a popup dial: a dial over the owner's window, drawn from the owner's
// popupImage with the value text in its label rectangle, scaled between the owner's size and
// its own while it grows and shrinks. It tracks the mouse without a button, so that leaving it
// closes it.
class CPopupDialChildPopup : public CDial {
public:
    CPopupDialChildPopup(QWidget* parent, CPopupDial* owner);

    // Binds the copy directly to the owner's parameter.
    void assignServer(const TMemProxy_vst_rack_qx& owner, int channel);
    void setLabelText(const QString& text);
    QString labelText() const { return label; }
    // Inside the copy, and with circlePopup inside its inscribed circle.
    bool isEnter(const QPoint& point) const;
    double scale() const { return growth; }
    void setScale(double scale) { growth = scale; }
    void polish() override {}
    void repaintScreenPrimitive(QPainter& painter) override;

protected:
    void keyReleaseEvent(QKeyEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void closeFromPopup();

    QPointer<CPopupDial> owner;
    QString label;
    double growth = 0.0;
};
