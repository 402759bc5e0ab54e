#pragma once

#include "syssrv/evtsrv/memory/MemoryHolder.h"
#include "syssrv/modelsrv/ModelConstants.h"

#include <atomic>
#include <sstream>
#include <string>
#include <vector>

namespace EvtSrv_vst_rack_qx {
class MemoryPool;
}

namespace ModelSrv_vst_rack_qx {

using EvtSrv_vst_rack_qx::MemoryHolder;
using EvtSrv_vst_rack_qx::MemoryPool;

class ModelRoot;
class ModelNode;

// One part of a model tree: a leaf holding a value image, or a node holding other parts. Every
// value operation takes the local route on a server tree (or a tree without root) and becomes a
// request to the model server on a client tree. Results are 1 for success or one of the
// ModelResult_* codes; nothing throws. A part keeps its name by pointer (normally a literal).
class ModelPart {
public:
    // Joins parent (when given) through its add, which assigns the id.
    ModelPart(ModelPart* parent, const char* name);
    // Leaves the parent node (when still in one).
    virtual ~ModelPart();
    ModelPart(const ModelPart&) = delete;
    ModelPart& operator=(const ModelPart&) = delete;

    // 0 for leaves, 1 for nodes, 2 for roots.
    virtual unsigned int getClass();
    // Places the part's image at memory; returns the image size (0 for a null memory).
    virtual unsigned int init(void* memory);
    // Forgets the image.
    virtual void fin();
    virtual unsigned int getId();
    virtual unsigned int getChildIds(std::vector<unsigned int>& ids);
    virtual unsigned int getChildNames(std::vector<std::string>& names);
    // Image of the element index (leaves ignore the index); null before init.
    virtual void* getMemory(unsigned int index);
    virtual unsigned int getMemorySize(unsigned int index);
    virtual ModelPart* getChildPart(unsigned int id);
    virtual ModelPart* getParentNode();
    // The topmost part when it is a ModelRoot, else null. Every write asks it, so the topmost
    // part is remembered until a part joins or leaves a node anywhere (see structureChanged).
    virtual ModelRoot* getRoot();
    virtual unsigned int getUpdaterSum();
    virtual unsigned int getElementSum();
    virtual unsigned int getElementNames(std::vector<std::string>& names);
    virtual unsigned int add(ModelPart* part);
    virtual unsigned int remove(ModelPart* part);
    // 15 when the id is already listed.
    virtual unsigned int addSubscriber(unsigned int id);
    // 15 when there is no list or the id is absent.
    virtual unsigned int removeSubscriber(unsigned int id);
    virtual bool isEqualMemory(const void* a, const void* b, unsigned int index);
    // May adjust value (clamping); false rejects it.
    virtual bool correctMemory(void* value, unsigned int index);
    virtual unsigned int copyMemory(void* dst, const void* src, unsigned int index);
    // Value codings: holder fields and text items of one value image.
    virtual unsigned int encode(MemoryHolder& holder, const void* value, unsigned int index);
    virtual unsigned int decode(MemoryHolder& holder, void* value, unsigned int index);
    virtual unsigned int toString(std::ostringstream& out, const void* value, unsigned int index);
    virtual unsigned int fromString(std::istringstream& in, void* value, unsigned int index);
    // Changes the byte order of an image in place; returns its size.
    virtual unsigned int invert(void* image, unsigned int index);
    // Raw image out and in; return the size transferred (0: nothing).
    virtual unsigned int serialize(void* dst, unsigned int index);
    virtual unsigned int deserialize(const void* src, unsigned int index, ModelRoot* root,
                                     bool force);
    // Holder form out and in.
    virtual unsigned int serialize(MemoryHolder& holder, unsigned int index);
    virtual unsigned int deserialize(MemoryHolder& holder, unsigned int index, ModelRoot* root,
                                     bool force);
    // Text form out and in.
    virtual unsigned int serialize(std::ostringstream& out, unsigned int index);
    virtual unsigned int deserialize(std::istringstream& in, unsigned int index, ModelRoot* root,
                                     bool force);
    // Distributes a changed value to the local updaters and the subscribed clients.
    virtual unsigned int sendUpdate(const void* value, unsigned int index, ModelRoot* root,
                                    unsigned int source);
    virtual unsigned int handleEvent(unsigned int event);
    // Hands a value to the local updaters.
    virtual unsigned int update(const void* value, unsigned int index);
    virtual void notifyConnectionFromClient(unsigned int client);
    virtual void notifyDisconnectionFromClient(unsigned int client);
    virtual unsigned int notifyIncreaseFromServer(unsigned int id, unsigned long offset);
    virtual unsigned int notifyIncreaseFromClient(unsigned int client, unsigned int& id,
                                                  unsigned long& offset);
    virtual unsigned int notifyDecreaseFromServer(unsigned int id);
    virtual unsigned int notifyDecreaseFromClient(unsigned int id);

