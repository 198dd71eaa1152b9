// Keeping the BLAS from starting threads of its own while a batch runs.
//
// The batch already runs one worker per core; a BLAS that threads each call
// on top of that oversubscribes the cores. OpenBLAS offers a switch for it,
// looked up at run time, so that the plug-ins link against any BLAS (MATLAB's
// included) and simply go without the switch where the library has none.
//
// The switch is one setting of the whole process, and batches may overlap
// (Python threads that release the GIL, a scheduler running tasks on threads
// of its own). So the guards share one count of those alive: the first saves
// the setting and switches to one thread, the last restores what the first
// saved. A guard that ended early must not restore while another batch still
// runs, nor may a later one save the "one thread" an earlier one set.
#ifndef COMMON_BATCH_BLAS_THREADS_H
#define COMMON_BATCH_BLAS_THREADS_H

#include <dlfcn.h>

#include <mutex>

#include "../MyBLAS.h"

// While any object lives, OpenBLAS (when it is the BLAS loaded) uses one
// thread per call; its setting from before the first of the overlapping
// objects is restored when the last one goes, on every way out of its scope.
// Objects may be made and destroyed on any threads, in any order.
class SingleThreadedBlas {
 public:
  SingleThreadedBlas() {
    const Switch& blas = TheSwitch();
    if (!blas.Available()) return;
    Holders& holders = TheHolders();
    const std::lock_guard<std::mutex> lock(holders.mutex);
    if (holders.nAlive++ == 0) {
      holders.nThreadsBefore = blas.get();
      if (holders.nThreadsBefore > 1) blas.set(1);
    }
    nThreads_ = holders.nThreadsBefore;
  }
  ~SingleThreadedBlas() {
    const Switch& blas = TheSwitch();
    if (!blas.Available()) return;
    Holders& holders = TheHolders();
    const std::lock_guard<std::mutex> lock(holders.mutex);
    if (--holders.nAlive == 0 && holders.nThreadsBefore > 1) blas.set(holders.nThreadsBefore);
  }
  SingleThreadedBlas(const SingleThreadedBlas&) = delete;
  SingleThreadedBlas& operator=(const SingleThreadedBlas&) = delete;

  // Whether the switch was found (OpenBLAS is the BLAS in use).
  bool Available() const { return TheSwitch().Available(); }
  // The thread count found by the first of the overlapping guards, restored
  // by the last; 0 without the switch.
  int ThreadsBefore() const { return nThreads_; }

 private:
  using GetThreads = int (*)();
  using SetThreads = void (*)(int);

  struct Switch {
    GetThreads get = nullptr;
    SetThreads set = nullptr;
    bool Available() const { return get != nullptr && set != nullptr; }
  };
  struct Holders {
    std::mutex mutex;
    int nAlive = 0;
    int nThreadsBefore = 0;
  };

  // Looked up once: the BLAS loaded does not change while the process runs.
  static const Switch& TheSwitch() {
    static const Switch blas{reinterpret_cast<GetThreads>(BlasSymbol("openblas_get_num_threads")),
                             reinterpret_cast<SetThreads>(BlasSymbol("openblas_set_num_threads"))};
    return blas;
  }
  static Holders& TheHolders() {
    static Holders holders;
    return holders;
  }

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
  int nThreads_ = 0;
};

#endif
