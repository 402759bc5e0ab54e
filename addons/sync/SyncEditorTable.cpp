#include "addons/sync/SyncEditorTable.h"

#include "genericeditor/addons/IGenericEditorPluginInterface.h"

namespace {
constexpr std::uint16_t kMenuFlags = kGPReuseWindow | kGPSeparatorBefore;
} // namespace

const std::array<SyncEditorEntry, SyncEditors::kCount> kSyncEditorTable = {{
    {"&Edit", "&Initialize Current Mixing...", "Ctrl+Backspace", 200, 500, kMenuFlags},
    {"&Edit", "I&nitialize Current Part Voice...", "Backspace", 200, 600, kGPReuseWindow},
    {"&File", "Set&up...", nullptr, 100, 600, kMenuFlags},
    {"&File", "&Hardware Utility...", nullptr, 100, 700, kGPReuseWindow},
    // Offered only in a host of the DAW family (see SyncInitAddOn::GP_inforamtion).
    {"&File", "&VSTi Setup...", nullptr, 100, 800, kGPReuseWindow},
    {"&Bulk", "&Data Sync...", "Ctrl+D", 300, 100, kMenuFlags},
    // The start-up synchronisation dialog: opened by the memory API, never from a menu.
    {nullptr, nullptr, nullptr, 2200, 2200, kGPReuseWindow},
}};
