#pragma once

#include <QFrame>

// A frame that reports when the keyboard focus enters it or any widget inside it, so that
// tabbing into a group can select that group. Its Qt class name is "CFocusFrame".
class CFocusFrame : public QFrame {
    Q_OBJECT

public:
    explicit CFocusFrame(QWidget* parent = nullptr, const char* name = nullptr);
    // Stops listening before the widget part goes: deleting the children moves the focus.
    ~CFocusFrame() override;

    QSize sizeHint() const override { return QSize(100, 100); }
    QSize minimumSizeHint() const override { return QSize(0, 0); }

public slots:
    // Emits hadFocus(true) when now is this frame or lies inside it.
    void focusChange(QWidget* old, QWidget* now);

signals:
    void hadFocus(bool focus = true);
};

using CFocusFrame_vst_rack_qx = CFocusFrame;
