// Runs the building-block cases and, after the usual console output, prints
// each block beside its limit: the same BLAS calls on the same shapes. The
// library behind dgemm is recorded in the context, since every figure is
// relative to it.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "MyBLAS.h"

namespace {

// The shared object that provides dgemm_, and OpenBLAS's own description of
// its build when that is the library.
std::string LinkedBlas() {
  Dl_info info{};
  std::string blas = "unknown";
  if (dladdr(reinterpret_cast<void*>(&dgemm_), &info) != 0 && info.dli_fname != nullptr) {
    char resolved[PATH_MAX];
    blas = realpath(info.dli_fname, resolved) != nullptr ? resolved : info.dli_fname;
  }
  using ConfigFunction = char* (*)();
  if (auto config = reinterpret_cast<ConfigFunction>(dlsym(RTLD_DEFAULT, "openblas_get_config")))
    blas += std::string(" (") + config() + ")";
  return blas;
}

struct Measurement {
  double cpuTime;  // per iteration, in the case's time unit
  double flopRate;
};

// A console reporter that also keeps every measurement, keyed by family and
// arguments, and pairs "Block.limit/args" with "Block/args" at the end.
class LimitTableReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions the median, which comes after the single runs,
      // replaces them.
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.error_occurred || (run.run_type != Run::RT_Iteration && !median)) continue;
      const auto flops = run.counters.find("FLOPS");
      const double rate = flops == run.counters.end() ? 0.0 : flops->second.value;
      const auto key = std::make_pair(run.run_name.function_name, run.run_name.args);
      if (measurements_.insert_or_assign(key, Measurement{run.GetAdjustedCPUTime(), rate}).second)
        order_.push_back(key);
    }
  }

  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\nBuilding blocks beside their baselines: .dgemm, .dgemv, .dgemv_dger are the\n"
                "BLAS limit (the same calls, buffers allocated once), .preallocated is the block\n"
                "without per-call allocations, .fullsquare the whole square product that the\n"
                "projected selection needs only the diagonal of. Time ratio =\n"
                "block / baseline, so above 1 the block is slower.\n");
    std::printf("%-48s %-28s %12s %12s %10s\n", "block.baseline", "case", "block GF/s",
                "base GF/s", "time ratio");
    for (const auto& key : order_) {
      const std::string& family = key.first;
      const std::size_t dot = family.rfind('.');
      if (dot == std::string::npos) continue;
      const auto block = measurements_.find({family.substr(0, dot), key.second});
      if (block == measurements_.end()) continue;
      const Measurement& limit = measurements_.at(key);
      std::printf("%-48s %-28s %12.2f %12.2f %10.2f\n", family.c_str(), key.second.c_str(),
                  block->second.flopRate * 1e-9, limit.flopRate * 1e-9,
                  block->second.cpuTime / limit.cpuTime);
    }
  }

 private:
  std::map<std::pair<std::string, std::string>, Measurement> measurements_;
  std::vector<std::pair<std::string, std::string>> order_;
};

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::AddCustomContext("blas", LinkedBlas());
  const char* threads = std::getenv("OPENBLAS_NUM_THREADS");
  benchmark::AddCustomContext("OPENBLAS_NUM_THREADS", threads != nullptr ? threads : "unset");
  LimitTableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
