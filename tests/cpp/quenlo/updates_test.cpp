// The driver's inner products kept by updates: agreement with the recomputing
// path, the re-synchronisations, the choice of path, the stop reasons, the
// stop poll and the reuse of a workspace.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "Quenlo/Source/Quenlo.h"

namespace {

using Matrix = std::vector<double>;

// A problem and the settings of one run of the host-free driver.
struct Problem {
  const char* name;
  ulng nRows, nColumns, nAtomsColumn, nAtomsRow;
  bool unitNorm;
  lng projPeriod;
  ulng nMaxAtoms, nIterations, nIterationsProj;
  ulng numInd;  // initial pairs, drawn without repetition
  unsigned seed;
  double toleranceShare = 1e-6;  // of the image's expected norm
};

// Its data, drawn from the seed: Gaussian image and dictionaries, the atoms
// scaled to unit norm or to norms between 0.6 and 1.
struct ProblemData {
  Matrix image, dictColumns, dictRows, indColumn, indRow;
};

Matrix RandomColumns(ulng length, ulng n, bool unitNorm, std::mt19937& engine) {
  std::normal_distribution<double> normal;
  std::uniform_real_distribution<double> share(0.6, 1.0);
  Matrix dict(std::size_t{length} * n);
  for (double& x : dict) x = normal(engine);
  for (ulng k = 0; k < n; ++k) {
    double norm = 0.0;
    for (ulng r = 0; r < length; ++r) norm += dict[r + k * length] * dict[r + k * length];
    const double scale = (unitNorm ? 1.0 : share(engine)) / std::sqrt(norm);
    for (ulng r = 0; r < length; ++r) dict[r + k * length] *= scale;
  }
  return dict;
}

ProblemData Draw(const Problem& p) {
  std::mt19937 engine(p.seed);
  ProblemData d;
  std::normal_distribution<double> normal;
  d.image.resize(std::size_t{p.nRows} * p.nColumns);
  for (double& x : d.image) x = 10.0 * normal(engine);
  d.dictColumns = RandomColumns(p.nRows, p.nAtomsColumn, p.unitNorm, engine);
  d.dictRows = RandomColumns(p.nColumns, p.nAtomsRow, p.unitNorm, engine);
  std::vector<ulng> keys(std::size_t{p.nAtomsColumn} * p.nAtomsRow);
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = static_cast<ulng>(i);
  std::shuffle(keys.begin(), keys.end(), engine);
  for (ulng i = 0; i < p.numInd; ++i) {
    d.indColumn.push_back(keys[i] % p.nAtomsColumn + 1.0);
    d.indRow.push_back(keys[i] / p.nAtomsColumn + 1.0);
  }
  return d;
}

// What a run returned.
struct Outcome {
  Matrix approx, iColumn, iRow, coefficients;
  ulng nChosen = 0, nProjSteps = 0;
  QuenloStop stop = QuenloStop::kNoCycle;
  QuenloStatistics statistics;
};

Outcome RunDriver(const Problem& p, ProblemData& d, QuenloWorkspace& workspace,
            const StopPoll& stop = StopPoll{}) {
  Outcome o;
  o.approx.assign(d.image.size(), std::nan(""));
  o.iColumn.assign(p.nMaxAtoms, std::nan(""));
  o.iRow.assign(p.nMaxAtoms, std::nan(""));
  o.coefficients.assign(p.nMaxAtoms, std::nan(""));
  const double tolerance =
      p.toleranceShare * 10.0 * std::sqrt(static_cast<double>(d.image.size()));
  o.stop = Quenlo(d.image.data(), d.dictColumns.data(), d.dictRows.data(), tolerance, p.nMaxAtoms,
                  1e-4, p.projPeriod, p.nIterations, p.nIterationsProj,
                  d.indColumn.empty() ? nullptr : d.indColumn.data(),
                  d.indRow.empty() ? nullptr : d.indRow.data(), o.approx.data(), o.iColumn.data(),
                  o.iRow.data(), o.coefficients.data(), o.nChosen, p.numInd, p.nRows, p.nColumns,
                  p.nAtomsColumn, p.nAtomsRow, o.nProjSteps, workspace, stop);
  o.iColumn.resize(o.nChosen);
  o.iRow.resize(o.nChosen);
  o.coefficients.resize(o.nChosen);
  o.statistics = workspace.statistics;
  return o;
}

Outcome RunOnPath(const Problem& p, InnerProductPath path, QuenloTuning tuning = {}) {
  ProblemData d = Draw(p);
  QuenloWorkspace workspace;
  workspace.path = path;
  workspace.tuning = tuning;
  return RunDriver(p, d, workspace);
}

double RelativeDifference(const Matrix& a, const Matrix& b) {
  double difference = 0.0, norm = 0.0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    difference += (a[i] - b[i]) * (a[i] - b[i]);
    norm += b[i] * b[i];
  }
  return std::sqrt(difference) / std::max(std::sqrt(norm), 1e-300);
}

