#pragma once

#include <QObject>

class QEvent;
class QMenu;
class QPoint;
class layerBase_vst_rack_qx;

// The controller of one layer source (its parent): builds the layer menu with "Show All",
// "Fold All" and one checkable "Show <layer>" entry per layer, toggles single layers, shows or
// folds all, and keeps a default mask per layer set in the user's settings store.
class CLayerHandler : public QObject {
    Q_OBJECT
public:
    explicit CLayerHandler(QObject* parent);
    ~CLayerHandler() override;

    // The first of the object and its ancestors that is a layer source; null when none.
    static layerBase_vst_rack_qx* findLayer(QObject* object);
    // The parent as a layer source, or null.
    layerBase_vst_rack_qx* getCurrentLayerBase() const;

    // Clears and fills the menu; true when at least one layer entry was added. A source without
    // layers gets the two items disabled.
    bool populateLayerMenu(QMenu* menu, layerBase_vst_rack_qx* source);
    // Runs a layer menu for the source (which must be a widget) at the global position; false
    // when it has no layers.
    bool executeLayerMenu(layerBase_vst_rack_qx* source, const QPoint& globalPosition);
    // A context-menu event over a layer source runs its layer menu and is consumed; other
    // events, and sources without layers, go on.
    bool eventFilter(QObject* watched, QEvent* event) override;

    static void setBitMask(layerBase_vst_rack_qx* source, unsigned mask);
    static unsigned getBitMask(layerBase_vst_rack_qx* source);
    // Applies the stored default mask of the source's layer set, when one is stored.
    static void applyDefaultLayering(layerBase_vst_rack_qx* source);

private slots:
    void changeLayer(int index);
    void showAll();
    void foldAll();
    // Stores the current mask as the default of the layer set.
    void setDefault();

private:
    // Builds and runs a layer menu owned by the widget; false, with nothing shown, when the
    // source has no layers.
    bool runLayerMenu(QWidget* owner, layerBase_vst_rack_qx* source, const QPoint& at);
};
