/*
 * Brings a single voice out of a project file into a caller's buffer. Both readers take the same
 * path: they ask the container's directory for voice entries with the wanted number, go on only
 * when there is exactly one, then move its bytes to the output. The current-series reader copies
 * them piece by piece through a stack buffer. The older-series reader builds a source buffer and
 * has the content server convert it.
 */
#include "console/project/CImportProjectFile.h"

#include "contsrv/files/Data.h"
#include "contsrv/server/Server.h"

#include <memory>

using namespace ContSrv_vst_rack_qx;

CImportProjectFile::CImportProjectFile(Data* file, Server* server, unsigned int requestId,
                                       _ContSrvResult& result)
    : ProjectFile(file, OpenMode_Read, server ? server->getProjectFileHost() : nullptr, requestId,
                  result) {}

unsigned int CImportProjectFile::loadVoiceData(Data& out, unsigned int contentNumber) {
    std::vector<EntryElement> entries;
    unsigned int result = getEntryList(entries, ContType_Voice, contentNumber);
    if (result != ContSrvResult_Success)
        return result;
    // No match and several matches both count as success with nothing written, so the caller must
    // look at out to learn whether a voice came.
    if (entries.size() != 1)
        return ContSrvResult_Success;
    result = seekToData(entries.front());
    if (result != ContSrvResult_Success)
        return result;
    // A file cut inside the item gives nothing rather than the first pieces of a voice.
    if (getOpenMode() != OpenMode_Read || data->getRemainingLength() < entries.front().dataSize) {
        setResult(ContSrvResult_ReadError);
        return ContSrvResult_ReadError;
    }
    std::uint8_t piece[PieceSize];
    // The last piece is whatever remains, and an item of size 0 skips the loop and succeeds with
    // out unchanged.
    for (std::uint32_t left = entries.front().dataSize; left > 0;) {
        const std::uint32_t n = left < PieceSize ? left : PieceSize;
        if (getOpenMode() != OpenMode_Read || data->read(piece, n) != n) {
            setResult(ContSrvResult_ReadError);
            return ContSrvResult_ReadError;
        }
        // A short write is returned but not recorded as the file's result; pieces written before
        // it stay in out.
        if (out.write(piece, n) != n)
            return ContSrvResult_WriteError;
        left -= n;
    }
    return ContSrvResult_Success;
}

CImportKoralProjectFile::CImportKoralProjectFile(Data* file, Server* contentServer,
                                                 unsigned int requestId, _ContSrvResult& result)
    : KoralProjectFile(file, OpenMode_Read, contentServer, requestId, result),
      server(contentServer) {}

unsigned int CImportKoralProjectFile::loadVoiceData(Data& out, unsigned int contentNumber) {
    std::vector<EntryElement> entries;
    const unsigned int listed = getEntryList(entries, ContType_Voice, contentNumber);
    if (listed != ContSrvResult_Success)
        return listed;
    if (entries.size() != 1)
        return ContSrvResult_Success;
    const EntryElement& entry = entries.front();
    std::unique_ptr<Data> source;
    // Tested before the size, so a sample voice gets its source whatever dataSize its entry
    // carries.
    if (entry.dataOffset == SampleVoiceOffset) {
        source.reset(makeSampleVoiceData(entry));
    } else if (entry.dataSize == 0) {
        return getResult();
    } else {
        // The reader's offsets count from the file's start, after the buffer's header.
        source.reset(makeData(entry.dataSize, entry.dataOffset, 0));
    }
    if (!source)
        return getResult();
    if (!server)
        return ContSrvResult_NothingDone;
    const unsigned int converted =
        server->convertFromKoralVT(getVoiceType(entry.contentNumber), *source, out);
    // The conversion's code goes back to the caller, while the reader's own result stays a success
    // even when the conversion fails.
    setResult(ContSrvResult_Success);
    return converted;
}
