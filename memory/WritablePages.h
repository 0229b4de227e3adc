#pragma once

#include <cstddef>

// Maps in the pages of [data, data + length) before they are written, in one call instead of a
// page fault per 4 KiB, which is costly on a virtual machine; stretches of 2 MiB are asked for
// as huge pages first. Where the kernel lacks either call, or memory is short, the pages come
// in on demand as before. Worth it only for room of a mebibyte or more that is written next.
// True when the pages were mapped now. What the room holds is kept.
bool MapPagesForWriting(char* data, std::size_t length);
