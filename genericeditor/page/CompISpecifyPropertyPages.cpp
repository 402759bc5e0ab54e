/*
 * Answers a host's request for property pages with a counted array of one class id, writing to
 * pages only once the allocation has succeeded.
 */
#include "genericeditor/page/CompISpecifyPropertyPages.h"

#include <cstdlib>

HRESULT CompISpecifyPropertyPages::GetPages(tagCAUUID* pages) {
    if (!pages)
        return E_OUTOFMEMORY;
    auto* ids = static_cast<CFUUIDBytes*>(std::malloc(sizeof(CFUUIDBytes)));
    if (!ids)
        return E_OUTOFMEMORY;
    *ids = HostIds::CompIPropertyPageClass;
    pages->cElems = 1;
    pages->pElems = ids;
    return S_OK;
}
