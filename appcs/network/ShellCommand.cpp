#include "appcs/network/ShellCommand.h"

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ContSrv_vst_rack_qx {

CommandOutput::CommandOutput(const std::string& path) : file_(std::fopen(path.c_str(), "r")) {}

CommandOutput::~CommandOutput() {
    if (file_ != nullptr) {
        std::fclose(file_);
    }
}

char* CommandOutput::fgetc(char* buffer, unsigned int size) {
    if (file_ == nullptr || buffer == nullptr || size < 2) {
        return nullptr;
    }
    return std::fgets(buffer, static_cast<int>(size), file_);
}

ShellCommand::ShellCommand(std::vector<std::string> arguments, std::string temporaryFolder)
    : arguments_(std::move(arguments)), folder_(std::move(temporaryFolder)) {}

ShellCommand::~ShellCommand() {
    output_.reset();
    if (!outputPath_.empty()) {
        ::unlink(outputPath_.c_str());
    }
}

CommandOutput* ShellCommand::execute(bool captureOutput, bool withErrors) {
    if (ran_) {
        return output_.get();
    }
    ran_ = true;
    status_ = 1;
    if (arguments_.empty()) {
        return nullptr;
    }
    int out = -1;
    if (captureOutput) {
        // The folder is the server's own; it is made owner-only when missing.
        if (::mkdir(folder_.c_str(), 0700) != 0 && errno != EEXIST) {
            errno = 0;
            return nullptr;
        }
        std::string pattern = folder_ + (folder_.ends_with('/') ? "" : "/") + "cmdXXXXXX";
        out = ::mkstemp(pattern.data());
        if (out < 0) {
            errno = 0;
            return nullptr;
        }
        outputPath_ = pattern;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (out >= 0) {
        posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
        if (withErrors) {
            posix_spawn_file_actions_adddup2(&actions, out, STDERR_FILENO);
        }
    }
    std::vector<char*> argv;
    for (std::string& argument : arguments_) {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);
    pid_t child = -1;
    const int spawned = ::posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (out >= 0) {
        ::close(out);
    }
    status_ = 255;
    if (spawned == 0) {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) {
            status_ = static_cast<unsigned char>(WEXITSTATUS(status));
        }
    }
    errno = 0;
    if (captureOutput) {
        output_ = std::make_unique<CommandOutput>(outputPath_);
    }
    return output_.get();
}

std::string ShellCommand::sanitizeQuotedStr(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c == '\\' || c == '"') {
            out += '\\';
        }
        out += c;
    }
    return out;
}

} // namespace ContSrv_vst_rack_qx
