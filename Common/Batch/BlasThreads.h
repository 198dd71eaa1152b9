// Keeping the BLAS from starting threads of its own while a batch runs.
//
// The batch already runs one worker per core; a BLAS that threads each call
// on top of that oversubscribes the cores. OpenBLAS offers a switch for it,
// looked up at run time, so that the plug-ins link against any BLAS (MATLAB's
// included) and simply go without the switch where the library has none.
#ifndef COMMON_BATCH_BLAS_THREADS_H
#define COMMON_BATCH_BLAS_THREADS_H

#include <dlfcn.h>

#include "../MyBLAS.h"

// While an object lives, OpenBLAS (when it is the BLAS loaded) uses one
// thread per call; its own setting is restored when the object goes, on
// every way out of the scope. Made and destroyed on the calling thread, with
// no BLAS call running elsewhere.
class SingleThreadedBlas {
 public:
  SingleThreadedBlas() {
    get_ = reinterpret_cast<GetThreads>(BlasSymbol("openblas_get_num_threads"));
    set_ = reinterpret_cast<SetThreads>(BlasSymbol("openblas_set_num_threads"));
    if (get_ == nullptr || set_ == nullptr) return;
    nThreads_ = get_();
    if (nThreads_ > 1) set_(1);
  }
  ~SingleThreadedBlas() {
    if (set_ != nullptr && nThreads_ > 1) set_(nThreads_);
  }
  SingleThreadedBlas(const SingleThreadedBlas&) = delete;
  SingleThreadedBlas& operator=(const SingleThreadedBlas&) = delete;

  // Whether the switch was found (OpenBLAS is the BLAS in use).
  bool Available() const { return set_ != nullptr && get_ != nullptr; }
  // The thread count found on entry, restored on exit; 0 without the switch.
  int ThreadsBefore() const { return nThreads_; }

 private:
  using GetThreads = int (*)();
  using SetThreads = void (*)(int);

  // A symbol of the BLAS in use: in the global scope (Octave), else in the
  // library that holds dgemm_ and what it depends on (a host that loads its
  // extensions out of the global scope, as Python does, and the BLAS with
  // them).
  static void* BlasSymbol(const char* name) {
    if (void* symbol = dlsym(RTLD_DEFAULT, name)) return symbol;
    Dl_info info;
    if (dladdr(reinterpret_cast<void*>(&dgemm_), &info) == 0 || info.dli_fname == nullptr)
      return nullptr;
    void* library = dlopen(info.dli_fname, RTLD_LAZY | RTLD_NOLOAD);
    if (library == nullptr) return nullptr;
    void* symbol = dlsym(library, name);
    dlclose(library);  // the library stays loaded: it was before
    return symbol;
  }
  GetThreads get_ = nullptr;
  SetThreads set_ = nullptr;
  int nThreads_ = 0;
};

#endif