void ExpectSameRun(const Outcome& a, const Outcome& b, double relative) {
  EXPECT_EQ(a.iColumn, b.iColumn);
  EXPECT_EQ(a.iRow, b.iRow);
  EXPECT_EQ(a.nProjSteps, b.nProjSteps);
  EXPECT_EQ(a.stop, b.stop);
  if (a.iColumn != b.iColumn) return;
  EXPECT_LE(RelativeDifference(a.coefficients, b.coefficients), relative);
  EXPECT_LE(RelativeDifference(a.approx, b.approx), relative);
}

// Redundant random dictionaries: every shape kind, both atom kinds, every
// projection mode, initial pairs, and budgets or step counts that end runs in
// each way. Dictionaries with few atoms per side re-choose atoms often.
const Problem kProblems[] = {
    {"square, unit norm, one pass", 8, 8, 16, 16, true, 0, 30, 200, 500, 0, 1},
    {"square, non-unit norm, one pass", 8, 8, 16, 16, false, 0, 30, 200, 500, 0, 2},
    {"tall, no projection", 12, 5, 24, 7, true, -1, 40, 300, 0, 0, 3},
    {"wide, non-unit norm, no projection", 4, 15, 6, 30, false, -1, 40, 300, 0, 0, 4},
    {"cycles of 5, initial pairs", 10, 9, 20, 18, false, 5, 60, 300, 300, 4, 5},
    {"cycles of 1", 6, 7, 9, 11, true, 1, 30, 60, 100, 0, 6},
    {"few atoms: atoms chosen again", 6, 6, 6, 7, true, 0, 36, 400, 2000, 0, 7},
    {"non-unit norm, atoms chosen again", 5, 7, 5, 8, false, 3, 35, 300, 400, 2, 8},
    {"initial pairs only", 6, 6, 12, 12, true, 0, 20, 5, 200, 5, 9},
    {"larger, one pass", 32, 24, 64, 48, true, 0, 200, 400, 3000, 0, 10},
};

TEST(QuenloUpdates, AgreeWithTheRecomputingPathOnRandomProblems) {
  int nWithReChoices = 0;
  for (const Problem& p : kProblems) {
    SCOPED_TRACE(p.name);
    const Outcome updates = RunOnPath(p, InnerProductPath::kUpdates);
    const Outcome recomputed = RunOnPath(p, InnerProductPath::kRecompute);
    EXPECT_TRUE(updates.statistics.updatesUsed);
    EXPECT_FALSE(recomputed.statistics.updatesUsed);
    ASSERT_GT(updates.nChosen, 0u);
    ExpectSameRun(updates, recomputed, 1e-10);
    nWithReChoices += updates.statistics.nFreeSteps > updates.nChosen;
  }
  EXPECT_GE(nWithReChoices, 3);  // free steps that chose an atom again
}

