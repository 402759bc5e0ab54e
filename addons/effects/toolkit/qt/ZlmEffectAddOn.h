#pragma once

#include <array>
#include <cstdint>

#include <QWidget>

#include "genericeditor/addons/IGenericEditorPluginInterface.h"
#include "utilities/Y_GUID.h"

// A new editor window of one placement, made for the add-on (which it remembers).
using ZlmWindowFactory = QWidget* (*)(IGenericEditorPluginInterface* addOn);

// What sets one effect add-on apart from the others: its class id, its name (the title of its
// editors' records) and the window of each editor index (1-based) it offers.
struct ZlmAddOnTable {
    // The effects offer up to three placements; the tests' effect offers all five.
    static constexpr int kMaxEditors = 5;

    Y_GUID guid;
    const char* name;
    int editorCount;
    std::array<ZlmWindowFactory, kMaxEditors> windows;
};

// The table of the add-on being built: each effect add-on defines it once, and the entry
// point that every add-on compiles hands it to ZlmEffectAddOn.
extern const ZlmAddOnTable kZlmEffectAddOnTable;

// A window of class Window (a placement over an effect widget, made with no parent and no
// name) that deletes itself when closed.
template <class Window> QWidget* createZlmWindow(IGenericEditorPluginInterface* addOn) {
    auto* window = new Window;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setAddOn(addOn);
    return window;
}

// The add-on object of an effect editor: it counts its references and offers one editor per
// placement of its table. It keeps neither the memory API nor the client services: each
// window binds itself when the host hands it the API.
class ZlmEffectAddOn : public IGenericEditorPluginInterface {
public:
    explicit ZlmEffectAddOn(const ZlmAddOnTable& table) : table_(table) {}

    // IUnknown's and the add-on interface's ids only; E_NOINTERFACE and null for any other.
    HRESULT QueryInterface(CFUUIDBytes iid, void** out) override;
    std::uint32_t AddRef() override;
    // At 0 the add-on deletes itself.
    std::uint32_t Release() override;

    HRESULT GP_initialize(IMemAPI*, IClientServices*) override { return S_OK; }
    HRESULT GP_terminate() override { return S_OK; }
    HRESULT GP_uiEvent(unsigned) override { return S_OK; }
    int GP_editorCount(int* result) override;
    // Index 1..count: a new record (identifier, title; no menu item); otherwise null and
    // E_FAIL.
    TGP_Information* GP_inforamtion(int index, int* result) override;
    HRESULT GP_releaseInformation(TGP_Information* information) override;
    // Index 1..count: the placement's window; otherwise null and E_FAIL.
    QWidget* GP_create(int index, int* result) override;
    // The window's IEditorExtensions_vst_rack_qx side; null and E_FAIL for another widget.
    void* GP_extension(QWidget* window, int* result) override;

    const ZlmAddOnTable& table() const { return table_; }

private:
    ~ZlmEffectAddOn() override = default;
    HRESULT NonDelegatingQueryInterface(CFUUIDBytes iid, void** out);
    bool isEditor(int index) const;

    int references_ = 1;
    const ZlmAddOnTable& table_;
};
