// A small editor add-on for the host's tests. Its editors are what the test sets through
// TestAddOnControl; built three ways: a normal add-on, one whose factory answers null
// (TEST_ADDON_NULL_FACTORY) and one without the factory (TEST_ADDON_NO_FACTORY).
#include "genericeditor/IClientServices.h"
#include "genericeditor/IEditorExtensions_vst_rack_qx.h"
#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "genericeditor/tests/support/TestAddOnControl.h"

#include <QFileInfo>
#include <QMenu>
#include <QPainter>
#include <QVariant>
#include <QWidget>

#include <dlfcn.h>

namespace {

// Declared ahead because a window points to its add-on; EX_execute and EX_module are defined
// further down, where the add-on's type is complete.
class TestAddOn;

// An editor window that paints its colour, its caption and a frame of whole pixels.
class TestEditorWindow : public QWidget, public IEditorExtensions_vst_rack_qx {
public:
    TestEditorWindow(TestAddOn* addOn, const TestEditorSpec& spec, int subId)
        : addOn(addOn), colour(spec.colour) {
        resize(spec.size);
        setWindowTitle(QStringLiteral("Test editor %1").arg(subId));
        setFocusPolicy(Qt::StrongFocus);
    }
    // A window whose state was never set saves an invalid QVariant, and loading an invalid one
    // removes the property again.
    void ppd_save(QVariant* state) override { *state = property("testState"); }
    void ppd_load(const QVariant* state) override { setProperty("testState", *state); }
    void EX_postInitialize(IMemAPI*) override {
        // A missing property reads as 0, so the first call stores 1. UiFixture::editorWindows
        // picks out editor windows by this property being present.
        setProperty("postInitialized", property("postInitialized").toInt() + 1);
    }
    HRESULT EX_execute() override;
    HRESULT EX_module(IGenericEditorPluginInterface** out) override;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), colour);
        painter.fillRect(QRect(0, 0, width(), 16), colour.darker(160));
        painter.setPen(Qt::white);
        painter.drawText(QRect(4, 0, width() - 8, 16), Qt::AlignVCenter,
                         property("caption").toString());
        // The frame as whole pixels, so that any scale factor draws it as whole squares.
        for (const QRect& edge : {QRect(0, 0, width(), 1), QRect(0, height() - 1, width(), 1),
                                  QRect(0, 0, 1, height()), QRect(width() - 1, 0, 1, height())})
            painter.fillRect(edge, Qt::white);
    }

private:
    // Held without a reference, so the add-on has to outlive its windows.
    TestAddOn* addOn;
    QColor colour;
};

