#pragma once

#include "memapi/StdIMemAPI.h"
#include "modelservice/AddressMaps.h"
#include "modelservice/LeafAddressMap.h"
#include "modelservice/LeafUpdateQueue.h"
#include "modelservice/TMemLeaf.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <string>

class ModelServiceAssistant_vst_rack_qx;
class ModelServiceQObject;
struct TParamInfo;

// The memory API over the parameter model. It maps the memory API's addresses (element, param,
// channel) to leaves of the model tree, holds the parameters without a leaf (inside values) in
// maps of its own, resolves named addresses, binds views to channels and delivers model changes
// to their observers on the Qt thread. Value access goes through its assistant, which knows the
// kinds of model parts. The device memory API derives from it, installs the assistant and the
// Qt object after initialize, and registers the vocabulary through the assistant's start-up.
//
// Registration runs unlocked on the starting thread before views bind; every other operation
// takes the API mutex (recursive), so the lookup caches, the inside values and the current
// parameter index the assistant sets on a model part are used by one thread at a time. Results
// follow IMemAPI: S_OK, or E_FAIL for an address that is neither a leaf nor an inside value.
class ModelServiceIMemAPI_vst_rack_qx : public StdIMemAPI {
public:
    // What a binding walk does to each proxy below its root.
    enum EActionMode {
        kActionBlock = 0,   // blocks the proxy's Qt signals
        kActionUnblock = 1, // unblocks them and refreshes the proxy
        kActionAssign = 2,  // binds the proxy to the channel
        kActionRefresh = 3, // refreshes the proxy
    };

    ModelServiceIMemAPI_vst_rack_qx();
    // Frees the maps and waiting updates; terminate runs first.
    ~ModelServiceIMemAPI_vst_rack_qx() override;

    // Fixed answers: the parameter model has no pairs, libraries, dirty flags or MIDI of its own.
    HRESULT MAPI_totalRecall(void* context, bool flag, unsigned int options,
                             IMPClientProgressHandler* progress, int* code) override;
    HRESULT MAPI_pairCopy(short element, int, int, bool) override;
    HRESULT MAPI_pairBreak(short element, int, int) override;
    // Elements with at least one leaf.
    int MAPI_getNumElements(int* code) const override;
    // Params of the element with at least one leaf; E_FAIL for an element without leaves.
    int MAPI_getNumParams(short element, int* code) const override;
    // One more than the highest channel registered for the element (leaves and inside values);
    // E_FAIL for an element with neither. The first answer for an element stays.
    int MAPI_getNumChannels(short element, int* code) const override;
    HRESULT MAPI_getLibData(bool, int, short, short, unsigned char* buffer, int length,
                            int* code) const override;
    HRESULT MAPI_setLibData(int, short, short, const unsigned char* data, int length,
                            bool) override;
    HRESULT MAPI_getLibInfo(int, short, QObject**, IMemAPI::TLibData*, bool,
                            unsigned char) const override;

    // Value access. Parameters registered as index-used exchange list positions with their
    // callers: reads answer the position of the model's value, writes take a position, the range
    // is 0 to the list's length - 1.
    int MAPI_getIndParamDefault(short element, short param, short channel, bool,
                                int* code) const override;
    int MAPI_getIndParamMin(short element, short param, short channel, int* code) const override;
    int MAPI_getIndParamMax(short element, short param, short channel, int* code) const override;
    // The default instead of the current value when asked.
    int MAPI_getIndParam(short element, short param, short channel, bool defaultValue,
                         int* code) const override;
    // A leaf takes the value (limited to its width) through the model, which sends it on; the
    // answer does not say whether the model accepted it. An inside value is kept within its range
    // and its observers are told when it changed.
    HRESULT MAPI_setIndParam(short element, short param, short channel, int value,
                             unsigned int flags, IMemAPI::EPostAction post) override;
    std::uint32_t MAPI_dirtyAllFlags(int* code) const override;
    std::uint32_t MAPI_lcdFlags(int* code) const override;
    std::uint32_t MAPI_smFlags(int* code) const override;

    // A named address ("FEkMultiPartParam8/kVolume", up to sixteen pieces joined by ";", each
    // after the first with a count in front) into its entries; E_FAIL, with no entries, for any
    // piece that does not resolve. The entries are allocated with new[] for the caller.
    HRESULT MAPI_parse(IMemAPI::TCompleteAddress& address, const QString* name) const override;
    // Binds one proxy: parses its named address, chooses the entry whose channel window holds
    // the channel, resolves the placeholders and connects it (or hides its view). E_FAIL for a
    // negative channel, which changes nothing.
    HRESULT MAPI_assignServerChannel(TMemProxy_vst_rack_qx* proxy, int channel) const override;
    // Binds every proxy at and below root, silently, and refreshes them once at the end.
    HRESULT MAPI_assignServer(QObject* root, int channel) const override;

