// A host hands back whatever it stored as the editor's window layout, or something else. Any
// bytes must give whole records only (four values, the first an editor key) and must go through
// the reopen pass of a real user-interface server without harm.
#include "fuzz/SharedFuzzInstance.h"
#include "genericeditor/components/CompIMPInitialise_vst_rack_qx.h"
#include "genericeditor/layout/WindowLayoutStream.h"
#include "genericeditor/ui/CUserInterfaceServer.h"
#include "testsupport/QtTestApplication.h"

#include <QByteArray>
#include <QDataStream>
#include <QMenuBar>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

struct Host {
    Host() {
        testApplication();
        qputenv("KORAL_RACK_QX_ROOT", QFile::encodeName(root.path()));
        const Y_GUID none(0, 0, 0, 0xC0, 0, 0, 0, 0, 0, 0, 0x46);
        component = new CompIMPInitialise_vst_rack_qx(nullptr, none, false);
        ui = component->userInterfaceServer();
        main = component->mainWidget(nullptr);
        bar = new QMenuBar;
        ui->UI_assignContext(bar, main);
    }
    ~Host() { component->Release(); }

    QTemporaryDir root;
    QMenuBar* bar = nullptr;
    CompIMPInitialise_vst_rack_qx* component = nullptr;
    CUserInterfaceServer* ui = nullptr;
    QWidget* main = nullptr;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const SharedFuzzInstance<Host> host;
    if (size > 1 << 16)
        return 0;
    const QByteArray data(reinterpret_cast<const char*>(bytes), static_cast<qsizetype>(size));
    {
        QDataStream stream(data);
        const QList<QVariant> values = WindowLayoutStream::readRecords(stream);
        if (values.size() % WindowLayoutStream::kValuesPerRecord != 0)
            std::abort();
        for (qsizetype i = 0; i < values.size(); i += WindowLayoutStream::kValuesPerRecord)
            if (values.at(i).typeId() != QMetaType::QString)
                std::abort();
    }
    QDataStream stream(data);
    host->ui->CS_loadViaStream(stream);
    // Nothing is left waiting: a later empty trigger opens nothing.
    if (host->ui->UI_triggerSavedUILoading(false))
        std::abort();
    return 0;
}
