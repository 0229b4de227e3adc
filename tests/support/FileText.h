#pragma once

#include <fstream>
#include <sstream>
#include <string>

// The whole of the file at `path`, byte for byte; empty when it cannot be read.
inline std::string FileText(const char* path) {
  std::ifstream file(path, std::ios::binary);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}
