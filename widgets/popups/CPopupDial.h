#pragma once

#include "utilities/text/TextFunctions.h"
#include "widgets/common/ReplaceExpression.h"
#include "widgets/dials/CDial.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QRect>
#include <QTimer>

#include <functional>

class CPopupDialChildPopup;

// A small dial that, pressed while the editor's guide mode is on, opens an enlarged copy of
// itself over its window: drawn from popupImage, with the value text in popupLabelRect. The
// copy grows out of the dial in 200 ms, is bound to the same parameter while open and edits it
// like the dial, and shrinks back when the pointer is released outside it, it loses the focus,
// Escape or Return is pressed, or the dial is hidden. With guide mode off it is a plain dial.
// Its Qt class name is "CPopupDial".
class CPopupDial : public CDial {
    Q_OBJECT
    Q_PROPERTY(bool popup READ popupAllowed WRITE setPopup)
    Q_PROPERTY(bool circlePopup READ circlePopup WRITE setCirclePopup)
    Q_PROPERTY(QPixmap popupImage READ popupImage WRITE setPopupImage)
    Q_PROPERTY(QRect popupLabelRect READ popupLabelRect WRITE setPopupLabelRect)
    Q_PROPERTY(QColor popupLabelColor READ popupLabelColor WRITE setPopupLabelColor)
    Q_PROPERTY(QString trimLabel READ trimLabel WRITE setTrimLabel)
    Q_PROPERTY(QString replaceBefore READ replaceBefore WRITE setReplaceBefore)
    Q_PROPERTY(QString replaceAfter READ replaceAfter WRITE setReplaceAfter)

public:
    static constexpr int kAnimationMs = 200;
    static constexpr int kAnimationTickMs = 30;
    // Milliseconds of a monotonic clock.
    using Clock = std::function<qint64()>;

    explicit CPopupDial(QWidget* parent = nullptr);
    ~CPopupDial() override;

    void connectMemAPI() override;

    bool popupAllowed() const { return allowed; }
    void setPopup(bool on) { allowed = on; }
    bool circlePopup() const { return circle; }
    void setCirclePopup(bool on) { circle = on; }
    QPixmap popupImage() const { return image; }
    void setPopupImage(const QPixmap& pixmap) { image = pixmap; }
    QRect popupLabelRect() const { return labelRect; }
    void setPopupLabelRect(const QRect& rect) { labelRect = rect; }
    QColor popupLabelColor() const { return labelColour; }
    void setPopupLabelColor(const QColor& colour) { labelColour = colour; }
    QString trimLabel() const { return ellipsis; }
    void setTrimLabel(const QString& label) { ellipsis = label; }
    QString replaceBefore() const { return before; }
    void setReplaceBefore(const QString& expression) { before = expression; }
    QString replaceAfter() const { return after; }
    void setReplaceAfter(const QString& text) { after = text; }

    // Opens or closes the enlarged copy (see the class comment for when it refuses).
    void popupAction(bool open);
    bool isPopupOpen() const { return openState; }
    bool isAnimating() const { return animation.isActive(); }
    CPopupDialChildPopup* popupWidget() const;
    // The value text as the copy shows it: shortened, when asked, to the label rectangle with
    // the dial's font and trim mark of that moment.
    const QString& labelText() const;
    // The animation's clock; a monotonic clock unless replaced (tests step their own).
    void setAnimationClock(Clock clock);

public slots:
    // Shows the value text in the copy's label, with replaceBefore's matches replaced and
    // shortened to the label's width. A copy not shown is given its label when it opens.
    void setPopupLabelText(const QString&);
    void updateDial() override;

signals:
    void popupOpened(CPopupDial*);
    void popupClosed(CPopupDial*);

protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void hideEvent(QHideEvent* e) override;

private:
    friend class CPopupDialChildPopup;

    void animationStep();
    void bindPopup();
    void unmirror();

    QPointer<CPopupDialChildPopup> child;
    QPixmap image;
    QRect labelRect;
    QColor labelColour;
    QString valueText;
    mutable NS_Utilities_vst_rack_qx::TrimmedText trimmed;
    QString ellipsis = QStringLiteral("...");
    QString before;
    QString after;
    ReplaceExpression replacing;
    QTimer animation;
    qint64 animationStart = 0;
    Clock clock;
    bool allowed = true;
    bool circle = true;
    bool openState = false;
    bool mirror = false;
    bool pressPending = false;
};

using CPopupDial_vst_rack_qx = CPopupDial;
