#include "appcs/network/NetBrowser.h"

#include "contsrv/content/ContSrvResult.h"

#include <algorithm>

namespace ContSrv_vst_rack_qx {

namespace {
constexpr std::size_t loginTableLimit = 255;
}

NetBrowser::~NetBrowser() = default;

unsigned int NetBrowser::getHostList(std::vector<std::string>& hosts) {
    std::vector<std::string> addresses;
    if (makeIpAddressList(addresses) == ContSrvResult_Success) {
        makeHostList(hosts, addresses);
    }
    addLoginedHosts(hosts);
    return ContSrvResult_Success;
}

void NetBrowser::makeHostList(std::vector<std::string>& hosts,
                              const std::vector<std::string>& addresses) {
    hosts.clear();
    for (const std::string& address : addresses) {
        std::string host;
        if (ipAddressToHostName(address, host) != ContSrvResult_Success) {
            break;
        }
        if (!host.empty()) {
            hosts.push_back(host);
        }
    }
}

void NetBrowser::addLoginedHosts(std::vector<std::string>& hosts) {
    std::lock_guard<std::mutex> hold(loginLock_);
    for (const auto& entry : logins_) {
        if (std::find(hosts.begin(), hosts.end(), entry.first) == hosts.end()) {
            hosts.push_back(entry.first);
        }
    }
}

unsigned int NetBrowser::getSharedDirectoryList(const char* host, const char* user,
                                                const char* password,
                                                std::vector<std::string>& shares) {
    if (host == nullptr) {
        return ContSrvResult_LogonFailure;
    }
    if (user != nullptr && password != nullptr) {
        const unsigned int result = makeSharedDirectoryList(shares, host, user, password);
        if (result == ContSrvResult_Success) {
            addLoginEntry(host, user, password);
        }
        return result;
    }
    const std::optional<Login> login = getLoginEntry(host);
    if (!login) {
        return ContSrvResult_LogonFailure;
    }
    const unsigned int result = makeSharedDirectoryList(shares, host, login->first, login->second);
    if (result != ContSrvResult_Success) {
        removeLoginEntry(host);
    }
    return result;
}

std::size_t NetBrowser::byteCount() const {
    std::size_t total = 0;
    for (const auto& [host, login] : logins_) {
        total += host.size() + login.first.size() + login.second.size();
    }
    return total;
}

void NetBrowser::addLoginEntry(const std::string& host, const std::string& user,
                               const std::string& password) {
    std::lock_guard<std::mutex> hold(loginLock_);
    if (byteCount() <= loginTableLimit) {
        logins_.emplace(host, Login{user, password});
    }
}

std::optional<NetBrowser::Login> NetBrowser::getLoginEntry(const std::string& host) {
    std::lock_guard<std::mutex> hold(loginLock_);
    const auto found = logins_.find(host);
    if (found == logins_.end()) {
        return std::nullopt;
    }
    return found->second;
}

void NetBrowser::removeLoginEntry(const std::string& host) {
    std::lock_guard<std::mutex> hold(loginLock_);
    logins_.erase(host);
}

std::size_t NetBrowser::getLoginEntrysByteCount() {
    std::lock_guard<std::mutex> hold(loginLock_);
    return byteCount();
}

} // namespace ContSrv_vst_rack_qx