    // The part's whole image, as getMemory(ModelPartIndex_All) answers for every part; null
    // before init. Not virtual, so that a reader asking it for every value pays no call.
    const void* image() const { return memory; }
    const char* getName() const { return name; }
    // Renames the part for display: the text is kept by pointer, so it must outlive the part (a
    // literal or a static table); null leaves the part without a name. The text and holder
    // forms of a tree name its children by this name, so a tree is renamed between, never
    // during, such a write and its reading back.
    void setName(const char* text) { name = text; }
    // The root runs as server (1) or local server (3).
    bool isServer();
    // The root's pool, or null.
    MemoryPool* getMemoryPool();
    // Subscriber ids (null before the first addSubscriber).
    const std::vector<unsigned int>* getSubscribers() const { return subscribers; }

    // Writes a value: locally (corrected, compared, stored, distributed) on a server, as a Set
    // request on a client.
    unsigned int setToServer(const void* value, unsigned int index, ModelRoot* root, bool force);
    // Reads a value: from the image when there is one (unless forced on a client), else by a Get
    // request.
    unsigned int getFromServer(void* value, unsigned int index, ModelRoot* root, bool force);
    // Sends event to the subscribers (the part's own handleEvent when the server subscribes).
    unsigned int sendEvent(ModelRoot* root, unsigned int event);
    unsigned int subscribeToServer(ModelRoot* root, bool sendValue, const void* value,
                                   unsigned int index);
    unsigned int unsubscribeToServer(ModelRoot* root);
    unsigned int requestUpdateToServer(ModelRoot* root, unsigned int index, bool toAll,
                                       const void* value);

    // Raw image of the part in a malloc'ed buffer (reallocated from buffer); the caller frees it
    // with destroyMemoryImage. size receives its length. In a served tree the bytes that pad
    // children to four are zero, so equal values give equal images.
    void* createMemoryImage(unsigned int& size, void* buffer, unsigned int index);
    // Writes a raw image of size bytes; an image shorter than the part's image is refused.
    void setMemoryImage(const void* image, unsigned int size, bool force, unsigned int index);
    void destroyMemoryImage(void* image);
    unsigned int invertMemoryImageEndian(void* image, unsigned int index);
    // Holder and text forms of the part, through the server on a client tree.
    unsigned int save(MemoryHolder& holder, unsigned int index);
    unsigned int load(MemoryHolder& holder, bool force, unsigned int index);
    unsigned int save(std::ostringstream& out, unsigned int index);
    unsigned int load(std::istringstream& in, bool force, unsigned int index);

protected:
    bool hasSubscriber(unsigned int id) const;
    // Root in server or local-server mode (false for a null root).
    static bool isServerRoot(ModelRoot* root);

    // Called once a part's parent has changed or a part has gone: every remembered topmost part
    // is then found again. Called after the change, so that a topmost part found while it was
    // under way is never remembered as current.
    static void structureChanged();
    // Called once this part's image size has changed: the nodes above it find their sizes
    // again (a node's size depends on nothing but the parts below it). Called after the change.
    void sizeChanged();

private:
    friend class ModelNode;

    ModelPart* topmost();

    unsigned int id;
    ModelPart* parent;
    unsigned char* memory;
    const char* name;
    std::vector<unsigned int>* subscribers;
    // The topmost part as found at structure generation topAt_ (0: never found).
    std::atomic<ModelPart*> top_{nullptr};
    std::atomic<unsigned long> topAt_{0};
};

} // namespace ModelSrv_vst_rack_qx
