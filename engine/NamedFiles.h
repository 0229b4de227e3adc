#pragma once

// Which kinds of file that the user names are read. A program with one thread must not wait for
// the writer of a pipe; a command reads pipes and devices as cat does.
enum class NamedFiles { RegularOnly, StreamsToo };
