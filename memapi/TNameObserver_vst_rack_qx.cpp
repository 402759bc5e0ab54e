/*
 * Keeps a name that is packed into parameters in step with a line edit. A change from the memory
 * API is only counted in pending and posts one event; on the Qt thread that event reads the
 * parameters again into currentName and emits both nameChange signals, from which the line edit
 * takes its text. Edits go the other way through setName, which packs the text into parameter
 * words and emits the signals directly. The address must be bound and the connected flag set
 * before connectMemAPI does anything.
 */
#include "memapi/TNameObserver_vst_rack_qx.h"

#include "memapi/MemAPITask.h"
#include "platform/qtoptserver/CAppServervst_rack_qx.h"
#include "platform/qtoptserver/TMarshallEvent_vst_rack_qx.h"
#include "utilities/ComFunctions.h"
#include "utilities/ThreadFunctions.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QMetaObject>

#include <cstdint>

namespace {

constexpr int kCharactersPerParam = 4;
constexpr int kLongNameParams = 4;
constexpr char16_t kBlank = 0x20;

bool hasSignal(const QObject* object, const char* signature) {
    return object->metaObject()->indexOfSignal(signature) >= 0;
}

} // namespace

// Integer division turns characters into parameters: 16 characters give a count of 4 and 4 give 1;
// a remainder is dropped, so 6 also give 1.
TNameObserver::TNameObserver(QObject* parent, QString name, int firstChar, int charCount)
    : QObject(parent), first(static_cast<unsigned char>(firstChar / kCharactersPerParam)),
      count(static_cast<unsigned char>(charCount / kCharactersPerParam)) {
    setNamedAddress(name);
}

TNameObserver* TNameObserver::CreateAndConnect(QObject* lineEdit, const QString& name,
                                               bool longName) {
    if (!lineEdit)
        return nullptr;
    auto* observer = new TNameObserver(lineEdit, name, 0,
                                       (longName ? kLongNameParams : 1) * kCharactersPerParam);
    const char* write = longName ? SLOT(setLongNameFromParent()) : SLOT(setShortNameFromParent());
    // The line edit is known only as a QObject, so these connections go by signature text: a
    // mismatch shows at run time, not when compiling.
    connect(lineEdit, SIGNAL(returnPressed()), observer, write);
    // Only the widget library's name editor has these; a plain line edit writes on return.
    if (hasSignal(lineEdit, "acceptEdit()"))
        connect(lineEdit, SIGNAL(acceptEdit()), observer, write);
    // The reload brings the old text back although the stored name did not change, because
    // emitChanges emits in either case.
    if (hasSignal(lineEdit, "abortEdit()"))
        connect(lineEdit, SIGNAL(abortEdit()), observer, SLOT(reloadValues()));
    connect(observer, SIGNAL(nameChange(const QString&)), lineEdit, SLOT(setText(const QString&)));
    return observer;
}

template <typename Register> void TNameObserver::forEachKey(Register registerKey) {
    for (int k = 0; k < count; ++k)
        registerKey(IMemAPI::observerKey(element(), param() + first + k, channel()));
}

void TNameObserver::connectMemAPI() {
    // The connected flag is tested here but not set, so the caller must have set it.
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning() || !memAPIReady() || !memApi || !connected)
        return;
    forEachKey([this](unsigned int key) { memApi->MAPI_registerObserver(this, key, nullptr); });
    // The reload announces only a changed name; the call after it also announces an unchanged one,
    // such as an empty name that has to replace text in the line edit. Both counts share one
    // event.
    doReloadValues(true);
    postChanges();
}

// The keys are computed from the current address, so this must run before the address changes;
// afterwards it would name other keys and leave the old ones registered.
void TNameObserver::disconnectMemAPI() {
    if (memAPIReady() && connected && memApi)
        forEachKey([this](unsigned int key) { memApi->MAPI_unregisterObserver(this, key); });
    connected = false;
}

// The raw data is not needed, because emitChanges reads every parameter of the name again on the
// Qt thread.
void TNameObserver::process(const unsigned char*, int operation, unsigned int) {
    if (operation != kChanged || !memAPIReady() || !memApi)
        return;
    postChanges();
}

void TNameObserver::postChanges() {
    QObject* dispatcher = CAppServervst_rack_qx::s_marshallDispatcher;
    // Without a dispatcher nothing would run the announcement, and the count would keep every
    // later one from being posted.
    if (!dispatcher)
        return;
    // Only the step from 0 to 1 posts an event. When the four parameters of a long name change
    // before it runs, pending reaches 4 with one event queued.
    if (InterlockedExchangeAdd(&pending, 1) == 0)
        QCoreApplication::postEvent(dispatcher,
                                    new TMarshallEvent_vst_rack_qx(this, &emitChanges_bridge));
}