    // Accepted and not kept: nothing here matches answers from the instrument.
    HRESULT MAPI_setIncomingMidiMsgParamChangeHandle(TResponseHandler* handler) const override;
    // The observer-delivery task, made and started on first use.
    MemAPITask* MAPI_memApiTaskObject(int* code) const override;
    HRESULT MAPI_writeMIDI(const void* data, int length) const override;
    HRESULT MAPI_readMIDI(const void* data, int length, bool, bool) override;

    // The model's value, never a list position.
    HRESULT MAPI_getIndParamDirectMemAPI(int& value, short element, short param,
                                         short channel) const override;
    HRESULT MAPI_getElementDirty(short element, unsigned int mask) override;
    HRESULT MAPI_getIndParamDirty(short element, short param, short channel, unsigned int mask,
                                  bool) override;
    int MAPI_getIndFloatParam(int, float, int) override;
    // The value's name, or its decimal number when it has none; for an inside value the text of
    // its name function (E_FAIL without one).
    HRESULT MAPI_getDisplayStringForValue(short channel, int, QString* text, QPixmap* picture,
                                          int value, int, short element,
                                          short param) const override;
    int MAPI_frequency(int* code) const override;
    HRESULT MAPI_faderConvertLinearToNonLinear(int& value, short, short, int) override;
    HRESULT MAPI_faderConvertNonLinearToLinear(int& value, short, short, int) override;
    void* MAPI_xtndInterface(int* code) override;
    HRESULT MAPI_translateSymbolicNames(IMemAPI::TSymbolQuery* query) const override;
    int MAPI_maxAllChannels(int* code) const override;
    HRESULT MAPI_postParamChangeMIDImsg(short element, short param, short channel,
                                        int value) const override;
    int MAPI_identicalElements(short element, short param, short, int* code) const override;

    // Emit the information signals of the Qt object; E_FAIL without one or while intermediate
    // changes are ignored.
    HRESULT MAPI_showInformation(TMemProxy_vst_rack_qx* proxy) override;
    HRESULT MAPI_hideInformation(TMemProxy_vst_rack_qx* proxy) override;

    // Sets the flags and the lookup cache; no assistant yet.
    HRESULT initialize() override;
    // Stops the delivery task, unsubscribes the updaters and deletes the assistant.
    HRESULT terminate() override;

    // Operations of the model service beyond IMemAPI, in their fixed order.
    virtual HRESULT MAPI_hideInformation();
    // Off queues every update; on delivers the waiting ones. E_FAIL when already so.
    virtual HRESULT MAPI_setUpdatesEnabled(bool enable);
    virtual bool MAPI_isUpdatesEnabled() const;
    // The parameter's name (a registered display name before the model's); known tells whether
    // the address names a parameter.
    virtual HRESULT MAPI_getParamName(short element, short param, short channel, QString& name,
                                      bool* known) const;
    // The names of the model nodes above the leaf, top first, joined by " - ".
    virtual HRESULT MAPI_getParamPath(short element, short param, short channel,
                                      QString& path) const;
    virtual bool MAPI_isStringParam(short element, short param, short channel) const;
    virtual HRESULT MAPI_getStringParam(short element, short param, short channel,
                                        QString& text) const;
    // S_OK for every leaf; a leaf without text ignores it.
    virtual HRESULT MAPI_setStringParam(short element, short param, short channel,
                                        const QString& text);
    // The value's name or decimal number as 8-bit text; leaves only.
    virtual HRESULT MAPI_getRawStringForValue(short element, short param, short channel, int value,
                                              std::string* text) const;
    // A model part changed at the index: its observers are told, at once on the Qt thread,
    // through the queue otherwise.
    virtual void updateLeaf(void* part, int index);
    // An inside value changed.
    virtual void updateInside(short element, short param, short channel);
    // Nothing here.
    virtual void initializeLeaves(void* part);
    // Reads a parameter record's value (a text for a text variant, a number for an integer one).
    virtual void getParamInfo(TParamInfo& info);
    // Writes a parameter record's value field (or text).
    virtual void setParamInfo(const TParamInfo& info);
    // The leaf at the address; no leaf has a null part.
    virtual TMemLeaf leafFromAddress(short element, short param, short channel) const;
    // The first address the leaf was registered under; (0, 0, 0) for a leaf never registered.
    virtual IMemAPI::TSingleBaseAddress addressFromLeaf(TMemLeaf leaf) const;

