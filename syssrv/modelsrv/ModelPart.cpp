#include "syssrv/modelsrv/ModelPart.h"

#include "syssrv/modelsrv/ModelNode.h"
#include "syssrv/modelsrv/ModelRoot.h"
#include "syssrv/modelsrv/ModelScratch.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace ModelSrv_vst_rack_qx {

namespace {

// Counts the changes of parent links in every tree of the process; starts at 1 so that a
// part's 0 means "not found yet".
std::atomic<unsigned long> structureGeneration{1};

} // namespace

void ModelPart::structureChanged() {
    structureGeneration.fetch_add(1, std::memory_order_acq_rel);
}

void ModelPart::sizeChanged() {
    ModelNode::forgetSizes(parent);
}

ModelPart::ModelPart(ModelPart* parent, const char* name)
    : id(ModelPartId_Void), parent(nullptr), memory(nullptr), name(name), subscribers(nullptr) {
    if (parent != nullptr) {
        parent->add(this);
    }
}

ModelPart::~ModelPart() {
    if (parent != nullptr) {
        parent->remove(this);
    }
    // Children still linked to this part must not keep it as their topmost part.
    structureChanged();
    delete subscribers;
}

unsigned int ModelPart::getClass() {
    return ModelClass_Part;
}

unsigned int ModelPart::init(void* memory) {
    this->memory = static_cast<unsigned char*>(memory);
    return memory == nullptr ? 0 : getMemorySize(ModelPartIndex_All);
}

void ModelPart::fin() {
    memory = nullptr;
}

unsigned int ModelPart::getId() {
    return id;
}

unsigned int ModelPart::getChildIds(std::vector<unsigned int>&) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::getChildNames(std::vector<std::string>&) {
    return ModelResult_NotSupported;
}

void* ModelPart::getMemory(unsigned int) {
    return memory;
}

unsigned int ModelPart::getMemorySize(unsigned int) {
    return 0;
}

ModelPart* ModelPart::getChildPart(unsigned int) {
    return nullptr;
}

ModelPart* ModelPart::getParentNode() {
    return parent;
}

ModelPart* ModelPart::topmost() {
    const unsigned long generation = structureGeneration.load(std::memory_order_acquire);
    if (topAt_.load(std::memory_order_acquire) == generation) {
        return top_.load(std::memory_order_relaxed);
    }
    ModelPart* top = this;
    while (top->parent != nullptr) {
        top = top->parent;
    }
    top_.store(top, std::memory_order_relaxed);
    topAt_.store(generation, std::memory_order_release);
    return top;
}

ModelRoot* ModelPart::getRoot() {
    // The class is asked every time: a root under construction or destruction is not yet, or no
    // longer, a root.
    ModelPart* top = topmost();
    return top->getClass() == ModelClass_Root ? static_cast<ModelRoot*>(top) : nullptr;
}

unsigned int ModelPart::getUpdaterSum() {
    return 0;
}

unsigned int ModelPart::getElementSum() {
    return 0;
}

unsigned int ModelPart::getElementNames(std::vector<std::string>&) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::add(ModelPart*) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::remove(ModelPart*) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::addSubscriber(unsigned int id) {
    if (subscribers == nullptr) {
        subscribers = new std::vector<unsigned int>;
    }
    if (hasSubscriber(id)) {
        return ModelResult_NotSupported;
    }
    subscribers->push_back(id);
    return ModelResult_Success;
}

unsigned int ModelPart::removeSubscriber(unsigned int id) {
    if (subscribers == nullptr) {
        return ModelResult_NotSupported;
    }
    auto found = std::find(subscribers->begin(), subscribers->end(), id);
    if (found == subscribers->end()) {
        return ModelResult_NotSupported;
    }
    subscribers->erase(found);
    return ModelResult_Success;
}

bool ModelPart::isEqualMemory(const void* a, const void* b, unsigned int index) {
    return std::memcmp(a, b, getMemorySize(index)) == 0;
}

