// WAV and AIFF sample files loaded into and saved from the keybanks of user waveforms.
#include "appcs/station/StationServer.h"
#include "appcs/wave/GenericWaveSaveLoader.h"
#include "contsrv/content/ContentEventType.h"
#include "contsrv/files/File.h"
#include "contsrv/samples/GenericWaveFile.h"
#include "contsrv/waveform/WaveformData.h"
#include "contsrv/waveform/WaveformFile.h"

#include <memory>
#include <string>

namespace ContSrv_vst_rack_qx {

namespace {

// The progress a load or save reports as its last piece moves; the final report follows.
constexpr unsigned int loadProgressMax = 950;
constexpr unsigned int saveProgressMax = 900;
constexpr std::uint8_t highestNote = 127;
constexpr std::uint16_t savedBits = 16;

std::string fileNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

unsigned int StationServer::loadWaveImage(unsigned int clientIndex, GenericWaveFile* file,
                                          unsigned int leftWaveId, unsigned int rightWaveId,
                                          unsigned int waveformNumber, unsigned int keyNumber,
                                          unsigned int) {
    if (file == nullptr) {
        return ContSrvResult_BadArgument;
    }
    const unsigned int requestId = file->getRequestId();
    std::string path;
    unsigned int number = waveformNumber;
    bool created = false;
    unsigned int result = ContSrvResult_Success;
    if (getWaveformFileName(waveformNumber, path) != ContSrvResult_Success) {
        number = createWaveform(waveformNumber, fileNameOf(file->getName()).c_str());
        path.clear();
        result = number == ContentNumber_Void
                     ? static_cast<unsigned int>(ContSrvResult_WaveformMemoryFull)
                     : getWaveformFileName(number, path);
        created = number != ContentNumber_Void && result == ContSrvResult_Success;
        if (result != ContSrvResult_Success) {
            if (number != ContentNumber_Void) {
                removeWaveform(number);
            }
            sendLoadProgress(clientIndex, requestId, ProgressValue_ErrorEnd,
                             static_cast<_ContSrvResult>(result), ContentNumber_Void, true);
            return result;
        }
    }

    bool keybankMade = false;
    bool unopened = false;
    {
        WaveformFile waveformFile(path.c_str(), OpenMode_ReadWrite);
        unopened = !waveformFile.isOpen();
        std::unique_ptr<WaveformData> waveform;
        if (waveformFile.isOpen()) {
            waveform = waveformFile.readWaveformData();
        }
        if (!waveform) {
            result = waveformFile.isOpen() ? ContSrvResult_BadFormat : ContSrvResult_CannotOpen;
        } else if (waveform->getFreeKeybankSum() == 0) {
            result = ContSrvResult_KeybankAreaFull;
        } else {
            result =
                waveSaveLoader_->load(clientIndex, *file, leftWaveId, rightWaveId, loadProgressMax);
            if (result == ContSrvResult_Success && !getCancelFlag(requestId)) {
                result =
                    createKeybankFromWaveFile(*file, leftWaveId, rightWaveId, *waveform, keyNumber);
                keybankMade = result == ContSrvResult_Success;
            }
        }
        if (waveform) {
            waveformFile.closeData(waveform.release());
        }
    }

    const bool cancelled = getCancelFlag(requestId);
    // A waveform made for a load that did not finish goes before the final report: a client
    // that lists the waveforms once told the load is over must not find it.
    if (created && (result != ContSrvResult_Success || cancelled)) {
        File::remove(path.c_str());
        removeWaveform(number);
    }
    if (result == ContSrvResult_Success && cancelled) {
        sendLoadProgress(clientIndex, requestId, ProgressValue_CancelEnd, ContSrvResult_Success,
                         ContentNumber_Void, true);
    } else if (result == ContSrvResult_Success) {
        sendLoadProgress(clientIndex, requestId, ProgressValue_End, ContSrvResult_Success,
                         keybankMade ? number : ContentNumber_Void, true);
    } else {
        sendLoadProgress(clientIndex, requestId, ProgressValue_ErrorEnd,
                         static_cast<_ContSrvResult>(result), ContentNumber_Void, true);
    }
    // A waveform whose data file cannot be opened is the client's error alone, told by the
    // final report above; the load itself ends as done.
    return unopened ? static_cast<unsigned int>(ContSrvResult_Success) : result;
}

unsigned int StationServer::saveWaveImage(unsigned int clientIndex, GenericWaveFile* file,
                                          unsigned int waveformNumber, unsigned int keybankIndex,
                                          unsigned int& progress) {
    progress = ProgressValue_ErrorEnd;
    if (file == nullptr) {
        return ContSrvResult_BadArgument;
    }
    std::string path;
    unsigned int result = getWaveformFileName(waveformNumber, path);
    if (result != ContSrvResult_Success) {
        return result;
    }
    unsigned int left = 0;
    unsigned int right = 0;
    {
        WaveformFile waveformFile(path.c_str(), OpenMode_Read);
        std::unique_ptr<WaveformData> waveform =
            waveformFile.isOpen() ? waveformFile.readWaveformData() : nullptr;
        result = waveform ? getWaveFileInfoFromKeybank(*waveform, keybankIndex, *file, left, right)
                          : ContSrvResult_CannotOpen;
    }
    // Without its keybank the file has nothing to be: it is not written.
    if (result == ContSrvResult_Success) {
        result = waveSaveLoader_->save(clientIndex, left, right, *file, saveProgressMax);
    }
    const unsigned int requestId = file->getRequestId();
    if (result == ContSrvResult_Success) {
        progress = getCancelFlag(requestId) ? ProgressValue_CancelEnd : ProgressValue_End;
    }
    sendSaveProgress(clientIndex, requestId, progress, static_cast<_ContSrvResult>(result), true);
    return result;
}

unsigned int StationServer::createKeybankFromWaveFile(GenericWaveFile& file,
                                                      unsigned int leftWaveId,
                                                      unsigned int rightWaveId,
                                                      WaveformData& waveform,
                                                      unsigned int keyNumber) {
    WaveformData::Keybank k;
    const bool wholeRange = keyNumber == ContentNumber_All;
    const auto key = static_cast<std::uint8_t>(keyNumber);
    k.noteLimitLow = wholeRange ? 0 : key;
    k.noteLimitHigh = wholeRange ? highestNote : key;
    k.velocityLimitLow = file.getVelocityLow();
    k.velocityLimitHigh = file.getVelocityHigh();
    k.volume = file.getVolume();
    k.pan = file.getPan();
    k.centerNote = wholeRange ? file.getCenterNote() : key;
    k.tuneCoarse = file.getCoarseTune();
    k.tuneFine = file.getFineTune();
    k.sampleBlockCount = static_cast<std::uint8_t>(file.getSampleBlockCount());
    k.loopFraction = static_cast<std::uint8_t>(file.getLoopType());
    k.sampleRate = file.getSampleRate();
    k.loopStartSamplePoint = file.getLoopStartPoint();
    k.loopEndSamplePoint = file.getLoopEndPoint();
    k.sampleLength = file.getSampleLength();
    k.waveStartAddressL = getWaveAddress(leftWaveId);
    k.waveStartAddressR = getWaveAddress(rightWaveId);
    k.waveIdL = leftWaveId;
    k.waveIdR = rightWaveId;
    return waveform.insertKeybank(k, 0);
}

unsigned int StationServer::getWaveFileInfoFromKeybank(WaveformData& waveform, unsigned int index,
                                                       GenericWaveFile& file,
                                                       unsigned int& leftWaveId,
                                                       unsigned int& rightWaveId) {
    if (index >= waveform.getKeybankSum()) {
        return ContSrvResult_NoContent;
    }
    WaveformData::Keybank k;
    const unsigned int read = waveform.getKeybank(k, index);
    if (read != ContSrvResult_Success) {
        return read;
    }
    leftWaveId = k.waveIdL;
    rightWaveId = k.waveIdR;
    file.setNoteLow(k.noteLimitLow);
    file.setNoteHigh(k.noteLimitHigh);
    file.setVelocityLow(k.velocityLimitLow);
    file.setVelocityHigh(k.velocityLimitHigh);
    file.setVolume(k.volume);
    file.setPan(k.pan);
    file.setCenterNote(k.centerNote);
    file.setCoarseTune(k.tuneCoarse);
    file.setFineTune(k.tuneFine);
    file.setSampleBlockCount(k.sampleBlockCount);
    file.setBitsPerSample(savedBits);
    file.setSampleRate(k.sampleRate);
    file.setLoopType(static_cast<GenericWaveFile::LoopType>(k.loopFraction));
    file.setLoopStartPoint(k.loopStartSamplePoint);
    file.setLoopEndPoint(k.loopEndSamplePoint);
    file.setSampleLength(k.sampleLength);
    return ContSrvResult_Success;
}

} // namespace ContSrv_vst_rack_qx
