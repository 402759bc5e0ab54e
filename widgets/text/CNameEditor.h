#pragma once

#include "memapi/TMemProxy_vst_rack_qx.h"
#include "utilities/editors/CCustomLineEdit.h"

#include <QColor>
#include <QString>

#include <utility>

class ModelServiceIMemAPI_vst_rack_qx;
class QRegularExpressionValidator;

// The one-line field where voices, mixings and micro tunings are named, bound to a string
// parameter of the model service. Typing is limited to printable ASCII without the colon; the
// text is written, with one undo step, when the edit ends (Return, Enter or the focus moving
// to another field of the editor), and Escape, a change of the parameter from elsewhere, the
// closing of the dialog around it or the focus going to a control that leaves the window without
// applying (its close button, Cancel) puts the stored name back. The shown text may have its spaces
// trimmed; the model always receives exactly what the field holds. Qt class name "CNameEditor".
class CNameEditor : public NS_Utilities_vst_rack_qx::CCustomLineEdit, public TMemProxy_vst_rack_qx {
    Q_OBJECT
    Q_INTERFACES(TMemProxy_vst_rack_qx)
    Q_PROPERTY(TrancateMode trancateMode READ trancateMode WRITE setTrancateMode)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor)
    Q_PROPERTY(QString namedAddress READ namedAddress WRITE setNamedAddress)
    Q_PROPERTY(bool undoEnable READ isUndoEnable WRITE setUndoEnable)
    Q_PROPERTY(int numDefaultKind READ numDefaultKind WRITE setNumDefaultKind)

public:
    // Writes the text when bound and it differs from the stored name (after an undo snapshot),
    // then shows it trimmed by the mode.
    void setText(const QString& text);
    enum TrancateMode {
        TrancateNone = 0,
        TrancateLeftSpaces = 1,
        TrancateRightSpaces = 2,
        TrancateBothSpaces = 3
    };
    Q_ENUM(TrancateMode)

    explicit CNameEditor(QWidget* parent = nullptr, const char* name = nullptr);
    ~CNameEditor() override;

    // Registers the field (silently) when bound, complete and connected.
    void connectMemAPI() override;
    QString namedAddress() const override { return TMemProxy_vst_rack_qx::namedAddress(); }
    bool isUndoEnable() const override { return TMemProxy_vst_rack_qx::isUndoEnable(); }
    int numDefaultKind() const override { return TMemProxy_vst_rack_qx::numDefaultKind(); }

    TrancateMode trancateMode() const { return mode; }
    void setTrancateMode(TrancateMode m) { mode = m; }
    QColor baseColor() const;
    void setBaseColor(const QColor& colour);
    QColor textColor() const;
    void setTextColor(const QColor& colour);
    QColor highlightColor() const;
    void setHighlightColor(const QColor& colour);
    QColor highlightedTextColor() const;
    void setHighlightedTextColor(const QColor& colour);

    // From focus-in until the edit is committed or abandoned.
    bool isEditing() const { return editing; }
    // The text as the mode shows it.
    static QString trimmedForDisplay(const QString& text, TrancateMode mode);
    // While editing, the same as forceAbort().
    void abandonEntry() override;

public slots:
    // A change notice shows the stored name (abandoning an edit in progress); a copy writes the
    // name's record to the stream in data. Other operations leave the name alone.
    void process(const quint8*, int operation, quint32 extra) override;
    void setNamedAddress(const QString&) override;
    void setUndoEnable(bool) override;
    void setNumDefaultKind(int) override;
    // Ends the edit and shows the stored name again.
    void forceAbort();
    // Ends the edit, writes the field's text when it differs from the stored name and emits
    // acceptEdit().
    void finishEditing();
    // The forms' slot; the same as the setter below.
    void setText(QString& text) { setText(std::as_const(text)); }

signals:
    void acceptEdit();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The model-service memory API when bound to it; null otherwise.
    ModelServiceIMemAPI_vst_rack_qx* model() const;
    QString storedText(ModelServiceIMemAPI_vst_rack_qx& api) const;
    void passFocusToParent();
    QColor paletteColour(QPalette::ColorRole role) const;
    void setPaletteColour(QPalette::ColorRole role, const QColor& colour);

    TrancateMode mode = TrancateNone;
    bool editing = false;
    // What the field showed of the stored name: committing it unchanged must not write the
    // trimmed form over a padded name.
    QString shownStored;
    QRegularExpressionValidator* characters;
};

// The proxy group is published with its parameters unnamed, as the forms' code sees it.
inline void CNameEditor::setNamedAddress(const QString& name) {
    TMemProxy_vst_rack_qx::setNamedAddress(name);
}
inline void CNameEditor::setUndoEnable(bool enable) {
    TMemProxy_vst_rack_qx::setUndoEnable(enable);
}
inline void CNameEditor::setNumDefaultKind(int kinds) {
    TMemProxy_vst_rack_qx::setNumDefaultKind(kinds);
}

using CNameEditor_vst_rack_qx = CNameEditor;