bool ModelPart::correctMemory(void*, unsigned int) {
    return true;
}

unsigned int ModelPart::copyMemory(void* dst, const void* src, unsigned int index) {
    unsigned int size = getMemorySize(index);
    std::memmove(dst, src, size);
    return size;
}

unsigned int ModelPart::encode(MemoryHolder&, const void*, unsigned int) {
    return ModelResult_Success;
}

unsigned int ModelPart::decode(MemoryHolder&, void*, unsigned int) {
    return ModelResult_Success;
}

unsigned int ModelPart::toString(std::ostringstream&, const void*, unsigned int) {
    return ModelResult_Success;
}

unsigned int ModelPart::fromString(std::istringstream&, void*, unsigned int) {
    return ModelResult_Success;
}

unsigned int ModelPart::invert(void* image, unsigned int index) {
    unsigned int size = getMemorySize(index);
    if (size >= 2) {
        auto* bytes = static_cast<unsigned char*>(image);
        std::reverse(bytes, bytes + size);
    }
    return size;
}

unsigned int ModelPart::serialize(void* dst, unsigned int index) {
    void* image = getMemory(index);
    if (image == nullptr) {
        return 0;
    }
    return copyMemory(dst, image, index);
}

unsigned int ModelPart::deserialize(const void* src, unsigned int index, ModelRoot* root,
                                    bool force) {
    unsigned int size = getMemorySize(index);
    void* image = getMemory(index);
    if (size == 0 || image == nullptr) {
        return 0;
    }
    ModelScratch buffer(size);
    std::memcpy(buffer.get(), src, size);
    if (!correctMemory(buffer.get(), index)) {
        return size;
    }
    if (!force && isEqualMemory(image, buffer.get(), index)) {
        return size;
    }
    unsigned int stored = copyMemory(image, buffer.get(), index);
    sendUpdate(buffer.get(), index, root, SubscriberId_Void);
    return stored;
}

namespace {

// Runs encode on part's image of index; 15 when there is none.
template <class Encode>
unsigned int encodeImage(ModelPart& part, unsigned int index, Encode encode) {
    void* image = part.getMemory(index);
    if (image == nullptr) {
        return ModelResult_NotSupported;
    }
    return encode(image);
}

// The holder and text forms of deserialize: decode fills a scratch copy of the image, which is
// then corrected, compared and stored.
template <class Decode>
unsigned int decodeImage(ModelPart& part, unsigned int index, ModelRoot* root, bool force,
                         Decode decode) {
    unsigned int size = part.getMemorySize(index);
    void* image = part.getMemory(index);
    if (size == 0 || image == nullptr) {
        return ModelResult_NotSupported;
    }
    // Start from the current value so that a coding that fills only part of the image (a text
    // and its unused tail) never stores stale scratch bytes.
    ModelScratch buffer(size);
    std::memcpy(buffer.get(), image, size);
    unsigned int result = decode(buffer.get());
    if (result != ModelResult_Success) {
        return result;
    }
    if (!part.correctMemory(buffer.get(), index)) {
        return ModelResult_Success;
    }
    if (!force && part.isEqualMemory(image, buffer.get(), index)) {
        return ModelResult_Success;
    }
    part.copyMemory(image, buffer.get(), index);
    part.sendUpdate(buffer.get(), index, root, SubscriberId_Void);
    return ModelResult_Success;
}

} // namespace

unsigned int ModelPart::serialize(MemoryHolder& holder, unsigned int index) {
    return encodeImage(*this, index, [&](void* image) { return encode(holder, image, index); });
}

unsigned int ModelPart::deserialize(MemoryHolder& holder, unsigned int index, ModelRoot* root,
                                    bool force) {
    return decodeImage(*this, index, root, force,
                       [&](void* value) { return decode(holder, value, index); });
}

unsigned int ModelPart::serialize(std::ostringstream& out, unsigned int index) {
    return encodeImage(*this, index, [&](void* image) { return toString(out, image, index); });
}

