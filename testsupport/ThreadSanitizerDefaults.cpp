// Linked into every program of a ThreadSanitizer build: the options its runs take without being
// given any, and what the sanitizer cannot see of Qt's own locking.
//
// Qt, GLib and the JACK library come from Debian, built without ThreadSanitizer: it sees nothing
// of what their own code reads and writes, and nothing of the locks they take inside (Qt's
// mutexes and semaphores wait on futexes, which it cannot follow). What it could still see of
// them is the memory their code allocates, frees and copies through the C library, and without
// their locks any such hand-over between their own threads looks like a race (Qt's thread pool
// taking a task, the image conversions it splits across its threads). Only the accesses of our
// own code are judged (ignore_noninstrumented_modules): our reads and writes, and those of the
// Qt and standard-library templates our code expands, whatever thread they run on.
//
// The first report ends the program with a failure (halt_on_error), so that a test that races
// fails.
#include <QDeadlineTimer>
#include <QMutex>
#include <QReadWriteLock>
#include <QWaitCondition>

#include <dlfcn.h>
#include <sanitizer/tsan_interface.h>

#include <cstring>
#include <utility>
#include <vector>

extern "C" {

const char* __tsan_default_options() {
    return "ignore_noninstrumented_modules=1:halt_on_error=1:second_deadlock_stack=1";
}

// Reports made through Qt's own objects, whose synchronisation lies inside Qt's library.
// - QtPrivate::QSlotObject: the object QObject::connect makes for a slot (a function pointer),
//   written on the connecting thread and read by a thread that emits the signal. Qt publishes
//   it in the sender's connection list under its signal-slot lock and atomics, in its library.
//   Only a report whose access is the slot object's own (its top frame) is left out; what the
//   slot itself reads and writes is judged as any code of ours.
const char* __tsan_default_suppressions() {
    return "race_top:QtPrivate::QSlotObject\n";
}

// The program's coverage counters, where it has any (a fuzz target's own file).
__attribute__((weak)) extern char __start___sancov_cntrs[];
__attribute__((weak)) extern char __stop___sancov_cntrs[];
void AnnotateBenignRaceSized(const char* file, int line, const volatile void* address,
                             unsigned long size, const char* description);
}

// A fuzz target's own file carries libFuzzer's coverage counters, bytes that every thread running
// its code (the fixtures' inline functions among it) increments with no lock, as libFuzzer means
// them to be: a lost count changes nothing. The libraries carry none in this build.
namespace {

[[maybe_unused]] const bool countersAnnotated = [] {
    const char* first = __start___sancov_cntrs;
    const char* end = __stop___sancov_cntrs;
    if (first && end > first)
        AnnotateBenignRaceSized(__FILE__, __LINE__, first, static_cast<unsigned long>(end - first),
                                "coverage counters");
    return true;
}();

} // namespace

// QMutex tells the sanitizer of every lock and unlock our code makes (its inline functions carry
// the annotations), but QWaitCondition::wait unlocks the mutex and locks it again inside Qt's
// library, where nothing is annotated: the sanitizer would take the waiting thread for the
// mutex's owner all through the wait, and see no order between what the thread did before the
// wait and what the thread that woke it did under the mutex. The program's own definitions of the
// two waits come first for every library but Qt's own, which binds its calls inside itself:
// they tell the sanitizer of the unlock before Qt's wait and of the lock after it, for the waits
// our code calls (the caller's mutex was locked through the annotated functions).
namespace {

bool calledFromOurCode(const void* caller) {
    Dl_info info{};
    return dladdr(caller, &info) == 0 || !info.dli_fname || !std::strstr(info.dli_fname, "/libQt6");
}

template <typename Wait, typename Limit>
bool annotatedWait(const char* symbol, QWaitCondition* condition, QMutex* mutex, Limit limit,
                   const void* caller) {
    static const auto qtWait = reinterpret_cast<Wait>(dlsym(RTLD_NEXT, symbol));
    const bool annotate = mutex && calledFromOurCode(caller);
    if (annotate) {
        __tsan_mutex_pre_unlock(mutex, 0);
        __tsan_mutex_post_unlock(mutex, 0);
    }
    const bool woken = qtWait(condition, mutex, limit);
    if (annotate) {
        __tsan_mutex_pre_lock(mutex, 0);
        __tsan_mutex_post_lock(mutex, 0, 0);
    }
    return woken;
}

} // namespace