// The paths agree to rounding because each decision is checked against the
// rounding margin; with the margin widened beyond every value, each decision
// is made on recomputed values, so the run is the recomputing path's to the
// last bit, and a check that never agrees recomputes after each free step and
// every kPassCheckSteps pass steps.
TEST(QuenloUpdates, ReSynchronisationRulesTriggerAndKeepTheRun) {
  const Problem& p = kProblems[0];
  const Outcome recomputed = RunOnPath(p, InnerProductPath::kRecompute);
  const Outcome plain = RunOnPath(p, InnerProductPath::kUpdates);
  EXPECT_EQ(plain.statistics.nCycleSyncs, 1u);
  EXPECT_EQ(plain.statistics.nPassSyncs, 1u);
  EXPECT_EQ(plain.statistics.nConsistencySyncs, 0u);

  const Outcome everyDecision = RunOnPath(p, InnerProductPath::kUpdates, {1e200, 1.0});
  // Every step after the first of its phase or pass recomputes before choosing.
  EXPECT_EQ(everyDecision.statistics.nDecisionSyncs,
            everyDecision.statistics.nFreeSteps - 1 + everyDecision.nProjSteps - 1);
  EXPECT_EQ(everyDecision.iColumn, recomputed.iColumn);
  EXPECT_EQ(everyDecision.coefficients, recomputed.coefficients);
  EXPECT_EQ(everyDecision.approx, recomputed.approx);
  EXPECT_EQ(everyDecision.nProjSteps, recomputed.nProjSteps);

  const Outcome everyCheck = RunOnPath(p, InnerProductPath::kUpdates, {1.0, -1.0});
  ASSERT_GT(everyCheck.nProjSteps, 2 * kPassCheckSteps);
  // The last free step ends the phase (on the budget) before its check; a pass
  // step that ends the pass has no check either.
  const ulng nFreeChecks = everyCheck.statistics.nFreeSteps - 1;
  EXPECT_GE(everyCheck.statistics.nConsistencySyncs,
            nFreeChecks + (everyCheck.nProjSteps - 1) / kPassCheckSteps);
  EXPECT_LE(everyCheck.statistics.nConsistencySyncs,
            nFreeChecks + everyCheck.nProjSteps / kPassCheckSteps);
  ExpectSameRun(everyCheck, recomputed, 1e-10);
}

TEST(QuenloUpdates, TheRecomputingPathRunsWhereGramMatricesWouldBeOutOfProportion) {
  struct Case {
    ulng nRows, nColumns, nAtomsColumn, nAtomsRow;
    bool updatesPay;
  };
  const Case cases[] = {
      {8, 8, 16, 16, true},            // a block: a few KiB
      {256, 256, 512, 512, true},      // 6 MiB
      {1024, 1024, 2048, 2048, true},  // 96 MiB, but far below one step's work
      {2, 1, 3000, 1, false},          // 72 MiB for a two-pixel image
      {64, 1, 20000, 1, false},        // 3.2 GB beside 1.3 M multiply-adds per step
      {1, 1, 100000, 100000, false},   // both paths' grid alone is 80 GB
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nRows << "x" << c.nColumns << ", " << c.nAtomsColumn
                                    << " + " << c.nAtomsRow << " atoms");
    EXPECT_EQ(InnerProductUpdatesPay(c.nRows, c.nColumns, c.nAtomsColumn, c.nAtomsRow),
              c.updatesPay);
  }
  // The small one runs: on its own the driver recomputes and forms no Gram matrix.
  const Problem p{"2 x 1, 3000 atoms", 2, 1, 3000, 1, true, 0, 2, 10, 10, 0, 12};
  ProblemData d = Draw(p);
  QuenloWorkspace workspace;
  const Outcome automatic = RunDriver(p, d, workspace);
  EXPECT_FALSE(automatic.statistics.updatesUsed);
  EXPECT_EQ(workspace.mGramY.Data(), nullptr);
  ExpectSameRun(automatic, RunOnPath(p, InnerProductPath::kUpdates), 1e-10);
}

TEST(QuenloUpdates, ReportsWhyTheRunEnded) {
  struct Case {
    const char* name;
    lng projPeriod;
    ulng nMaxAtoms, nIterations;
    double toleranceShare;
    bool zeroImage;
    QuenloStop stop;
  };
  const Case cases[] = {
      {"budget", 0, 5, 100, 1e-6, false, QuenloStop::kAtomBudget},
      {"steps", -1, 64, 10, 1e-6, false, QuenloStop::kStepLimit},
      {"steps, cycles", 2, 64, 10, 1e-6, false, QuenloStop::kStepLimit},
      {"tolerance", 0, 64, 5000, 0.3, false, QuenloStop::kTolerance},
      {"a zero image meets a tolerance", -1, 64, 10, 1e-6, true, QuenloStop::kTolerance},
      {"nothing to take", -1, 64, 10, 0.0, true, QuenloStop::kSelectionFloor},
      {"nothing to take, cycles", 3, 64, 10, 0.0, true, QuenloStop::kSelectionFloor},
      {"mode below -1", -2, 64, 10, 1e-6, false, QuenloStop::kNoCycle},
      {"period beyond the steps", 11, 64, 10, 1e-6, false, QuenloStop::kNoCycle},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Problem p{c.name, 8, 8,  16, 16, true, c.projPeriod, c.nMaxAtoms, c.nIterations,
                    5000,   0, 13, c.toleranceShare};
    ProblemData d = Draw(p);
    if (c.zeroImage) std::fill(d.image.begin(), d.image.end(), 0.0);
    QuenloWorkspace workspace;
    const Outcome o = RunDriver(p, d, workspace);
    EXPECT_EQ(o.stop, c.stop);
    // No cycle: the approximation is not written.
    if (c.stop == QuenloStop::kNoCycle) {
      EXPECT_TRUE(std::isnan(o.approx[0]));
    }
  }
}