    // Registration of the vocabulary (unlocked; on the starting thread, before views bind).
    // A leaf: its part's updater is subscribed once, the address maps to the leaf (replacing an
    // earlier leaf), the names resolve to element and param, and the leaf keeps the first
    // address it was registered under.
    void addAssistantMap(const QString& blockName, const QString& paramName, short element,
                         short param, short channel, void* part, int index);
    // The leaf alone, without its names: for a leaf whose names an earlier registration at the
    // same element and param already gave (the other channels of a block).
    void addAssistantLeaf(short element, short param, short channel, void* part, int index);
    // An inside value with its range, starting at its default.
    void addInsideValMap(const QString& blockName, const QString& paramName, short element,
                         short param, short channel, int minimum, int maximum, int defaultValue);
    // The display text of an inside value's values, for every channel.
    void addInsideValNameMap(short element, short param, std::string (*nameOf)(int));
    void addIndexUsedMap(short element, short param, short channel);
    // Writes to the leaf are forced through to the model even when they change nothing.
    void addForceUpdateMap(short element, short param, short channel);
    // A display name for every channel of the parameter; the text is not copied.
    void addParamNameMap(short element, short param, const char* name);
    // Block and parameter name; the first registration of each name wins.
    void addNamedAddressMap(const QString& blockName, const QString& paramName, short element,
                            short param);
    // Element and param of a block and parameter name: true when both are known; a known block
    // alone stores the element and answers false.
    bool searchNamedAddress(const QString& blockName, const QString& paramName, short unused,
                            short* element, short* param) const;

    // Prepares a proxy for binding: this API, no stale connection, the event filter, its
    // parsed named address.
    void assignServerInit(TMemProxy_vst_rack_qx* proxy) const;
    // Applies one action to object and everything below it, children first.
    void assignServerChannel(EActionMode mode, QObject* object, int channel) const;
    // Binds the tree under root with its signals blocked, then unblocks and refreshes every
    // proxy: assign does the binding. A root bound by number alone first gets one entry over
    // all its element's channels. Nothing while the API closes down.
    void bindTree(QObject* root, int channel, const std::function<void()>& assign) const;

    // Tells the address's observers now (on the Qt thread, unless notifications are suspended)
    // or through a call posted to the Qt thread.
    void update(short element, short param, short channel);
    // Delivers the waiting updates in order; the Qt object's slot runs it on the Qt thread.
    void updateCommit();
    // Asks the Qt object for a commit, once until it has run.
    void updateRequest();
    void triggerMemAPITask(short element, short param, short channel);
    // What a posted delivery runs on the Qt thread: alerts the observers of the address through
    // the object's API, unless it is closing down.
    static void triggerMemAPITask_bridge(QObject* object, int element, int param, int channel);

    ModelServiceAssistant_vst_rack_qx* assistant() const { return modelAssistant; }

protected:
    // The derived API installs its assistant after initialize and before the vocabulary is
    // registered; the API owns it from then on.
    void setAssistant(ModelServiceAssistant_vst_rack_qx* assistant);
    // Subscribes the updater of the part's kind once, as registering a leaf does; nothing
    // without an assistant.
    void subscribeUpdater(void* part);
    // The address the leaf was first registered under; null for a leaf never registered.
    const IMemAPI::TSingleBaseAddress* registeredAddress(const TMemLeaf& leaf) const;
    // How many times an inside value has changed since the API was made (read under the API
    // mutex): while it stays the same, every inside value holds what it held when last read.
    std::uint64_t insideValueChanges() const { return insideValueChangeCount; }

private:
    // The leaf at the address when there is an assistant to serve it; no leaf otherwise.
    TMemLeaf servedLeaf(short element, short param, short channel) const;
    // The API's Qt object when it is the model service's, else null.
    ModelServiceQObject* modelServiceQObject() const;
    // The value text of a leaf: its name, or its decimal number.
    std::string valueText(const TMemLeaf& leaf, short element, short param, short channel,
                          int value) const;
    bool indexUsed(short element, short param, short channel) const;
    // Appends a waiting update and asks for a commit.
    void queueUpdate(const TMemLeaf& leaf);
    // Whether an update is queued rather than delivered now.
    bool mustQueue() const;
    void bindProxy(TMemProxy_vst_rack_qx* proxy, int channel) const;
    void applyAction(EActionMode mode, QObject* object, int channel) const;

    ModelServiceAssistant_vst_rack_qx* modelAssistant = nullptr;
    bool commitPending = false;
    bool updatesEnabled = false;
    QHash<QString, short> blockMap;
    QHash<short, QHash<QString, short>> blockParamMap;
    AddressMap<TMemLeaf> leafMap;
    LeafAddressMap reverseLeafMap;
    AddressMap<bool> indexUsedMap;
    AddressMap<bool> forceUpdateMap;
    ParamMap<const char*> paramNameMap;
    QList<void*> subscribedParts;
    // The same parts for the look-up: the full vocabulary subscribes thousands of parts.
    QSet<void*> subscribedPartSet;
    LeafUpdateQueue queuedUpdates;
    AddressMap<int> insideMinimumMap;
    AddressMap<int> insideMaximumMap;
    AddressMap<int> insideDefaultMap;
    AddressMap<int> insideValueMap;
    // Every change of an inside value counts once (insideValueChanges).
    std::uint64_t insideValueChangeCount = 0;
    ParamMap<std::string (*)(int)> insideNameMap;
    mutable IMemAPI::TSingleBaseAddress cachedAddress{-1, -1, -1};
    mutable TMemLeaf cachedLeaf{nullptr, -1};
    mutable QHash<short, int> channelCountCache;
};
