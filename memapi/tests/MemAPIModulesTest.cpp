/*
 * Checks that one reference-counted object can be shared by two separately loaded libraries. The
 * provider library creates the object, the client library attaches to it, and the test plays the
 * host, following the count from 1 up to 4 and back to 0.
 */
#include "memapi/IMemAPI.h"

#include <gtest/gtest.h>

#include <dlfcn.h>

namespace {

// A library opened with dlopen as a host opens one, closed at the end of the test.
class Module {
public:
    // RTLD_NOW makes an unresolved symbol fail the load rather than a later call; RTLD_LOCAL keeps
    // one library's symbols from being used to resolve the other's.
    explicit Module(const char* path) : handle(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {}
    ~Module() {
        if (handle)
            dlclose(handle);
    }
    // A copy would close the same handle a second time.
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;

    bool loaded() const { return handle != nullptr; }
    template <typename Function> Function* function(const char* name) const {
        return reinterpret_cast<Function*>(dlsym(handle, name));
    }

private:
    void* handle;
};

TEST(MemAPIModules, ReferencesCountAcrossTwoLoadedLibraries) {
    const Module provider(KRQX_PROVIDER_MODULE);
    const Module client(KRQX_CLIENT_MODULE);
    ASSERT_TRUE(provider.loaded()) << dlerror();
    ASSERT_TRUE(client.loaded()) << dlerror();
    auto* create = provider.function<IUnknown*()>("krqxTestProviderCreate");
    auto* liveObjects = provider.function<int()>("krqxTestProviderLiveObjects");
    auto* attach = client.function<HRESULT(IUnknown*, int)>("krqxTestClientAttach");
    auto* read = client.function<int()>("krqxTestClientRead");
    auto* detach = client.function<std::uint32_t()>("krqxTestClientDetach");
    ASSERT_TRUE(create && liveObjects && attach && read && detach);

    IUnknown* object = create(); // one reference, the host's
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(liveObjects(), 1);

    // Starts as a non-null pointer, so that the null check below proves that the failed query
    // cleared it.
    void* other = &other;
    constexpr CFUUIDBytes kUnknownInterface = uuidFromText("9DD48DE6-9F3F-4E80-BCB5-4482A5B5240A");
    EXPECT_EQ(object->QueryInterface(kUnknownInterface, &other), E_NOINTERFACE);
    EXPECT_EQ(other, nullptr);

    EXPECT_EQ(attach(object, 77), S_OK); // the add-on holds a second reference
    EXPECT_EQ(read(), 77);

    void* interface = nullptr;
    // A successful query adds a reference: host, add-on and this one make 3, hence 4 after AddRef.
    ASSERT_EQ(object->QueryInterface(kIMemAPIInterfaceID, &interface), S_OK);
    auto* memApi = static_cast<IMemAPI*>(interface);
    EXPECT_EQ(memApi->MAPI_getIndParam(0, 1, 0, false, nullptr), 77);
    EXPECT_EQ(memApi->AddRef(), 4u);
    EXPECT_EQ(memApi->Release(), 3u);
    // This gives up the query's own reference; memApi stays usable below because the host still
    // holds the object.
    EXPECT_EQ(memApi->Release(), 2u);
    void* unknown = nullptr;
    ASSERT_EQ(object->QueryInterface(kIUnknownInterfaceID, &unknown), S_OK);
    // COM identity: asking for IUnknown must give the same pointer as the one the object was
    // created with.
    EXPECT_EQ(unknown, static_cast<void*>(object));
    EXPECT_EQ(static_cast<IUnknown*>(unknown)->Release(), 2u);

    EXPECT_EQ(detach(), 1u); // the add-on lets go; the object lives on
    EXPECT_EQ(liveObjects(), 1);
    EXPECT_EQ(memApi->terminate(), S_OK);
    EXPECT_EQ(object->Release(), 0u); // the last reference destroys it, once
    EXPECT_EQ(liveObjects(), 0);
}

} // namespace
