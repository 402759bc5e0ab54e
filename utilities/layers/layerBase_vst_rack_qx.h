#pragma once

#include <QString>

class CLayerHandler;

// A window that groups its widgets into named layers, each shown or folded away, and keeps the
// shown ones in a mask (bit i for layer i). A layer source is a widget class that derives from
// this beside QWidget; the layer handler and the editor host reach it by cross-casting.
class layerBase_vst_rack_qx {
public:
    virtual ~layerBase_vst_rack_qx() = default;

    // The name of layer index (from 0); null past the last layer.
    virtual const char* layerName(int& index) = 0;
    virtual bool isLayerFolded(int index) = 0;
    virtual void setLayerFolded(int index, bool folded) = 0;
    // Shows exactly the layers whose bit is set.
    virtual void setLayerMask(unsigned mask) = 0;
    virtual unsigned layerMask() = 0;
    virtual CLayerHandler* layerHandler() = 0;

    // Names the source's layer set in the stored default layering.
    const QString& layerSetName() const { return m_layerSetName; }

protected:
    QString m_layerSetName;
};
