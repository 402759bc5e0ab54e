#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ContSrv_vst_rack_qx {

// Lists the hosts of the local network and the shared folders of a host, and remembers for each
// host the login that last listed its shares, in memory only, for the browser's life. Every use
// of the login table holds the browser's own mutex: share listings (save/load thread) and
// mounts (request dispatcher) use it from two threads.
class NetBrowser {
public:
    using Login = std::pair<std::string, std::string>; // user name, password

    NetBrowser() = default;
    virtual ~NetBrowser();
    NetBrowser(const NetBrowser&) = delete;
    NetBrowser& operator=(const NetBrowser&) = delete;

    // hosts := the hosts found (when the search gave 1), then every remembered host not yet
    // among them. Always 1.
    unsigned int getHostList(std::vector<std::string>& hosts);
    // The host's shares with the login given (remembered when it worked), or without one with
    // the remembered login (forgotten when it fails). 63 for a null host or no login to use.
    unsigned int getSharedDirectoryList(const char* host, const char* user, const char* password,
                                        std::vector<std::string>& shares);

    // Remembers a login while the table's hosts, user names and passwords total at most 255
    // characters; a host already there keeps its login.
    void addLoginEntry(const std::string& host, const std::string& user,
                       const std::string& password);
    std::optional<Login> getLoginEntry(const std::string& host);
    void removeLoginEntry(const std::string& host);
    std::size_t getLoginEntrysByteCount();

protected:
    virtual unsigned int makeIpAddressList(std::vector<std::string>& addresses) = 0;
    virtual unsigned int ipAddressToHostName(const std::string& address, std::string& host) = 0;
    virtual unsigned int makeSharedDirectoryList(std::vector<std::string>& shares,
                                                 const std::string& host, const std::string& user,
                                                 const std::string& password) = 0;

private:
    void makeHostList(std::vector<std::string>& hosts, const std::vector<std::string>& addresses);
    void addLoginedHosts(std::vector<std::string>& hosts);
    std::size_t byteCount() const;

    std::mutex loginLock_;
    std::map<std::string, Login> logins_;
};

} // namespace ContSrv_vst_rack_qx