class TestAddOn : public IGenericEditorPluginInterface, public TestAddOnControl {
public:
    HRESULT QueryInterface(CFUUIDBytes iid, void** out) override {
        if (iid == kIUnknownInterfaceID || iid == kIGenericEditorPluginInterfaceID) {
            // The caller receives its own reference and must release it. The control interface
            // isn't offered here, only through GP_queryInterface.
            AddRef();
            *out = static_cast<IGenericEditorPluginInterface*>(this);
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    std::uint32_t AddRef() override { return static_cast<std::uint32_t>(++references); }
    std::uint32_t Release() override {
        // Kept in a local because the member is gone once the object has deleted itself.
        const int left = --references;
        if (left == 0)
            delete this;
        return static_cast<std::uint32_t>(left);
    }
    HRESULT GP_initialize(IMemAPI* api, IClientServices* services) override {
        ++initialized;
        // Both pointers are stored without taking a reference.
        memApi = api;
        clientServices = services;
        return S_OK;
    }
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned event) override {
        events.append(event);
        QMenu* windows = nullptr;
        // Appends one entry for each event, so that this list and events match index by index.
        // Before GP_initialize has supplied services the entry is false.
        windowsMenu.append(clientServices &&
                           clientServices->CS_menuObjectFromID(80, &windows) == S_OK);
        return S_OK;
    }
    int GP_editorCount(int*) override { return static_cast<int>(editors.size()); }
    TGP_Information* GP_inforamtion(int index, int*) override {
        // Indexes count from 1: with three editors, 3 reads element 2, while 0 and 4 answer null.
        // A noRecord editor also answers null, though GP_editorCount still counts it.
        if (index < 1 || index > editors.size() || editors.at(index - 1).noRecord)
            return nullptr;
        const TestEditorSpec& spec = editors.at(index - 1);
        auto* info = new TGP_Information(spec.guid);
        // Only a null path leaves the record without one; an empty but non-null path still gets a
        // string.
        if (!spec.menuPath.isNull())
            info->menuPath = new QString(spec.menuPath);
        if (!spec.shortcut.isEmpty())
            info->shortcut = new QKeySequence(spec.shortcut);
        info->menuOrder = spec.menuOrder;
        info->menuSubOrder = spec.menuSubOrder;
        info->flags = spec.flags;
        info->menuId = spec.menuId;
        info->menuItemId = spec.menuItemId;
        info->subId = spec.subId;
        info->selectSubId = spec.selectSubId;
        // Counted only once a record is really handed out; GP_releaseInformation lowers
        // outstanding but leaves given alone.
        ++given;
        ++outstanding;
        return info;
    }
    HRESULT GP_releaseInformation(TGP_Information* information) override {
        if (information == nullptr)
            return E_FAIL;
        --outstanding;
        delete information;
        return S_OK;
    }
    QWidget* GP_create(int subId, int*) override {
        for (const TestEditorSpec& spec : std::as_const(editors)) {
            // The spec refers into the list's own array, so its distance from the start gives the
            // position. A second editor with subId 0 answers to 2; with subId 7 it answers to 7
            // and no longer to 2. The first match wins.
            const int index = static_cast<int>(&spec - editors.constData()) + 1;
            if ((spec.subId >= 1 ? spec.subId : index) == subId) {
                ++created;
                auto* window = new TestEditorWindow(this, spec, subId);
                window->setProperty("caption",
                                    QStringLiteral("%1: editor %2").arg(fileName()).arg(subId));
                return window;
            }
        }
        return nullptr;
    }
    void* GP_extension(QWidget* window, int*) override {
        auto* editor = dynamic_cast<TestEditorWindow*>(window);
        // Cast to the interface before becoming void*, because that base lies at another address
        // than the QWidget base. A window of another type gives null.
        return editor ? static_cast<IEditorExtensions_vst_rack_qx*>(editor) : nullptr;
    }
    void* GP_queryInterface(const QUuid& iid) override {
        return iid == kTestAddOnControlId ? static_cast<TestAddOnControl*>(this) : nullptr;
    }

    void setEditors(const QList<TestEditorSpec>& list) override { editors = list; }
    QString fileName() const override {
        Dl_info info{};
        // Finds the library that holds this copy's own function, so a copy installed as a.so
        // reports a.so even when b.so, built from the same code, is loaded too.
        dladdr(reinterpret_cast<const void*>(&j5vFactoryAddress), &info);
        return QFileInfo(QString::fromLocal8Bit(info.dli_fname)).fileName();
    }
    int initializeCalls() const override { return initialized; }
    IMemAPI* initializedApi() const override { return memApi; }
    IClientServices* initializedServices() const override { return clientServices; }
    int recordsGiven() const override { return given; }
    int recordsOutstanding() const override { return outstanding; }
    QList<unsigned> uiEvents() const override { return events; }
    QList<bool> windowsMenuAtEvents() const override { return windowsMenu; }
    int executed() const override { return executions; }
    int windowsCreated() const override { return created; }
    // Both lists are emptied together to keep their indexes matched; the counters keep their
    // totals.
    void clearEvents() override {
        events.clear();
        windowsMenu.clear();
    }

    int executions = 0;
    // Never needs calling: only its address matters, to fileName.
    static void j5vFactoryAddress() {}

private:
    // Starts at 1 for the reference that the caller of j5v_factory receives; releasing that one
    // last deletes the add-on.
    int references = 1;
    int initialized = 0;
    IMemAPI* memApi = nullptr;
    IClientServices* clientServices = nullptr;
    QList<TestEditorSpec> editors;
    int given = 0;
    int outstanding = 0;
    int created = 0;
    QList<unsigned> events;
    QList<bool> windowsMenu;
};

HRESULT TestEditorWindow::EX_execute() {
    ++addOn->executions;
    return S_OK;
}

// Unlike QueryInterface, adds no reference, so the caller must not release the pointer on the
// strength of this call.
HRESULT TestEditorWindow::EX_module(IGenericEditorPluginInterface** out) {
    if (out == nullptr)
        return E_FAIL;
    *out = addOn;
    return S_OK;
}

} // namespace

#ifndef TEST_ADDON_NO_FACTORY
// C linkage keeps the symbol name unmangled for lookup by name, and default visibility exports it
// even where the build hides symbols.
extern "C" __attribute__((visibility("default"))) IGenericEditorPluginInterface* j5v_factory() {
#ifdef TEST_ADDON_NULL_FACTORY
    return nullptr;
#else
    return new TestAddOn;
#endif
}
#endif
