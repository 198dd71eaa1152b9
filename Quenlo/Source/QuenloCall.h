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

// The initial pairs, made 0-based, are kept in the caller's vIFirst and
// vISecond, which the problem views.
inline QuenloProblem QuenloProblemOf(const QuenloArguments& a, std::vector<std::size_t>& vIFirst,
                                     std::vector<std::size_t>& vISecond) {
  ReadOneBased(a.vIndDictColumn, a.numInd, vIFirst);
  ReadOneBased(a.vIndDictRow, a.numInd, vISecond);
  return {.image = {a.mImage, a.nRows, a.nColumns},
          .dictionary = SeparableDictionaryView({a.mDictColumns, a.nRows, a.nAtomsColumn},
                                            {a.mDictRows, a.nColumns, a.nAtomsRow}),
          .tolerance = a.tolerance,
          .nMaxAtoms = a.nMaxAtoms,
          .toleranceProj = a.toleranceProj,
          .projPeriod = a.projPeriod,
          .nIterations = a.nIterations,
          .nIterationsProj = a.nIterationsProj,
          .vIFirst = vIFirst,
          .vISecond = vISecond};
}

// The arguments as read (for the gateways' outputs and warnings) and the
// problem, which views the initial pairs held here: moved, never copied.
struct QuenloCall {
  QuenloArguments arguments;
  std::vector<std::size_t> vIFirst, vISecond;  // 0-based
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
  call.problem = QuenloProblemOf(call.arguments, call.vIFirst, call.vISecond);
  return call;
}

#endif
