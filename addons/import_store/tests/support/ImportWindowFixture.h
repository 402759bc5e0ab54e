/*
 * Drives the Import window for tests, from a voice file on disk to drops on its lists. Files are
 * written to the fixture's temporary directory, and the open helpers build on one another: the
 * window, then a file in bank view, then the open folders. The index helpers turn a slot or a
 * voice name into the number that the payload and drop helpers take. Drag and drop bypasses mouse
 * events by calling the list's hooks directly. A stored dump can be unpacked again to check what
 * was written.
 */
#pragma once

#include "addons/import_store/ImportDragPayload.h"
#include "addons/import_store/ImportIEditorExtensions.h"
#include "addons/import_store/ImportList.h"
#include "addons/import_store/ImportStoreAddOn.h"
#include "addons/import_store/ImportUserBankList.h"
#include "addons/import_store/tests/support/ImportStoreHostFixture.h"
#include "bda/blocks/filedump/FileDumpPacking.h"
#include "console/tests/support/OlderVoiceFiles.h"

#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>

#include <memory>
#include <optional>
#include <span>

namespace addon_test {

inline constexpr int kBankSize = 128;

// The host with the Import window's helpers: the rack voice file, the lists' indexes of slots
// and voices, drag payloads and the lists' own drop hooks, and the file dumps the instrument
// stores.
class ImportWindowFixture : public ImportStoreHostFixture {
protected:
    explicit ImportWindowFixture(std::vector<AddOnFile> others = {})
        : ImportStoreHostFixture(std::move(others)) {}

