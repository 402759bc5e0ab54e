#pragma once

#include "platform/com/IUnknown.h"
#include "platform/com/tagRECT.h"

#include <cstdint>

// What a property page reports of itself; strings are malloc'ed UTF-16 copies the caller
// frees.
struct tagPROPPAGEINFO {
    std::uint32_t cb;
    unsigned short* pszTitle;
    std::int32_t width, height;
    unsigned short* pszDocString;
    unsigned short* pszHelpFile;
    std::uint32_t dwHelpContext;
};

// A list of class ids, malloc'ed, which the caller frees.
struct tagCAUUID {
    std::uint32_t cElems;
    CFUUIDBytes* pElems;
};

class IPropertyPageSite;

// The editor shown inside a host's native view. parentView is the native view's handle (on
// Linux an X11 window id) carried in the pointer.
class IPropertyPage_vst_rack_qx : public IUnknown {
public:
    virtual HRESULT SetPageSite(IPropertyPageSite* site) = 0;
    virtual HRESULT Activate(void** parentView, const tagRECT* rect, bool modal) = 0;
    virtual HRESULT Deactivate() = 0;
    virtual HRESULT GetPageInfo(tagPROPPAGEINFO* info) = 0;
    virtual HRESULT SetObjects(unsigned count, IUnknown** objects) = 0;
    virtual HRESULT Show(unsigned command) = 0;
    virtual HRESULT Move(const tagRECT* rect) = 0;
    virtual HRESULT IsPageDirty() = 0;
    virtual HRESULT Apply() = 0;
    virtual HRESULT Help(const unsigned short* file) = 0;
    virtual HRESULT TranslateAccelerator(void** message) = 0;

protected:
    ~IPropertyPage_vst_rack_qx() = default;
};

// Names the property pages of a component.
class ISpecifyPropertyPages : public IUnknown {
public:
    virtual HRESULT GetPages(tagCAUUID* pages) = 0;

protected:
    ~ISpecifyPropertyPages() = default;
};