void TNameObserver::emitChanges_bridge(QObject* target) {
    if (auto* observer = qobject_cast<TNameObserver*>(target))
        observer->emitChanges();
}

void TNameObserver::emitChanges() {
    if (InterlockedExchangeAdd(&pending, 0) < 1)
        return;
    InterlockedExchangeAdd(&pending, -InterlockedExchangeAdd(&pending, 0));
    // Reads without announcing, since the signals follow at once and another event would only
    // repeat them.
    doReloadValues(false);
    emit nameChange(count < 2, currentName);
    emit nameChange(currentName);
}

void TNameObserver::doReloadValues(bool announce) {
    if (!NS_Utilities_vst_rack_qx::mainThreadRunning() || !memApi || !memAPIReady())
        return;
    QString text;
    for (int p = param(); p < param() + count; ++p) {
        const auto word = static_cast<std::uint32_t>(
            memApi->MAPI_getIndParam(element(), static_cast<short>(p), channel(), false, nullptr));
        // Takes the most significant byte first and stops at a 0 byte: 0x41420000 adds "AB". The
        // stop ends this parameter only; the outer loop goes on with the next one.
        for (int shift = 24; shift >= 0; shift -= 8) {
            const auto character = static_cast<unsigned char>(word >> shift);
            if (character == 0)
                break;
            text.append(QChar::fromLatin1(static_cast<char>(character)));
        }
    }
    if (text == currentName)
        return;
    currentName = text;
    if (announce)
        postChanges();
}

void TNameObserver::setName(bool bShortName, QString v) {
    if ((bShortName && count != 1) || v == currentName)
        return;
    currentName = v;
    // Without a memory API the name is only stored and announced.
    if (!memApi) {
        emit nameChange(bShortName, v);
        emit nameChange(v);
        return;
    }
    // The lock and the suspension enclose all the writes of one name. Both must be taken back on
    // every path, so a return added between here and the unlocking would leave them in force.
    memApi->MAPI_lock(true);
    memApi->MAPI_suspendNotifications(true);
    const int characters = kCharactersPerParam * (bShortName ? 1 : kLongNameParams);
    std::uint32_t word = 0;
    for (int i = 0; i < characters; ++i) {
        char16_t character = i < v.size() ? v.at(i).unicode() : (fillWithBlanks ? kBlank : 0);
        // A code above 0xFF would spill into the bits of the character before it, so 0 is stored
        // instead.
        if (character > 0xFF)
            character = 0;
        // Four shifts push the previous parameter's characters out of the 32 bits, so word needs
        // no reset between parameters. "AB" becomes 0x41422020 with blanks and 0x41420000 without.
        word = (word << 8) | character;
        if (i % kCharactersPerParam == kCharactersPerParam - 1)
            memApi->MAPI_setIndParam(
                element(), static_cast<short>(param() + i / kCharactersPerParam), channel(),
                static_cast<int>(word), memApi->MAPI_dirtyAllFlags(nullptr), IMemAPI::kPostNotify);
    }
    memApi->MAPI_suspendNotifications(false);
    MemAPITask* task = memApi->MAPI_memApiTaskObject(nullptr);
    if (task && memApi->MAPI_blocked() != S_OK)
        task->alertProxy(element(), param(), channel());
    memApi->MAPI_lock(false);
    emit nameChange(bShortName, v);
    emit nameChange(v);
}

void TNameObserver::setLongName(QString v) {
    setName(false, v);
}

void TNameObserver::setShortName(QString v) {
    setName(true, v);
}

void TNameObserver::setNameFromParent(bool shortName) {
    auto* lineEdit = qobject_cast<QLineEdit*>(parent());
    if (!lineEdit)
        return;
    setName(shortName, lineEdit->text());
    // The focus goes even when setName found nothing to write.
    lineEdit->clearFocus();
}

void TNameObserver::setShortNameFromParent() {
    setNameFromParent(true);
}

void TNameObserver::setLongNameFromParent() {
    setNameFromParent(false);
}

QString TNameObserver::getName() {
    return currentName;
}

// Takes the same path as a change from the memory API, so the signals come with a later event, not
// before this returns.
void TNameObserver::reloadValues() {
    process(nullptr, kChanged, 0);
}
