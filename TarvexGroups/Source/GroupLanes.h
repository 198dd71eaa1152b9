// The widest vectors this processor offers, for the group pursuit's passes
// compiled for each width (GroupScores.h, GroupResidules.h): 512, 256 or
// 128 bits. Their results do not depend on it. Host-free.
#ifndef TARVEX_GROUPS_SOURCE_GROUP_LANES_H
#define TARVEX_GROUPS_SOURCE_GROUP_LANES_H

inline int GroupVectorWidth() {
#if defined(__x86_64__) && defined(__GNUC__)
  static const int width = __builtin_cpu_supports("avx512f") ? 512
                           : __builtin_cpu_supports("avx2")  ? 256
                                                             : 128;
  return width;
#else
  return 128;
#endif
}

#endif
