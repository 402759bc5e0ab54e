#include "appcs/network/SambaBrowser.h"

#include "appcs/network/CredentialsFile.h"
#include "appcs/network/ShellCommand.h"
#include "contsrv/content/ContSrvResult.h"

#include <arpa/inet.h>

#include <string_view>

namespace ContSrv_vst_rack_qx {

namespace {

constexpr unsigned int lineSize = 256;

// The line less its line end.
std::string chomp(std::string_view line) {
    std::string text(line);
    if (!text.empty() && text.back() == '\n') {
        text.pop_back();
    }
    return text;
}

bool isAddress(const std::string& text) {
    unsigned char bytes[16];
    return ::inet_pton(AF_INET, text.c_str(), bytes) == 1 ||
           ::inet_pton(AF_INET6, text.c_str(), bytes) == 1;
}

} // namespace

SambaBrowser::SambaBrowser(std::string temporaryFolder) : folder_(std::move(temporaryFolder)) {}

SambaBrowser::~SambaBrowser() = default;

bool SambaBrowser::MakeIpAddressListFromSambaResult::operator()(const std::string& line,
                                                                std::string& address) const {
    if (line.find("<00>") == std::string::npos) {
        return false;
    }
    const std::string first = line.substr(0, line.find(' '));
    if (!isAddress(first)) {
        return false;
    }
    address = first;
    return true;
}

bool SambaBrowser::MakeHostNameFromSambaResult::operator()(const std::string& line,
                                                           std::string& host) const {
    if (line.find("<00>") == std::string::npos || line.size() < 2) {
        return false;
    }
    const std::size_t blank = line.find(' ', 1);
    host = line.substr(1, blank == std::string::npos ? std::string::npos : blank - 1);
    return true;
}

bool SambaBrowser::MakeSharedDirectoryListFromSambaResult::addSharedDirectoryName(
    std::vector<std::string>& shares, const std::string& rawLine) {
    // The listing hands each line as read, its line end included; only that end goes, so a
    // line whose end is already gone keeps its last character.
    const std::string line = chomp(rawLine);
    constexpr std::string_view disk = "Disk";
    if (!line.starts_with(disk) || line.size() <= disk.size() ||
        (line[disk.size()] != ' ' && line[disk.size()] != '|')) {
        return false;
    }
    std::string name = line.substr(disk.size() + 1);
    if (line[disk.size()] == '|') {
        name = name.substr(0, name.find('|'));
    }
    if (name.empty() || name.back() == '$') {
        return false;
    }
    shares.push_back(name);
    return true;
}

bool SambaBrowser::MakeSharedDirectoryListFromSambaResult::isLogonFailure(const std::string& line) {
    return line.find("NT_STATUS_LOGON_FAILURE") != std::string::npos;
}

unsigned int SambaBrowser::makeIpAddressList(std::vector<std::string>& addresses) {
    std::vector<std::string> arguments = {"nmblookup"};
    if (!settings_.nameQueryAddress.empty()) {
        arguments.insert(arguments.end(), {"-B", settings_.nameQueryAddress});
    }
    // The wildcard name, which every NetBIOS host answers.
    arguments.insert(arguments.end(), {"--", "*"});
    ShellCommand command(std::move(arguments), folder_);
    CommandOutput* output = command.execute(true, false);
    if (output == nullptr || !output->isOpen()) {
        return ContSrvResult_NothingDone;
    }
    addresses.clear();
    char line[lineSize];
    const MakeIpAddressListFromSambaResult take;
    while (output->fgetc(line, lineSize) != nullptr) {
        std::string address;
        if (take(chomp(line), address)) {
            addresses.push_back(address);
        }
    }
    return addresses.empty() ? ContSrvResult_NothingDone : ContSrvResult_Success;
}

unsigned int SambaBrowser::ipAddressToHostName(const std::string& address, std::string& host) {
    host = address;
    return ContSrvResult_Success;
}

unsigned int SambaBrowser::makeSharedDirectoryList(std::vector<std::string>& shares,
                                                   const std::string& host, const std::string& user,
                                                   const std::string& password) {
    shares.clear();
    const CredentialsFile login(folder_, user, password);
    if (!login.isReady()) {
        return ContSrvResult_LogonFailure;
    }
    std::vector<std::string> arguments = {"smbclient", "-g", "-A", login.path(), "-L", host};
    if (settings_.port != 0) {
        arguments.insert(arguments.end(), {"-p", std::to_string(settings_.port)});
    }
    ShellCommand command(std::move(arguments), folder_);
    CommandOutput* output = command.execute(true, true);
    if (command.getCommandResult() != 0) {
        return ContSrvResult_LogonFailure;
    }
    if (output == nullptr || !output->isOpen()) {
        return ContSrvResult_NothingDone;
    }
    char line[lineSize];
    bool handled = false;
    while (output->fgetc(line, lineSize) != nullptr) {
        if (MakeSharedDirectoryListFromSambaResult::isLogonFailure(line)) {
            return ContSrvResult_LogonFailure;
        }
        MakeSharedDirectoryListFromSambaResult::addSharedDirectoryName(shares, line);
        handled = true;
    }
    return handled ? ContSrvResult_Success : ContSrvResult_NothingDone;
}

} // namespace ContSrv_vst_rack_qx