    // An existing file of the same name is truncated. A failed open is recorded as a test failure
    // but does not stop the test, so the path still comes back. The file closes on return, so its
    // bytes are flushed before the caller opens the path.
    QString writeFile(const QString& name, const QByteArray& bytes) {
        const QString path = files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    // The size is passed explicitly so that zero bytes inside the voice data do not end the array
    // early.
    QString rackFile() {
        const std::vector<char> rack = console_test::rackVoiceFile();
        return writeFile(QStringLiteral("rack.d6e"),
                         QByteArray(rack.data(), static_cast<qsizetype>(rack.size())));
    }
    ImportIEditorExtensions* openImport() {
        return openWindow<ImportIEditorExtensions>(ImportStoreAddOn::Import, "&File", "&Import...");
    }
    // The window over the file at path, in the bank view.
    ImportIEditorExtensions* openFileByBank(const QString& path) {
        // Null means that no window came up or that it refused the file; in the second case the
        // window is not closed here. The bank view is chosen after the file has loaded.
        ImportIEditorExtensions* import = openImport();
        if (import == nullptr || !import->openFile(path))
            return nullptr;
        import->bankClick();
        return import;
    }
    ImportIEditorExtensions* openRackFileByBank() { return openFileByBank(rackFile()); }
    // The same with every folder of the file's list and of the user banks open.
    ImportIEditorExtensions* openFileWithFoldersOpen(const QString& path) {
        ImportIEditorExtensions* import = openFileByBank(path);
        // A null from the earlier step is passed on, so callers have one check to make.
        if (import != nullptr) {
            import->importList()->currentList()->allOpen();
            import->userBankList()->libraryList()->allOpen();
        }
        return import;
    }
    // Keeps what follows the last colon, without surrounding blanks: "x:y: Piano " gives "Piano".
    // A name without a colon is kept whole.
    QString bankVoice(VoiceBank::Bank bank, int number) {
        QString name;
        api->MAPI_getVoiceName(bank, static_cast<unsigned>(number), &name);
        return name.section(QLatin1Char(':'), -1).trimmed();
    }
    // The user-bank list's item of a slot.
    static int slotIndex(const ImportUserBankList* banks, VoiceBank::Bank bank, int number) {
        // Rows for which getVoiceBankNumber answers false are skipped; -1 means no row holds the
        // slot.
        for (int i = 0; i < banks->libraryList()->itemCount(); ++i) {
            VoiceBank::Bank b = VoiceBank::kPR1;
            int n = -1;
            if (banks->getVoiceBankNumber(i, &b, &n) && b == bank && n == number)
                return i;
        }
        return -1;
    }
    // Record names are trimmed before the comparison but the name asked for is not, so pass it
    // without surrounding blanks. The first of several equal names wins, and -1 means none.
    static int voiceIndex(const ImportList* voices, const QString& name) {
        const auto& records = voices->getCurrentVoiceProgramList();
        for (int i = 0; i < records.size(); ++i)
            if (records.at(i).name.trimmed() == name)
                return i;
        return -1;
    }
    // The payload carries the window's id, so the same indexes from another window make a
    // different payload. The caller owns the result.
    static std::unique_ptr<QMimeData> payload(const QWidget* window, bool folder,
                                              const QList<int>& indexes) {
        auto mime = std::make_unique<QMimeData>();
        mime->setData(
            ImportDragPayload::ImportMimeSignature,
            ImportDragPayload::make(static_cast<std::uint64_t>(window->winId()), folder, indexes));
        return mime;
    }
    // The list's own hooks, as a drag over it and a drop ask them.
    static bool accepts(ImportUserBankList* banks, int index, const QMimeData* data, bool folder,
                        Qt::DropAction* action) {
        // The hook is called without a check that it is set. The caller's action pointer goes
        // straight through, so whatever the hook writes there is visible to the test.
        CLibraryList* list = banks->libraryList();
        return (folder ? list->folderDragFunc : list->itemDragFunc)(list, index, data, action);
    }
    static bool drop(ImportUserBankList* banks, int index, const QMimeData* data, bool folder) {
        CLibraryList* list = banks->libraryList();
        // The action is a local that is thrown away; the hook's bool is the whole answer.
        Qt::DropAction action = Qt::IgnoreAction;
        return (folder ? list->folderDropFunc : list->itemDropFunc)(list, index, data, &action);
    }
    // Empty folders are left out, so a position in the result is not a folder number: counts of 2,
    // 0 and 5 give two names, the second from folder 2.
    static QStringList folders(const CLibraryList* list) {
        QStringList names;
        for (int f = 0; f < list->folderCount(); ++f)
            if (list->folderAt(f).count > 0)
                names << list->folderAt(f).name;
        return names;
    }

    // A file dump as the instrument stores it: the name and the data, each behind its 14-bit
    // length and 7-bit packed.
    struct FileDump {
        QByteArray name;
        QByteArray data;
    };
    // Both parts are read through one cursor, which each successful read leaves at the start of
    // the next part. The name must therefore be read before the data.
    static std::optional<FileDump> unpackFileDump(const std::vector<unsigned char>& block) {
        std::size_t at = 0;
        const auto part = [&](QByteArray* out) {
            if (at + 2 > block.size())
                return false;
            // The high seven bits come first: bytes 1 and 5 give 1 * 128 + 5 = 133.
            const std::size_t length = (std::size_t{block[at]} << 7) | block[at + 1];
            at += 2;
            // Checked before the span is built, since a length beyond the block would make it read
            // past the end.
            if (at + length > block.size())
                return false;
            std::vector<std::uint8_t> plain;
            const std::span<const std::uint8_t> packed(block.data() + at, length);
            at += length;
            if (!BDA_vst_rack_qx::decode7bit(packed, plain))
                return false;
            *out = QByteArray(reinterpret_cast<const char*>(plain.data()),
                              static_cast<qsizetype>(plain.size()));
            return true;
        };
        FileDump dump;
        // The last test rejects a block with bytes left over after the data, so a dump must fill
        // its block exactly.
        if (!part(&dump.name) || !part(&dump.data) || at != block.size())
            return std::nullopt;
        return dump;
    }

    // Removed with its contents when the fixture is destroyed, so paths from writeFile must not
    // outlive the test.
    QTemporaryDir files;
};

} // namespace addon_test
