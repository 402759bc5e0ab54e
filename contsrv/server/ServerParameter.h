#pragma once

#include "contsrv/samples/GenericWaveFile.h"
#include "contsrv/server/Server.h"
#include "contsrv/server/ServerReply.h"

#include <optional>
#include <string>

namespace ContSrv_vst_rack_qx {

// One job for the save/load thread, made by a request handler and deleted by the thread once
// run. It remembers the client that asked by index and by port name; the thread addresses the
// client by its name, since the index may have changed meanwhile. A plain Parameter whose index
// is EvtPortIndex_Max stops the thread.
class Server::Parameter {
public:
    explicit Parameter(unsigned int clientPortIndex, char const* clientName = nullptr)
        : clientPortIndex(clientPortIndex), clientName(clientName ? clientName : "") {}
    virtual ~Parameter() = default;
    Parameter(const Parameter&) = delete;
    Parameter& operator=(const Parameter&) = delete;

    // The kind of job; the thread asks in this order.
    virtual bool isSaveProjectParameter() const { return false; }
    virtual bool isLoadProjectParameter() const { return false; }
    virtual bool isSaveWaveParameter() const { return false; }
    virtual bool isLoadWaveParameter() const { return false; }
    virtual bool isHostListParameter() const { return false; }
    virtual bool isSharedDirectoryListParameter() const { return false; }
    virtual bool isFormatParameter() const { return false; }

    unsigned int getClientPortIndex() const { return clientPortIndex; }
    // Empty when the job was queued without a sender name.
    const std::string& getClientName() const { return clientName; }
    // The id the job holds in the running set; none for a job queued without one.
    const std::optional<unsigned int>& getRequestId() const { return requestId; }
    void setRequestId(unsigned int id) { requestId = id; }

private:
    unsigned int clientPortIndex;
    std::string clientName;
    std::optional<unsigned int> requestId;
};

// A job on a file object; the item deletes the file with itself when it owns it.
template <typename FileType> class Server::DataTypeParameter : public Server::Parameter {
public:
    DataTypeParameter(unsigned int clientPortIndex, char const* clientName, FileType* file,
                      bool ownsFile)
        : Parameter(clientPortIndex, clientName), file(file), ownsFile(ownsFile) {}
    ~DataTypeParameter() override {
        if (ownsFile && file != nullptr) {
            delete file;
        }
    }

    FileType* getFile() const { return file; }

private:
    FileType* file;
    bool ownsFile;
};

// Loads a sample file into wave memory under one or two wave ids.
class Server::LoadWaveParameter : public Server::DataTypeParameter<GenericWaveFile> {
public:
    LoadWaveParameter(unsigned int clientPortIndex, char const* clientName, GenericWaveFile* file,
                      bool ownsFile, unsigned int firstWaveId, unsigned int secondWaveId,
                      unsigned int value1, unsigned int value2, unsigned int value3)
        : DataTypeParameter(clientPortIndex, clientName, file, ownsFile), firstWaveId(firstWaveId),
          secondWaveId(secondWaveId), values{value1, value2, value3} {}
    bool isLoadWaveParameter() const override { return true; }

    unsigned int firstWaveId;
    // WaveId_Void for a one-channel sample.
    unsigned int secondWaveId;
    unsigned int values[3];
};

// Saves one keybank of a waveform into a sample file opened for writing.
class Server::SaveWaveParameter : public Server::DataTypeParameter<GenericWaveFile> {
public:
    SaveWaveParameter(unsigned int clientPortIndex, char const* clientName, GenericWaveFile* file,
                      bool ownsFile, unsigned int waveformNumber, unsigned int keybankNumber)
        : DataTypeParameter(clientPortIndex, clientName, file, ownsFile),
          waveformNumber(waveformNumber), keybankNumber(keybankNumber) {}
    bool isSaveWaveParameter() const override { return true; }

    unsigned int waveformNumber;
    unsigned int keybankNumber;
};

class Server::HostListParameter : public Server::Parameter {
public:
    using Parameter::Parameter;
    bool isHostListParameter() const override { return true; }
};

// The login travels only from the request to the hook.
class Server::SharedDirectoryListParameter : public Server::Parameter {
public:
    SharedDirectoryListParameter(unsigned int clientPortIndex, char const* clientName,
                                 std::string host, std::string user, std::string password)
        : Parameter(clientPortIndex, clientName), host(std::move(host)), user(std::move(user)),
          password(std::move(password)) {}
    // The login is overwritten before its memory is given back.
    ~SharedDirectoryListParameter() override {
        ServerReply::forget(user);
        ServerReply::forget(password);
    }
    bool isSharedDirectoryListParameter() const override { return true; }

    std::string host;
    std::string user;
    std::string password;
};

class Server::FormatParameter : public Server::Parameter {
public:
    FormatParameter(unsigned int clientPortIndex, char const* clientName, std::string devicePath,
                    std::string volumeLabel)
        : Parameter(clientPortIndex, clientName), devicePath(std::move(devicePath)),
          volumeLabel(std::move(volumeLabel)) {}
    bool isFormatParameter() const override { return true; }

    std::string devicePath;
    std::string volumeLabel;
};

} // namespace ContSrv_vst_rack_qx
