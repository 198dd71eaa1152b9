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
// cores). Its pages are the system's zero
// pages until written, so a mapping larger than its use costs only the
// pages written.
#ifndef COMMON_BATCH_SYSTEM_PAGES_H
#define COMMON_BATCH_SYSTEM_PAGES_H

#include <cstddef>
#include <new>

#include <sys/mman.h>

// szBytes of fresh memory (its pages zero until written); throws
// std::bad_alloc when the system has none.
inline void* MapSystemPages(std::size_t szBytes) {
  void* memory = mmap(nullptr, szBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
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
