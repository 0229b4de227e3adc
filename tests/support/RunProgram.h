#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "TempDir.h"

struct ProgramResult {
  int status = -1;  // the exit status, or -1 when the program did not exit normally
  std::string out;
  std::string err;
  double seconds = 0;      // wall-clock time from start to exit
  long peakKilobytes = 0;  // the largest resident set the program had
  bool killed = false;     // it ran past its time limit and was killed
};

// How the program is run, beyond its arguments.
struct ProgramSetting {
  // Variables set (or, without a value, removed) in the program's environment.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
  // RLIMIT_AS in bytes, when not 0: memory then runs out beyond it.
  rlim_t addressSpace = 0;
  // Killed after this long, when not 0, so that a program that hangs fails its test instead.
  double timeLimitSeconds = 0;
};

// Runs `program` with `arguments` (no shell involved) and collects its exit status and
// everything it wrote to standard output and standard error.
inline ProgramResult RunProgram(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const ProgramSetting& setting = {}) {
  TempDir capture;
  const std::string outPath = (capture.Path() / "out").string();
  const std::string errPath = (capture.Path() / "err").string();
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int in = open("/dev/null", O_RDONLY);
    dup2(out, 1);
    dup2(err, 2);
    dup2(in, 0);
    for (const auto& [name, value] : setting.environment) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    if (setting.addressSpace) {
      const rlimit limit{setting.addressSpace, setting.addressSpace};
      setrlimit(RLIMIT_AS, &limit);
    }
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int wait = 0;
  rusage usage{};
  bool killed = false;
  if (setting.timeLimitSeconds > 0) {
    const auto deadline = start + std::chrono::duration<double>(setting.timeLimitSeconds);
    while (wait4(child, &wait, WNOHANG, &usage) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        killed = true;
        wait4(child, &wait, 0, &usage);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  } else {
    wait4(child, &wait, 0, &usage);
  }

  const auto slurp = [](const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  };
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  return {WIFEXITED(wait) ? WEXITSTATUS(wait) : -1,
          slurp(outPath),
          slurp(errPath),
          elapsed.count(),
          usage.ru_maxrss,
          killed};
}
