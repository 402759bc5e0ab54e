#pragma once

#include "genericeditor/marshalling/TSimpleMarshaller.h"
#include "genericeditor/page/IPropertyPage_vst_rack_qx.h"

#include <QObject>

#include <optional>

class CompIPropertyPage_vst_rack_qx;

// Holds the page for its deferred show; deleted with the page.
class CompIPropertyPageObjectWrapper : public QObject {
    Q_OBJECT
public:
    explicit CompIPropertyPageObjectWrapper(CompIPropertyPage_vst_rack_qx* page) : page(page) {}
    CompIPropertyPage_vst_rack_qx* page;
};

// Page calls carried to the Qt thread: each record holds the page (counted) and the call's
// arguments, runs the call there, keeps its result and is deleted after.
class PageCallRecord : public TSimpleMarshaller {
    Q_OBJECT
public:
    PageCallRecord(CompIPropertyPage_vst_rack_qx* page, void** parentView, const tagRECT* rect);
    CompIPropertyPage_vst_rack_qx* page() const;

    void** parentView;
    std::optional<tagRECT> rect;
};

#define KRQX_PAGE_RECORD(Name)                                                                     \
    class Name : public PageCallRecord {                                                           \
    public:                                                                                        \
        using PageCallRecord::PageCallRecord;                                                      \
        static void marshall(QObject* record);                                                     \
    };
KRQX_PAGE_RECORD(IPropertyPage_Activate_params_vst_rack_qx)
KRQX_PAGE_RECORD(IPropertyPage_Move_params_vst_rack_qx)
KRQX_PAGE_RECORD(IPropertyPage_removeUI_params_vst_rack_qx)
#undef KRQX_PAGE_RECORD

namespace PageRecords {

template <class Record>
void post(CompIPropertyPage_vst_rack_qx* page, void** parentView, const tagRECT* rect) {
    TSimpleMarshaller::post(new Record(page, parentView, rect), &Record::marshall);
}
// Show(5) on the wrapper's page, one event-loop pass later.
void postDeferredShow(QObject* pageObject);

} // namespace PageRecords
