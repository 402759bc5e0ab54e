#pragma once

#include "addons/mainEditor/editors/effect/EffectParamSuperClassForm.h"
#include "widgets/frames/CBgFrame.h"

#include <QMap>
#include <QPair>
#include <QPointer>
#include <QUuid>

class J5VIMemAPI_vst_rack_qx;

// The page that edits one effect block: the category, type and template on the left, and on
// the right either the sixteen parameter cells named and hidden per effect type, or the editor
// of an effect editor add-on for the types the page's add-on table lists. Subclasses give it
// its images, its block and its table. Its Qt class name is "EffectParamSuperClass".
class EffectParamSuperClass : public CBgFrame_vst_rack_qx, public Ui::EffectParamSuperClass {
    Q_OBJECT

public:
    explicit EffectParamSuperClass(QWidget* parent);
    ~EffectParamSuperClass() override;

    // Binds the page and fills the type list; called once by the owning editor.
    void initialize(J5VIMemAPI_vst_rack_qx* memAPI);
    // Gives every bound widget its address in block (a block name with its index prefix).
    void setElement(const QString& block);
    // Lists the add-on editor shown for type; the first entry for a type wins.
    void appendAddOn(int type, const QUuid& addOn, int subId);
    // Shows the add-on editor of the current type, or the parameter cells, now.
    void typeChange();

    QWidget* addOnEditor() const { return addOnWidget; }
    QPair<QUuid, int> addOnFor(int type) const { return addOns.value(type); }

protected slots:
    // A type value changed: handled after 10 ms (once for a burst), at once while re-binding.
    void typeChangeRequest();

protected:
    // Binds the embedded editor's widgets; the base binds them to no part or block.
    virtual void assignAddOn();

    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

    J5VIMemAPI_vst_rack_qx* memAPI() const { return api; }

    bool rebinding = false;

private:
    void closeAddOn();
    void showCells();
    void stopTypeTimer();

    J5VIMemAPI_vst_rack_qx* api = nullptr;
    int typeTimer = 0;
    QPointer<QWidget> addOnWidget;
    QMap<int, QPair<QUuid, int>> addOns;
};
