// own_process.h — a dead end's script played again where nothing of the explorer can help it:
// a program launched anew, or a fork that starts the game from scratch.
//
// Index
//   ProcessResult  how the other process ended and what it printed
//   RunProgram     launches argv[0] with its arguments; its standard output and error kept
//   RunForked      runs `body` in a forked child; what it returns is kept, its status is
//                  0 when it returns true
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace star::game::explore {

struct ProcessResult {
    int status = -1;  // the exit status; -1 when it did not start or was killed
    std::string output;
    bool Ok() const { return status == 0; }
};

ProcessResult RunProgram(const std::vector<std::string>& argv);
ProcessResult RunForked(const std::function<bool(std::string& output)>& body);

}  // namespace star::game::explore
