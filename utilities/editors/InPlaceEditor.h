#pragma once

#include <QColor>
#include <QObject>

class QLineEdit;
class QValidator;
class QWidget;

namespace NS_Utilities_vst_rack_qx {

// What the number and text in-place editors share: an edit box laid over the parent widget
// (the control being edited) that Return or focus loss turns into a proposal and Escape
// aborts. The box is one per parent widget, shared by every controller on it, made by the
// first that needs it and hidden, not destroyed, between entries; its connections and
// validator are those of the controller that made it. A controller whose parent is no widget
// has no box and does nothing.
class InPlaceEditor : public QObject {
    Q_OBJECT
public:
    ~InPlaceEditor() override;

    // Colours of a box made later; transparent until set.
    void setBackgroundColor(const QColor& colour);
    void setForegroundColor(const QColor& colour);

    // The parent widget's edit box, found or made; null without a parent widget.
    QLineEdit* editBox();

signals:
    void aborted();

public slots:
    // Proposes the box's text and hides the box; nothing unless an entry is running, so that
    // an entry ends in one proposal, and an aborted one in none.
    void acceptInput();
    // Emits aborted(), hides the box and gives the focus back to the parent widget.
    void abortInput();

protected:
    InPlaceEditor(QWidget* parent, const char* name, int maximumLength);

    // Shows the box with the text, all selected, and gives it the focus.
    void startEntry(const QString& text);

    virtual QValidator* makeValidator() = 0;
    virtual void propose(const QString& text) = 0;

private:
    QWidget* parentWidget() const;
    QLineEdit* existingEditBox() const;

    QColor m_background = Qt::transparent;
    QColor m_foreground = Qt::transparent;
    int m_maximumLength;
};

} // namespace NS_Utilities_vst_rack_qx
