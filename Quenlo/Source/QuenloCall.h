// A read and checked host call of the projected pursuit of one image: the
// one reader every host's gateway calls (the order of the checks is its
// own), and the problem it yields, which the gateway hands the driver.
//
// Host-free.
#ifndef QUENLO_SOURCE_QUENLO_CALL_H
#define QUENLO_SOURCE_QUENLO_CALL_H

#include <cstddef>
#include <utility>
#include <vector>

#include "Core/OneBased.h"
#include "Gateway/OutputCheck.h"
#include "QuenloArguments.h"
#include "QuenloProblem.h"

// The problem of a's image without initial pairs: what a batch's blocks
// share (QuenloBlocks.h), their images, tolerances and budgets aside.
inline QuenloProblem QuenloProblemOf(const QuenloArguments& a) {
  return {.image = {a.mImage, a.nRows, a.nColumns},
          .dictionary = SeparableDictionaryView({a.mDictColumns, a.nRows, a.nAtomsColumn},
                                                {a.mDictRows, a.nColumns, a.nAtomsRow}),
          .tolerance = a.tolerance,
          .nMaxAtoms = a.nMaxAtoms,
          .toleranceProj = a.toleranceProj,
          .projPeriod = a.projPeriod,
          .nIterations = a.nIterations,
          .nIterationsProj = a.nIterationsProj,
          .vInitialY = {},
          .vInitialX = {}};
}

// The problem with its initial pairs, made 0-based and kept in the caller's
// vIY and vIX, which the problem views.
inline QuenloProblem QuenloProblemOf(const QuenloArguments& a, std::vector<std::size_t>& vIY,
                                     std::vector<std::size_t>& vIX) {
  ReadOneBased(a.vIndDictColumn, a.numInd, vIY);
  ReadOneBased(a.vIndDictRow, a.numInd, vIX);
  QuenloProblem problem = QuenloProblemOf(a);
  problem.vInitialY = vIY;
  problem.vInitialX = vIX;
  return problem;
}

// The arguments as read (for the gateways' outputs and warnings) and the
// problem, which views the initial pairs held here: moved, never copied.
struct QuenloCall {
  QuenloArguments arguments;
  std::vector<std::size_t> vIY, vIX;  // the initial pairs, 0-based
  QuenloProblem problem;

  QuenloCall() = default;
  QuenloCall(QuenloCall&&) = default;
  QuenloCall(const QuenloCall&) = delete;
  QuenloCall& operator=(const QuenloCall&) = delete;
};

// Every input read and checked in Quenlo_Mex's order: the table's types and
// count, the inputs one by one, then the outputs, then what the pursuit
// takes for granted (CheckQuenloPursuitArguments).
inline QuenloCall ReadQuenloCall(const std::vector<Argument>& inputs,
                                 const OutputCheck& outputs = {}) {
  CheckInputs(inputs, kQuenloTable);
  QuenloCall call;
  call.arguments = ReadQuenloArguments(inputs);
  outputs();
  CheckQuenloPursuitArguments(call.arguments);
  call.problem = QuenloProblemOf(call.arguments, call.vIY, call.vIX);
  return call;
}

#endif