// QReadWriteLock has no inline functions that could carry annotations, as QMutex has: each lock
// and unlock of it lies in Qt's library. The program's own definitions tell the sanitizer of
// those our code makes, as a reader's or a writer's hold, and call Qt's.
namespace {

// The locks the calling thread holds through our code, each with whether for reading.
thread_local std::vector<std::pair<const void*, bool>> heldLocks;

template <typename Function> Function qtFunction(const char* symbol) {
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, symbol));
}

void lockAnnotated(QReadWriteLock* lock, bool forReading, const char* symbol, const void* caller) {
    using Lock = void (*)(QReadWriteLock*);
    const unsigned flags = forReading ? __tsan_mutex_read_lock : 0;
    const bool annotate = calledFromOurCode(caller);
    if (annotate)
        __tsan_mutex_pre_lock(lock, flags);
    qtFunction<Lock>(symbol)(lock);
    if (annotate) {
        __tsan_mutex_post_lock(lock, flags, 0);
        heldLocks.emplace_back(lock, forReading);
    }
}

} // namespace

void QReadWriteLock::lockForRead() {
    lockAnnotated(this, true, "_ZN14QReadWriteLock11lockForReadEv", __builtin_return_address(0));
}

void QReadWriteLock::lockForWrite() {
    lockAnnotated(this, false, "_ZN14QReadWriteLock12lockForWriteEv", __builtin_return_address(0));
}

void QReadWriteLock::unlock() {
    using Unlock = void (*)(QReadWriteLock*);
    static const auto qtUnlock = qtFunction<Unlock>("_ZN14QReadWriteLock6unlockEv");
    auto held = heldLocks.end();
    for (auto it = heldLocks.begin(); it != heldLocks.end(); ++it)
        if (it->first == this)
            held = it;
    if (held == heldLocks.end()) {
        qtUnlock(this);
        return;
    }
    const unsigned flags = held->second ? __tsan_mutex_read_lock : 0;
    heldLocks.erase(held);
    __tsan_mutex_pre_unlock(this, flags);
    qtUnlock(this);
    __tsan_mutex_post_unlock(this, flags);
}

// QRecursiveMutex locks and unlocks in Qt's library only: the same for it, as the reentrant
// mutex it is. An unlock is told of only where its lock was, by the holds the thread took through
// our code.
namespace {

thread_local std::vector<const void*> heldRecursiveLocks;

} // namespace

bool QRecursiveMutex::tryLock(int timeout) noexcept {
    using TryLock = bool (*)(QRecursiveMutex*, int);
    static const auto qtTryLock = qtFunction<TryLock>("_ZN15QRecursiveMutex7tryLockEi");
    const bool annotate = calledFromOurCode(__builtin_return_address(0));
    const unsigned flags = __tsan_mutex_write_reentrant | __tsan_mutex_try_lock;
    if (annotate)
        __tsan_mutex_pre_lock(this, flags);
    const bool locked = qtTryLock(this, timeout);
    if (annotate) {
        __tsan_mutex_post_lock(this, locked ? flags : flags | __tsan_mutex_try_lock_failed, 0);
        if (locked)
            heldRecursiveLocks.push_back(this);
    }
    return locked;
}

void QRecursiveMutex::unlock() noexcept {
    using Unlock = void (*)(QRecursiveMutex*);
    static const auto qtUnlock = qtFunction<Unlock>("_ZN15QRecursiveMutex6unlockEv");
    auto held = heldRecursiveLocks.end();
    for (auto it = heldRecursiveLocks.begin(); it != heldRecursiveLocks.end(); ++it)
        if (*it == this)
            held = it;
    if (held == heldRecursiveLocks.end()) {
        qtUnlock(this);
        return;
    }
    heldRecursiveLocks.erase(held);
    __tsan_mutex_pre_unlock(this, 0);
    qtUnlock(this);
    __tsan_mutex_post_unlock(this, 0);
}

bool QWaitCondition::wait(QMutex* mutex, QDeadlineTimer deadline) {
    using Wait = bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer);
    return annotatedWait<Wait>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer", this, mutex,
                               deadline, __builtin_return_address(0));
}

bool QWaitCondition::wait(QMutex* mutex, unsigned long milliseconds) {
    using Wait = bool (*)(QWaitCondition*, QMutex*, unsigned long);
    return annotatedWait<Wait>("_ZN14QWaitCondition4waitEP6QMutexm", this, mutex, milliseconds,
                               __builtin_return_address(0));
}
