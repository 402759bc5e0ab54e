#pragma once

#include "memapi/IMemAPI.h"
#include "modelservice/AddressMaps.h"
#include "modelservice/TMemLeaf.h"

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>

class QObject;

// The device memory API's own maps beside the model service's, filled once when the vocabulary
// is registered and read for the rest of the API's life (registering a key again overwrites
// it). They hold raw pointers into the parameter model, whose roots outlive the API.
struct DeviceAddressMaps {
    // Effect blocks: the model part that holds the block's type leaf, by the type leaf's
    // address, and the index of the type leaf inside each part that holds one.
    AddressMap<void*> typePart;
    QHash<void*, int> typeIndex;

    // The parameters exposed to the plug-in host, by their id: a model leaf, or an inside value.
    QHash<unsigned int, TMemLeaf> vstLeaf;
    QHash<unsigned int, IMemAPI::TSingleBaseAddress> vstInside;
    // Ids whose values the host sees as list positions; ids written even when unchanged.
    QHash<unsigned int, bool> vstIndexUsed;
    QHash<unsigned int, bool> vstForceUpdate;

    // In voice mode a multi-side leaf stands for its counterpart (voiceMode) and the
    // counterpart's changes show on the multi-side leaf (reverseVoiceMode).
    QHash<void*, QHash<int, TMemLeaf>> voiceMode;
    QHash<void*, QHash<int, TMemLeaf>> reverseVoiceMode;

    // The last id leafFromParamID resolved, valid for the mode it was resolved in.
    mutable unsigned int cachedVstId = 0;
    mutable TMemLeaf cachedVstLeaf{nullptr, -1};

    void resetVstCache() const {
        cachedVstId = 0;
        cachedVstLeaf = TMemLeaf{nullptr, -1};
    }
};

// A slot to call before the effect type a bound view shows changes: its receiver and the slot
// text with Qt's type prefix. The receiver is watched: a deleted one is skipped.
struct TypeChangeSlot {
    QPointer<const QObject> receiver;
    QByteArray slot;
};

// The slots of one view, with the view's Qt object watched, so that a view deleted without
// giving its slots back is never reached through its stale proxy.
struct TypeChangeSlots {
    QPointer<const QObject> view;
    QList<TypeChangeSlot> entries;
};