unsigned int ModelPart::deserialize(std::istringstream& in, unsigned int index, ModelRoot* root,
                                    bool force) {
    return decodeImage(*this, index, root, force,
                       [&](void* value) { return fromString(in, value, index); });
}

unsigned int ModelPart::sendUpdate(const void* value, unsigned int index, ModelRoot* root,
                                   unsigned int source) {
    if (root == nullptr || subscribers == nullptr) {
        return ModelResult_NotSupported;
    }
    bool serverSubscribes = hasSubscriber(SubscriberId_Server);
    if (source == SubscriberId_Server) {
        if (serverSubscribes) {
            update(value, index);
            return ModelResult_Success;
        }
        return root->sendUpdateToClient(this, value, index, SubscriberId_Server);
    }
    if (source == SubscriberId_Void && serverSubscribes) {
        update(value, index);
        if (subscribers->size() == 1) {
            return ModelResult_Success;
        }
    }
    return root->sendUpdateToClient(this, value, index, source);
}

unsigned int ModelPart::handleEvent(unsigned int) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::update(const void*, unsigned int) {
    return ModelResult_NotSupported;
}

void ModelPart::notifyConnectionFromClient(unsigned int) {}

void ModelPart::notifyDisconnectionFromClient(unsigned int) {}

unsigned int ModelPart::notifyIncreaseFromServer(unsigned int, unsigned long) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::notifyIncreaseFromClient(unsigned int, unsigned int&, unsigned long&) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::notifyDecreaseFromServer(unsigned int) {
    return ModelResult_NotSupported;
}

unsigned int ModelPart::notifyDecreaseFromClient(unsigned int) {
    return ModelResult_NotSupported;
}

bool ModelPart::isServerRoot(ModelRoot* root) {
    if (root == nullptr) {
        return false;
    }
    unsigned int mode = root->getMode();
    return mode == ModelRoot::Mode_Server || mode == ModelRoot::Mode_LocalServer;
}

bool ModelPart::isServer() {
    return isServerRoot(getRoot());
}

MemoryPool* ModelPart::getMemoryPool() {
    ModelRoot* root = getRoot();
    return root == nullptr ? nullptr : root->getMemoryPool();
}

bool ModelPart::hasSubscriber(unsigned int id) const {
    return subscribers != nullptr &&
           std::find(subscribers->begin(), subscribers->end(), id) != subscribers->end();
}

unsigned int ModelPart::setToServer(const void* value, unsigned int index, ModelRoot* root,
                                    bool force) {
    if (root == nullptr) {
        return ModelResult_Failure;
    }
    if (isServerRoot(root)) {
        return deserialize(value, index, root, force) != 0 ? ModelResult_Success
                                                           : ModelResult_Failure;
    }
    return root->setToServer(this, value, index, force);
}

unsigned int ModelPart::getFromServer(void* value, unsigned int index, ModelRoot* root,
                                      bool force) {
    if (root == nullptr || isServerRoot(root)) {
        return root != nullptr && serialize(value, index) != 0 ? ModelResult_Success
                                                               : ModelResult_Failure;
    }
    // A client on the same machine shares the server's images and reads them directly.
    if (!force && serialize(value, index) != 0) {
        return ModelResult_Success;
    }
    return root->getFromServer(this, value, index);
}

unsigned int ModelPart::sendEvent(ModelRoot* root, unsigned int event) {
    if (root == nullptr || subscribers == nullptr) {
        return ModelResult_NotSupported;
    }
    if (hasSubscriber(SubscriberId_Server)) {
        handleEvent(event);
        if (subscribers->size() == 1) {
            return ModelResult_Success;
        }
    }
    return root->sendEventToClient(this, event);
}

unsigned int ModelPart::subscribeToServer(ModelRoot* root, bool sendValue, const void* value,
                                          unsigned int index) {
    if (root == nullptr) {
        return ModelResult_Failure;
    }
    if (isServerRoot(root)) {
        return addSubscriber(SubscriberId_Server);
    }
    return root->subscribeToServer(this, sendValue, value, index);
}

