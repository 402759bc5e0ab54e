#pragma once

#include <QList>
#include <QStringList>

class QWidget;

// The list in which a layer source keeps its layers: one widget per layer, with the layers'
// names in the same order and the mask of the layers shown at first.
class CLayerData : public QList<QWidget*> {
public:
    CLayerData();
    ~CLayerData();

    // Appends a layer named name (the widget's object name for null), shown at first when
    // shown is set; layers past the 32nd share the mask bits again from bit 0. Nothing for a
    // null widget.
    void appendUILayer(QWidget* widget, bool shown, const char* name);

    QStringList m_layerNames;
    unsigned m_layerMask = 0;
};
