// Memory mapped from the system and unmapped when freed, for stores that are
// read once and freed piece by piece as they are read.
//
// The heap keeps what is freed for the process's later allocations: a piece
// freed below pieces still in use stays resident, so a store read front to
// back and freed as it goes would hold its whole size until its last piece
// went. A mapping of its own leaves the process's resident set the moment
// it is unmapped. Its pages are the system's zero pages until written, so a
// mapping larger than its use costs only the pages written.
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

// Gives the szBytes at memory (from MapSystemPages) back to the system.
inline void UnmapSystemPages(void* memory, std::size_t szBytes) noexcept {
  munmap(memory, szBytes);
}

#endif
