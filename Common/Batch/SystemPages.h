// Memory mapped from the system, whose pages can be given back before it is
// unmapped, for stores that are read once and given back piece by piece as
// they are read.
//
// The heap keeps what is freed for the process's later allocations: a piece
// freed below pieces still in use stays resident, so a store read front to
// back and freed as it goes would hold its whole size until its last piece
// went. A mapping of its own leaves the process's resident set the moment
// its pages are given back (ReturnSystemPages). Giving them back does not
// unmap them: unmapping waits for every thread of the process that is
// taking fresh pages (writers filling a new output), where giving back
// does not (on 15 writers the columns of the 255,025 8x8 patches of a
// 512x512 image took 8-12 ms unmapping their pages as they went, 3-7 ms
// giving them back, 1.5-4 ms keeping them, on a machine loaded 13-20 on 15
// cores). A mapping is made resident whole when it is made: the stores fill
// their pages whole but for the last, and taking a page's memory in one
// go costs less than a fault for each 4 KiB written (15 workers filling
// the store of those patches: calls of 52.8 and 41.1 ms in float64 and
// float32 faulting, 51.5 and 39.5 populated, against 51.6 and 38.7 when
// the heap kept the memory from call to call; best of six rounds).
#ifndef COMMON_BATCH_SYSTEM_PAGES_H
#define COMMON_BATCH_SYSTEM_PAGES_H

#include <cstddef>
#include <new>

#include <sys/mman.h>

// szBytes of fresh, resident, zeroed memory; throws std::bad_alloc when
// the system has none.
inline void* MapSystemPages(std::size_t szBytes) {
  void* memory = mmap(nullptr, szBytes, PROT_READ | PROT_WRITE,
                      MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
  if (memory == MAP_FAILED) throw std::bad_alloc();
  return memory;
}

// The szBytes at memory (from MapSystemPages) out of the process's resident
// set, still mapped (as zero pages, should they be read again).
inline void ReturnSystemPages(void* memory, std::size_t szBytes) noexcept {
  madvise(memory, szBytes, MADV_DONTNEED);
}

// Unmaps the szBytes at memory (from MapSystemPages).
inline void UnmapSystemPages(void* memory, std::size_t szBytes) noexcept {
  munmap(memory, szBytes);
}

#endif
