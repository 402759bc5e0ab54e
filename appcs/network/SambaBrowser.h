#pragma once

#include "appcs/network/NetBrowser.h"

#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

// The network browser over Samba's client tools: the name-lookup tool finds the hosts that
// answer a NetBIOS query, and the SMB client lists a host's shares, logging in through a
// credentials file. Tools run from argument vectors; their output goes through a temporary
// file of the given folder.
class SambaBrowser : public NetBrowser {
public:
    // Where the tools look. port 0 is the client's own default; an empty query address
    // broadcasts the name query on the local network, any other sends it there alone.
    struct Settings {
        unsigned int port = 0;
        std::string nameQueryAddress;
    };

    explicit SambaBrowser(std::string temporaryFolder);
    ~SambaBrowser() override;

    void setSettings(Settings settings) { settings_ = std::move(settings); }
    const Settings& settings() const { return settings_; }
    const std::string& temporaryFolder() const { return folder_; }

    // The line rules for the tools' output. The host address of a name-query answer line
    // ("<address> <name><00>"); the host name of a node-status line ("\t<name> <00> ..."); the
    // share name of a share-list line of a disk share ("Disk|<name>|<comment>", or "Disk <name>"),
    // not a hidden one (ending in '$'), from the line as read, its line end included or not.
    // Each answers whether the line gave one.
    struct MakeIpAddressListFromSambaResult {
        bool operator()(const std::string& line, std::string& address) const;
    };
    struct MakeHostNameFromSambaResult {
        bool operator()(const std::string& line, std::string& host) const;
    };
    struct MakeSharedDirectoryListFromSambaResult {
        static bool addSharedDirectoryName(std::vector<std::string>& shares,
                                           const std::string& line);
        static bool isLogonFailure(const std::string& line);
    };

protected:
    unsigned int makeIpAddressList(std::vector<std::string>& addresses) override;
    unsigned int ipAddressToHostName(const std::string& address, std::string& host) override;
    unsigned int makeSharedDirectoryList(std::vector<std::string>& shares, const std::string& host,
                                         const std::string& user,
                                         const std::string& password) override;

private:
    std::string folder_;
    Settings settings_;
};

} // namespace ContSrv_vst_rack_qx