// Stops on the host's thread after a number of polls.
int pollsBeforeStop = 0;
bool HostWantsStop() { return --pollsBeforeStop < 0; }

// The poll at the start of every step ends the call in the matching-pursuit
// phase and in a pass; the workspace it leaves behind serves the next call as
// a fresh one would. The sanitizers check that nothing leaks.
TEST(QuenloUpdates, TheStopPollInterruptsBothLoopsAndTheWorkspaceStaysUsable) {
  const Problem p = kProblems[0];
  for (InnerProductPath path : {InnerProductPath::kUpdates, InnerProductPath::kRecompute}) {
    ProblemData d = Draw(p);
    QuenloWorkspace fresh;
    fresh.path = path;
    const Outcome expected = RunDriver(p, d, fresh);
    ASSERT_GT(expected.nProjSteps, 10u);
    // In the matching-pursuit phase, then in the pass.
    const int nFreeSteps = static_cast<int>(expected.statistics.nFreeSteps);
    for (int polls : {3, nFreeSteps + 5}) {
      SCOPED_TRACE(testing::Message() << "stop at poll " << polls);
      QuenloWorkspace workspace;
      workspace.path = path;
      StopSource source(HostWantsStop);
      pollsBeforeStop = polls;
      EXPECT_THROW(RunDriver(p, d, workspace, StopPoll{&source, true}), PursuitInterrupted);
      EXPECT_LT(pollsBeforeStop, 0);
      const Outcome again = RunDriver(p, d, workspace);
      EXPECT_EQ(again.iColumn, expected.iColumn);
      EXPECT_EQ(again.coefficients, expected.coefficients);
      EXPECT_EQ(again.approx, expected.approx);
    }
  }
}

// One workspace for a sequence of problems of changing shapes, with and
// without prepared Gram matrices, gives what fresh workspaces give, to the
// bit; a repeated shape reallocates nothing.
TEST(QuenloUpdates, AReusedWorkspaceGivesWhatFreshOnesGive) {
  QuenloWorkspace reused;
  for (int round = 0; round < 2; ++round) {
    for (const Problem& p : kProblems) {
      SCOPED_TRACE(testing::Message() << p.name << ", round " << round);
      ProblemData d = Draw(p);
      QuenloWorkspace fresh;
      const Outcome expected = RunDriver(p, d, fresh);
      if (round == 1)
        reused.Prepare(d.dictColumns.data(), d.dictRows.data(), p.nRows, p.nColumns,
                       p.nAtomsColumn, p.nAtomsRow);
      const Outcome first = RunDriver(p, d, reused);
      const double* residule = reused.mResidule.Data();
      const double* chosenColumns = reused.mChosenY.Data();
      const double* gramColumns = reused.mGramY.Data();
      const Outcome second = RunDriver(p, d, reused);
      for (const Outcome* o : {&first, &second}) {
        EXPECT_EQ(o->iColumn, expected.iColumn);
        EXPECT_EQ(o->iRow, expected.iRow);
        EXPECT_EQ(o->coefficients, expected.coefficients);
        EXPECT_EQ(o->approx, expected.approx);
        EXPECT_EQ(o->nProjSteps, expected.nProjSteps);
      }
      EXPECT_EQ(reused.mResidule.Data(), residule);
      EXPECT_EQ(reused.mChosenY.Data(), chosenColumns);
      EXPECT_EQ(reused.mGramY.Data(), gramColumns);
    }
  }
}

// Growth follows the atoms taken: a budget of the whole image on a pursuit
// that stops after a few atoms keeps the compact dictionaries small.
TEST(QuenloUpdates, CompactDictionariesGrowWithTheAtomsTaken) {
  const Problem p{"few atoms of many allowed", 64, 64, 128, 128, true, 0, 4096, 10, 100, 0, 14};
  ProblemData d = Draw(p);
  QuenloWorkspace workspace;
  const Outcome o = RunDriver(p, d, workspace);
  EXPECT_EQ(o.nChosen, 10u);
  EXPECT_LE(workspace.mChosenY.Capacity(), 16u);
  EXPECT_LE(workspace.mChosenX.Capacity(), 16u);
}

}  // namespace
