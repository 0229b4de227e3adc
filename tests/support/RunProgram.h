#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "TempDir.h"

struct ProgramResult {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
  double seconds = 0;  // wall-clock time from start to exit
};

// Runs `program` with `arguments` (no shell involved) and collects its exit status and
// everything it wrote to standard output and standard error. Standard input is `input` through
// a pipe, or empty.
inline ProgramResult RunProgram(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const std::string& input = std::string()) {
  TempDir capture;
  const std::string outPath = (capture.Path() / "out").string();
  const std::string errPath = (capture.Path() / "err").string();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(out, 1);
    dup2(err, 2);
    dup2(pipeEnds[0], 0);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  close(pipeEnds[0]);
  for (std::size_t written = 0; written < input.size();) {
    const ssize_t count = write(pipeEnds[1], input.data() + written, input.size() - written);
    if (count <= 0) break;  // the program stopped reading
    written += static_cast<std::size_t>(count);
  }
  close(pipeEnds[1]);
  int wait = 0;
  waitpid(child, &wait, 0);

  const auto slurp = [](const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  };
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1, slurp(outPath), slurp(errPath),
          elapsed.count()};
}
