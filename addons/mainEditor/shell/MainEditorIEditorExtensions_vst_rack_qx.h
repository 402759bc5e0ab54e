#pragma once

#include "genericeditor/IEditorExtensions_vst_rack_qx.h"

#include <QHash>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>

class CEditor;
class CVPopup;
class J5VIMemAPI_vst_rack_qx;
class TMemProxy_vst_rack_qx;

// The main editor window: its edit area shows one parameter page at a time, and during a
// compare it swallows the key input of the covered page.
class MainEditorIEditorExtensions_vst_rack_qx : public QWidget,
                                                public IEditorExtensions_vst_rack_qx {
    Q_OBJECT

public:
    // Where a page sits in the edit area.
    static constexpr QPoint kEditPagePosition{203, 0};
    static constexpr QSize kWindowSize{1014, 679};

    explicit MainEditorIEditorExtensions_vst_rack_qx(QWidget* parent = nullptr);
    ~MainEditorIEditorExtensions_vst_rack_qx() override;

    void ppd_save(QVariant*) override {}
    void ppd_load(const QVariant*) override {}
    void EX_postInitialize(IMemAPI*) override {}
    void EX_execute() override {}
    void EX_module(IGenericEditorPluginInterface**) override {}

    // Makes page the current page of the edit area: the previous one is hidden and unparented
    // (deleted when it need not be kept), the new one parented at kEditPagePosition, shown as
    // the edit screen is, with updates on and repainted. The current page again does nothing.
    void edit(CEditor* page);
    CEditor* currentPage() const { return current.data(); }
    // Installs (disable) or removes this window as event filter of root and every widget below
    // it that lies inside rect (every one when rect is empty).
    void disableKeyEvent(QWidget* root, bool disable, const QRect& rect);
    QWidget* editFrame() const { return editArea; }
    // Installs filter on every widget below widget, each subtree before its root, then on
    // widget itself.
    void eventFilterInstall(QWidget* widget, QObject* filter);
    // Registers (or replaces) the fixed information text of a control without a parameter.
    void appendInfoMessageList(TMemProxy_vst_rack_qx* proxy, const QString& text);
    // The text registered for proxy; empty when none is.
    QString infoMessage(TMemProxy_vst_rack_qx* proxy) const { return infoMessages.value(proxy); }
    // Fills an effect-type popup with "category:type" labels for every type of its block's
    // range (three long category names shortened); nothing without popup or api.
    static void setEffectCategoryTypeList(CVPopup* popup, J5VIMemAPI_vst_rack_qx* api, int index);
    void setEditScreenVisible(bool on) { editScreenVisible = on; }

    // 2 until a compare starts; 0 once a mixing compare, 1 once a voice compare was started.
    int compareKind = 2;

protected:
    // Key and shortcut events of a filtered widget go no further.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // rect is in top's coordinates.
    void filterKeys(QWidget* top, QWidget* widget, bool disable, const QRect& rect);

    QWidget* editArea;
    QPointer<CEditor> current;
    QHash<TMemProxy_vst_rack_qx*, QString> infoMessages;
    bool editScreenVisible = true;
};
