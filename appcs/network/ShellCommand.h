#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ContSrv_vst_rack_qx {

// The captured output of a command, read line by line.
class CommandOutput {
public:
    explicit CommandOutput(const std::string& path);
    ~CommandOutput();
    CommandOutput(const CommandOutput&) = delete;
    CommandOutput& operator=(const CommandOutput&) = delete;

    bool isOpen() const { return file_ != nullptr; }
    // The next line with its line end (cut to size - 1 characters, the rest following as the
    // next line) into buffer; null at the end or when the output is not open.
    char* fgetc(char* buffer, unsigned int size);

private:
    std::FILE* file_;
};

// Runs a tool from an argument vector (no shell is involved, so no argument is ever taken
// apart or expanded) and waits for its end. Its standard output, and on request its standard
// error, go to a temporary file created exclusively, owner-only, in a folder given at
// construction; the file is removed with the command.
class ShellCommand {
public:
    // arguments[0] is the tool, found on the PATH when it has no '/'.
    ShellCommand(std::vector<std::string> arguments, std::string temporaryFolder);
    ~ShellCommand();
    ShellCommand(const ShellCommand&) = delete;
    ShellCommand& operator=(const ShellCommand&) = delete;

    // Runs the tool once (a second call answers the first run's output). With captureOutput
    // the output, else null. When the temporary file cannot be made the tool does not run and
    // the exit status is 1.
    CommandOutput* execute(bool captureOutput, bool withErrors);
    // The exit status of the run (0 to 255; 255 for a tool that could not start or ended by a
    // signal).
    unsigned char getCommandResult() const { return status_; }

    // Puts a backslash before every backslash, then before every double quote (for the rare
    // text that must go through a quoting layer; argument vectors need none).
    static std::string sanitizeQuotedStr(const std::string& text);

private:
    std::vector<std::string> arguments_;
    std::string folder_;
    std::string outputPath_;
    std::unique_ptr<CommandOutput> output_;
    bool ran_ = false;
    unsigned char status_ = 1;
};

} // namespace ContSrv_vst_rack_qx
