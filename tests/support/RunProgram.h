#pragma once

#ifdef _WIN32
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "tests/support/TempDir.h"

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
  // What the program reads on standard input (through a pipe on POSIX).
  std::string input;
  // Variables set (or, without a value, removed) in the program's environment.
  std::vector<std::pair<std::string, std::optional<std::string>>> environment;
  // RLIMIT_AS in bytes, when not 0: memory then runs out beyond it.
  unsigned long long addressSpace = 0;
  // Killed after this long, when not 0, so that a program that hangs fails its test instead.
  double timeLimitSeconds = 0;
};

// A path in the bytes the programs take their arguments and hold their paths in: UTF-8.
inline std::string Utf8Of(const std::filesystem::path& path) {
  const std::u8string bytes = path.u8string();
  return std::string(bytes.begin(), bytes.end());
}

namespace run_program_detail {

#ifdef _WIN32
// One argument as the C runtime splits a command line: quoted when it holds white space or a
// quote or is empty, with the backslashes before a quote, or before the closing one, doubled.
inline std::string QuoteArgument(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) {
    return argument;
  }
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char ch : argument) {
    if (ch == '\\') {
      ++backslashes;
      continue;
    }
    quoted.append(ch == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    quoted += ch;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, '\\');
  return quoted + '"';
}

// UTF-8, the bytes the programs hold a path in, as the wide text Windows starts them with.
inline std::wstring WideOfUtf8(const std::string& utf8) {
  std::wstring wide(utf8.size(), L'\0');
  wide.resize(static_cast<std::size_t>(
      ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(),
                            static_cast<int>(wide.size()))));
  return wide;
}

// Starts the program with its standard streams on the given files and waits for its exit; the
// program and its arguments are UTF-8. Of the setting, only the input applies: the tests that
// need the others run on POSIX only.
inline void StartAndWait(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& inPath, const std::string& outPath,
                         const std::string& errPath, const ProgramSetting& /*setting*/,
                         ProgramResult& result) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const auto create = [&](const char* path, DWORD access, DWORD disposition) {
    return ::CreateFileA(path, access, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, disposition,
                         FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = create(inPath.c_str(), GENERIC_READ, OPEN_EXISTING);
  startup.hStdOutput = create(outPath.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  startup.hStdError = create(errPath.c_str(), GENERIC_WRITE, CREATE_ALWAYS);
  std::string commandLine = QuoteArgument(program);
  for (const auto& argument : arguments) commandLine += ' ' + QuoteArgument(argument);
  std::wstring wideCommandLine = WideOfUtf8(commandLine);
  PROCESS_INFORMATION process{};
  const bool started =
      ::CreateProcessW(WideOfUtf8(program).c_str(), wideCommandLine.data(), nullptr, nullptr, TRUE,
                       0, nullptr, nullptr, &startup, &process);
  for (HANDLE stream : {startup.hStdInput, startup.hStdOutput, startup.hStdError}) {
    ::CloseHandle(stream);
  }
  if (!started) return;
  ::WaitForSingleObject(process.hProcess, INFINITE);
  DWORD code = 0;
  if (::GetExitCodeProcess(process.hProcess, &code)) result.status = static_cast<int>(code);
  ::CloseHandle(process.hThread);
  ::CloseHandle(process.hProcess);
}
#else
inline void StartAndWait(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& /*inPath*/, const std::string& outPath,
                         const std::string& errPath, const ProgramSetting& setting,
                         ProgramResult& result) {
  std::vector<char*> argv{const_cast<char*>(program.c_str())};
  for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;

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
  close(pipeEnds[0]);
  // A program that stops reading early must not end the test with SIGPIPE.
  std::signal(SIGPIPE, SIG_IGN);
  for (std::size_t written = 0; written < setting.input.size();) {
    const ssize_t count =
        write(pipeEnds[1], setting.input.data() + written, setting.input.size() - written);
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  close(pipeEnds[1]);

  int wait = 0;
  rusage usage{};
  if (setting.timeLimitSeconds > 0) {
    const auto deadline = start + std::chrono::duration<double>(setting.timeLimitSeconds);
    while (wait4(child, &wait, WNOHANG, &usage) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        kill(child, SIGKILL);
        result.killed = true;
        wait4(child, &wait, 0, &usage);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  } else {
    wait4(child, &wait, 0, &usage);
  }
  result.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
  result.peakKilobytes = usage.ru_maxrss;
}
#endif

}  // namespace run_program_detail

// Runs `program` with `arguments` (no shell involved) and collects its exit status and
// everything it wrote to standard output and standard error.
inline ProgramResult RunProgram(const std::string& program,
                                const std::vector<std::string>& arguments,
                                const ProgramSetting& setting = {}) {
  TempDir capture;
  const std::string inPath = (capture.Path() / "in").string();
  const std::string outPath = (capture.Path() / "out").string();
  const std::string errPath = (capture.Path() / "err").string();
  std::ofstream(inPath, std::ios::binary) << setting.input;

  ProgramResult result;
  const auto start = std::chrono::steady_clock::now();
  run_program_detail::StartAndWait(program, arguments, inPath, outPath, errPath, setting, result);
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

  const auto slurp = [](const std::string& path) {
    std::ostringstream bytes;
    bytes << std::ifstream(path, std::ios::binary).rdbuf();
    return bytes.str();
  };
  result.out = slurp(outPath);
  result.err = slurp(errPath);
  result.seconds = elapsed.count();
  return result;
}