unsigned int ModelPart::unsubscribeToServer(ModelRoot* root) {
    if (root == nullptr) {
        return ModelResult_Failure;
    }
    if (isServerRoot(root)) {
        return removeSubscriber(SubscriberId_Server);
    }
    return root->unsubscribeToServer(this);
}

unsigned int ModelPart::requestUpdateToServer(ModelRoot* root, unsigned int index, bool toAll,
                                              const void* value) {
    if (root == nullptr) {
        return ModelResult_Failure;
    }
    if (!isServerRoot(root)) {
        return root->requestUpdateToServer(this, index, toAll, value);
    }
    void* image = getMemory(index);
    if (image == nullptr) {
        return ModelResult_NotSupported;
    }
    if (value != nullptr && isEqualMemory(value, image, index)) {
        return ModelResult_Success;
    }
    return sendUpdate(image, index, root, toAll ? SubscriberId_Void : SubscriberId_Server);
}

namespace {

bool takesServerRoute(ModelRoot* root) {
    if (root == nullptr) {
        return false;
    }
    unsigned int mode = root->getMode();
    return mode != ModelRoot::Mode_Server && mode != ModelRoot::Mode_LocalServer;
}

} // namespace

void* ModelPart::createMemoryImage(unsigned int& size, void* buffer, unsigned int index) {
    ModelRoot* root = getRoot();
    if (takesServerRoute(root)) {
        root->serializeFromServer(this, buffer, size, index);
        return buffer;
    }
    size = getMemorySize(index);
    void* grown = std::realloc(buffer, size == 0 ? 1 : size);
    if (grown == nullptr) {
        size = 0;
        return buffer;
    }
    // The bytes that pad children to four are not written by serialize; zeroed, they leave no
    // stale heap contents in the images that go into files and messages.
    std::memset(grown, 0, size);
    serialize(grown, index);
    return grown;
}

void ModelPart::setMemoryImage(const void* image, unsigned int size, bool force,
                               unsigned int index) {
    if (image == nullptr) {
        return;
    }
    ModelRoot* root = getRoot();
    if (takesServerRoute(root)) {
        root->deserializeToServer(this, image, size, index, force);
        return;
    }
    // The image comes from a file or a peer: one shorter than the part's image would be read
    // past its end.
    if (size < getMemorySize(index)) {
        return;
    }
    deserialize(image, index, root, force);
}

void ModelPart::destroyMemoryImage(void* image) {
    std::free(image);
}

unsigned int ModelPart::invertMemoryImageEndian(void* image, unsigned int index) {
    return invert(image, index);
}

unsigned int ModelPart::save(MemoryHolder& holder, unsigned int index) {
    ModelRoot* root = getRoot();
    if (takesServerRoute(root)) {
        return root->serializeFromServer(this, holder, index);
    }
    return serialize(holder, index);
}

unsigned int ModelPart::load(MemoryHolder& holder, bool force, unsigned int index) {
    ModelRoot* root = getRoot();
    if (takesServerRoute(root)) {
        return root->deserializeToServer(this, holder, index, force);
    }
    holder.seek(EvtSrv_vst_rack_qx::EventHeaderSize, 0);
    return deserialize(holder, index, root, force);
}

unsigned int ModelPart::save(std::ostringstream& out, unsigned int index) {
    ModelRoot* root = getRoot();
    if (takesServerRoute(root)) {
        return root->serializeFromServer(this, out, index);
    }
    return serialize(out, index);
}

unsigned int ModelPart::load(std::istringstream& in, bool force, unsigned int index) {
    ModelRoot* root = getRoot();
    if (takesServerRoute(root)) {
        return root->deserializeToServer(this, in, index, force);
    }
    return deserialize(in, index, root, force);
}

} // namespace ModelSrv_vst_rack_qx
