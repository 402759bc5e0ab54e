// Linked into every program of a ThreadSanitizer build beside ThreadSanitizerDefaults.cpp: what
// the sanitizer cannot see of the JACK library's own threads and hand-overs.
//
// The JACK library comes from Debian, built without the sanitizer, and only the accesses of our
// own code are judged (ignore_noninstrumented_modules). Two things of it need telling:
// - it ends a client's notification thread with pthread_cancel while that thread waits in read()
//   (jack_client_close). The runtime's read interceptor, entered from an uninstrumented library,
//   begins ignoring the thread's accesses and synchronisation until it returns, and a thread
//   cancelled inside it never does: the runtime then stops the program ("thread finished with
//   ignores enabled").
// - it hands the argument of every callback to the thread that runs the callback (its own,
//   made when the client opened), and that thread's end back to jack_client_close, through its
//   server, its sockets and its own futexes, none of which the sanitizer sees: the object a
//   callback works on, made before it was registered, looks raced with the callback, and so
//   does its destruction after the client closed.
// The program's own definitions of read and of the callback registrations come first for every
// library and tell the sanitizer of exactly these, and of nothing in our code.
#include <jack/jack.h>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <map>
#include <memory>
#include <type_traits>

namespace {

template <typename Function> Function nextDefinition(const char* symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

bool calledFromJack(const void* caller) {
    thread_local const void* lastCaller = nullptr;
    thread_local bool lastFromJack = false;
    if (caller != lastCaller) {
        Dl_info info{};
        lastFromJack = dladdr(caller, &info) != 0 && info.dli_fname &&
                       std::strstr(info.dli_fname, "/libjack.so");
        lastCaller = caller;
    }
    return lastFromJack;
}

} // namespace

extern "C" {

ssize_t __interceptor_read(int descriptor, void* buffer, size_t size);

// A call from the JACK library goes straight to the C library's read, which loses nothing (the
// interceptor ignores all it sees of such a call); every other call goes on to the interceptor as
// the caller's own (a tail call, so that it sees the caller's address and judges or ignores what
// it did before).
ssize_t read(int descriptor, void* buffer, size_t size) {
    if (calledFromJack(__builtin_return_address(0))) {
        using Read = ssize_t (*)(int, void*, size_t);
        static const auto libcRead = nextDefinition<Read>("read");
        return libcRead(descriptor, buffer, size);
    }
    [[clang::musttail]] return __interceptor_read(descriptor, buffer, size);
}
}

// Each registered callback goes through a hook of ours: registering releases on the hook, each
// call acquires on it before the callback and releases after, and the client's close acquires on
// every hook of the client once the library has ended its threads. Only these edges are added:
// what the callbacks share with other threads afterwards is judged as any code of ours.
namespace {

struct Hook {
    virtual ~Hook() = default;
};

template <typename Result, typename... Args> struct CallbackHook : Hook {
    using Callback = Result (*)(Args..., void*);
    CallbackHook(Callback c, void* a) : callback(c), argument(a) {}
    Callback callback;
    void* argument;

    static Result called(Args... args, void* self) {
        auto* hook = static_cast<CallbackHook*>(self);
        __tsan_acquire(hook);
        if constexpr (std::is_void_v<Result>) {
            hook->callback(args..., hook->argument);
            __tsan_release(hook);
        } else {
            Result result = hook->callback(args..., hook->argument);
            __tsan_release(hook);
            return result;
        }
    }
};

// The hooks of each open client. Guarded by a spin lock the sanitizer does not see (this file is
// not instrumented), so that it orders nothing between the threads that take it.
std::atomic_flag hooksBusy = ATOMIC_FLAG_INIT;
std::multimap<jack_client_t*, std::unique_ptr<Hook>>& hooks() {
    static auto* all = new std::multimap<jack_client_t*, std::unique_ptr<Hook>>;
    return *all;
}
struct HooksLock {
    HooksLock() {
        while (hooksBusy.test_and_set(std::memory_order_acquire)) {
        }
    }
    ~HooksLock() { hooksBusy.clear(std::memory_order_release); }
};

template <typename Result, typename... Args>
CallbackHook<Result, Args...>* hookFor(jack_client_t* client, Result (*callback)(Args..., void*),
                                       void* argument) {
    auto made = std::make_unique<CallbackHook<Result, Args...>>(callback, argument);
    auto* hook = made.get();
    {
        HooksLock lock;
        hooks().emplace(client, std::move(made));
    }
    __tsan_release(hook);
    return hook;
}

template <typename Result, typename... Args>
int registerHooked(const char* symbol, jack_client_t* client, Result (*callback)(Args..., void*),
                   void* argument) {
    using Register = int (*)(jack_client_t*, Result(*)(Args..., void*), void*);
    const auto next = nextDefinition<Register>(symbol);
    if (!callback)
        return next(client, callback, argument);
    auto* hook = hookFor<Result, Args...>(client, callback, argument);
    return next(client, &CallbackHook<Result, Args...>::called, hook);
}

} // namespace

extern "C" {

int jack_set_process_callback(jack_client_t* client, JackProcessCallback callback, void* argument) {
    return registerHooked<int, jack_nframes_t>("jack_set_process_callback", client, callback,
                                               argument);
}

int jack_set_port_registration_callback(jack_client_t* client,
                                        JackPortRegistrationCallback callback, void* argument) {
    return registerHooked<void, jack_port_id_t, int>("jack_set_port_registration_callback", client,
                                                     callback, argument);
}

int jack_set_xrun_callback(jack_client_t* client, JackXRunCallback callback, void* argument) {
    return registerHooked<int>("jack_set_xrun_callback", client, callback, argument);
}

void jack_on_shutdown(jack_client_t* client, JackShutdownCallback callback, void* argument) {
    using Register = void (*)(jack_client_t*, JackShutdownCallback, void*);
    static const auto next = nextDefinition<Register>("jack_on_shutdown");
    if (!callback) {
        next(client, callback, argument);
        return;
    }
    next(client, &CallbackHook<void>::called, hookFor<void>(client, callback, argument));
}

int jack_client_close(jack_client_t* client) {
    using Close = int (*)(jack_client_t*);
    static const auto next = nextDefinition<Close>("jack_client_close");
    const int result = next(client);
    HooksLock lock;
    const auto [first, end] = hooks().equal_range(client);
    for (auto it = first; it != end; ++it)
        __tsan_acquire(it->second.get());
    hooks().erase(first, end);
    return result;
}
}
