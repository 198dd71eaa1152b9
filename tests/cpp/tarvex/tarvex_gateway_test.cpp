// The gateway through our host layer, where the sanitizers watch: buffers
// sized by the budget, outputs of the size found, the final error after a
// refused pursuit, and no leak when index validation ends the call.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "support/HostCall.h"

namespace {

Array RandomMatrix(std::size_t m, std::size_t n, unsigned seed) {
  std::mt19937 generator(seed);
  std::uniform_real_distribution<double> uniform(-1.0, 1.0);
  std::vector<double> values(m * n);
  for (double& value : values) value = uniform(generator);
  return MakeMatrix(m, n, values);
}

std::size_t Rows(const mxArray* array) { return mxGetM(array); }
std::size_t Columns(const mxArray* array) { return mxGetN(array); }

// A 4-by-3 image over 5 and 6 atoms: at most 12 atoms.
struct Inputs {
  Array image = RandomMatrix(4, 3, 1), Y = RandomMatrix(4, 5, 2), X = RandomMatrix(3, 6, 3);
  Array zero = MakeScalar(0);
};

TEST(TarvexGateway, OutputsHaveSizeOfAtomsTaken) {
  struct Case {
    int nlhs;
    double No;
    std::size_t nChosen;
  };
  // Budgets below the limit size the working buffers for fewer atoms; an
  // overrun there would be caught by AddressSanitizer.
  // Budgets are truncated toward zero (a negative one is refused first).
  const Case cases[] = {{6, 3, 3},   {7, 3, 3},   {7, 1, 1},    {7, 0, 12},
                        {7, 12, 12}, {7, 2.9, 2}, {6, 12.9, 12}};
  Inputs in;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.nlhs << " outputs, budget " << c.No);
    Array No = MakeScalar(c.No);
    const CallResult result =
        CallGateway(c.nlhs, {in.image.get(), in.Y.get(), in.X.get(), in.zero.get(), No.get()});
    ASSERT_FALSE(result.failed) << result.error;
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(Rows(result[0]), 4u);
    EXPECT_EQ(Columns(result[0]), 3u);
    for (std::size_t output : {1, 2, 4}) {
      EXPECT_EQ(Rows(result[output]), 1u) << "output " << output + 1;
      EXPECT_EQ(Columns(result[output]), c.nChosen) << "output " << output + 1;
    }
    for (std::size_t output : {3, 5}) {
      EXPECT_EQ(Rows(result[output]), 12u) << "output " << output + 1;
      EXPECT_EQ(Columns(result[output]), c.nChosen) << "output " << output + 1;
    }
    if (c.nlhs == 7) {
      ASSERT_NE(result[6], nullptr);
      ASSERT_EQ(Columns(result[6]), c.nChosen);
      for (std::size_t i = 0; i < c.nChosen; ++i)
        EXPECT_EQ(mxGetPr(result[6])[i], (mxGetPr(result[2])[i] - 1) * 5 + mxGetPr(result[1])[i]);
    } else {
      for (std::size_t output = 6; output < static_cast<std::size_t>(c.nlhs); ++output)
        EXPECT_EQ(result[output], nullptr);
    }
  }
}

// What the pursuit printed stays on the console before the final error.
TEST(TarvexGateway, RefusedPursuitEndsWithFinalError) {
  struct Case {
    double tolerance1, No;
    std::vector<double> indX, indY;
    const char* console;
    const char* id;
  };
  const char* const bound13 =
      "The minimum number of atoms 13 must be greater than 0 and less than 12!\n";
  const char* const boundMinus1 =
      "The minimum number of atoms -1 must be greater than 0 and less than 12!\n";
  const Case cases[] = {
      {1, 13, {}, {}, bound13, "Tarvex_Mex:budget"},
      {1, -1, {}, {}, boundMinus1, "Tarvex_Mex:budget"},
      // Judged and printed as given: never truncated to 0 nor wrapped.
      {1, -0.5, {}, {}, "The minimum number of atoms -0.5 must be greater than 0 and less than 12!\n",
       "Tarvex_Mex:budget"},
      {1, 1e300, {}, {}, "The minimum number of atoms 1e+300 must be greater than 0 and less than 12!\n",
       "Tarvex_Mex:budget"},
      {1, 4294967296.0 + 3, {}, {},
       "The minimum number of atoms 4294967299 must be greater than 0 and less than 12!\n",
       "Tarvex_Mex:budget"},
      {-2, 0, {}, {}, "Tol is -2 is should be positive!\n", "Tarvex_Mex:negative"},
      {1, 0, {2, 2}, {1, 3}, "Duplicate entry in initial subspace indices!\n", "Tarvex_Mex:duplicate"},
      {1, 0, {2, 3, 2}, {1, 3, 1}, "Duplicate entry in initial subspace indices!\n",
       "Tarvex_Mex:duplicate"},
  };
  Inputs in;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.console);
    Array tolerance = MakeScalar(c.tolerance1), No = MakeScalar(c.No);
    Array indX = MakeRow(c.indX), indY = MakeRow(c.indY);
    const CallResult result = CallGateway(6, {in.image.get(), in.Y.get(), in.X.get(),
                                              tolerance.get(), No.get(), indX.get(), indY.get()});
    ASSERT_TRUE(result.failed);
    EXPECT_EQ(result.error, "Error Tarvex exited early see message above!!\n");
    EXPECT_EQ(result.id, c.id);
    EXPECT_EQ(result.console, c.console);
  }
}

// The host error leaves from inside the pursuit; LeakSanitizer, which checks
// at exit, proves that scratch and working buffers went with it.
TEST(TarvexGateway, InvalidInitialIndexEndsCallWithoutLeaking) {
  struct Case {
    std::vector<double> indX, indY;
  };
  const Case cases[] = {{{1, 7}, {1, 2}}, {{1, 2}, {6, 1}}, {{0.5}, {1}}};
  Inputs in;
  for (const Case& c : cases) {
    Array indX = MakeRow(c.indX), indY = MakeRow(c.indY);
    for (int nlhs : {6, 7}) {
      const CallResult result =
          CallGateway(nlhs, {in.image.get(), in.Y.get(), in.X.get(), in.zero.get(), in.zero.get(),
                             indX.get(), indY.get()});
      EXPECT_TRUE(result.failed);
      EXPECT_EQ(result.error, "Demanded index's are out of dictionary!!\n");
      EXPECT_EQ(result.console, "");
    }
  }
}

}  // namespace

namespace {

using Maker = std::function<Array()>;

Array MakeArray3(std::size_t m, std::size_t n, std::size_t p) {
  const mwSize dims[] = {m, n, p};
  return Array(mxCreateNumericArray(3, dims, mxDOUBLE_CLASS, mxREAL));
}

// Inputs valid up to the one fault each row shows; the first failing check
// decides the console line, the message and the identifier.
TEST(TarvexGateway, RefusesBadInputsWithTheirMessageAndIdentifier) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  auto withEntry = [](Array array, std::size_t i, double value) {
    mxGetPr(array.get())[i] = value;
    return array;
  };
  struct Case {
    const char* name;
    int nlhs;
    std::size_t nInputs;
    std::vector<std::pair<std::size_t, Maker>> replaced;  // 1-based input number
    const char* console;
    const char* error;
    const char* id;
  };
  const Maker scalarNan = [=] { return MakeScalar(nan); };
  const Maker scalarInf = [=] { return MakeScalar(inf); };
  // clang-format off
  const std::vector<Case> cases = {
      {"two inputs", 6, 2, {}, "", "Wrong number of input arguments", "Tarvex_Mex:nargin"},
      {"nine inputs", 6, 9, {}, "", "Wrong number of input arguments", "Tarvex_Mex:nargin"},
      {"complex tolerance", 6, 4, {{4, [] { return Array(mxCreateDoubleMatrix(1, 1, mxCOMPLEX)); }}},
       "", "Input must be double, real, full,and nonstring", "Tarvex_Mex:inputType"},
      {"3-D image", 6, 3, {{1, [] { return MakeArray3(4, 3, 2); }}}, "",
       "Input 1 must have at most 2 dimensions; it has 3", "Tarvex_Mex:notMatrix"},
      {"3-D dictionary", 6, 3, {{3, [] { return MakeArray3(3, 6, 2); }}}, "",
       "Input 3 must have at most 2 dimensions; it has 3", "Tarvex_Mex:notMatrix"},
      {"empty image", 6, 3, {{1, MakeEmpty}}, "", "The image matrix is empty!!\n",
       "Tarvex_Mex:emptyInput"},
      {"short dictionary Y", 6, 3, {{2, [] { return RandomMatrix(3, 5, 4); }}},
       "The atoms in the dictionary dictionary Y are of length 3 and should be of length 4\n",
       "Error!!\n", "Tarvex_Mex:dictionaryLength"},
      {"one atom each", 6, 3, {{2, [] { return RandomMatrix(4, 1, 4); }},
                               {3, [] { return RandomMatrix(3, 1, 5); }}},
       "Dictionary Y has 1 atoms and dictionary X has 1 atoms\n!",
       "One dictionary should have more than 1 atom and the other should have at least one!!",
       "Tarvex_Mex:dictionarySize"},
      {"NaN in the image", 6, 3, {{1, [&] { return withEntry(RandomMatrix(4, 3, 1), 5, nan); }}},
       "", "The image must not contain NaN or Inf", "Tarvex_Mex:notFinite"},
      {"Inf in dictionary Y", 6, 3, {{2, [&] { return withEntry(RandomMatrix(4, 5, 2), 19, -inf); }}},
       "", "Dictionary Y must not contain NaN or Inf", "Tarvex_Mex:notFinite"},
      {"NaN in dictionary X", 6, 3, {{3, [&] { return withEntry(RandomMatrix(3, 6, 3), 0, nan); }}},
       "", "Dictionary X must not contain NaN or Inf", "Tarvex_Mex:notFinite"},
      {"tolerance not a scalar", 6, 4, {{4, [=] { return MakeRow({1, nan}); }}}, "",
       "The tolerance should be a scalar", "Tarvex_Mex:notScalar"},
      {"tolerance NaN", 6, 4, {{4, scalarNan}}, "", "The tolerance must be a finite number",
       "Tarvex_Mex:notFinite"},
      {"tolerance Inf", 6, 4, {{4, scalarInf}}, "", "The tolerance must be a finite number",
       "Tarvex_Mex:notFinite"},
      {"budget not a scalar", 6, 5, {{5, [] { return MakeRow({1, 2}); }}}, "",
       "The maximum number of atoms should be a scalar", "Tarvex_Mex:notScalar"},
      {"budget NaN", 6, 5, {{5, scalarNan}}, "",
       "The maximum number of atoms must be a finite number", "Tarvex_Mex:notFinite"},
      {"budget -Inf", 6, 5, {{5, [=] { return MakeScalar(-inf); }}}, "",
       "The maximum number of atoms must be a finite number", "Tarvex_Mex:notFinite"},
      {"six inputs", 6, 6, {}, "",
       "Index's from dictionaries X and Y for the initial subspace need to be provided!!",
       "Tarvex_Mex:initialIndices"},
      {"five outputs", 5, 3, {}, "", "Wrong number of output arguments!", "Tarvex_Mex:nargout"},
      {"eight outputs", 8, 3, {}, "", "Wrong number of output arguments!", "Tarvex_Mex:nargout"},
      {"budget above the limit", 6, 5, {{5, [] { return MakeScalar(13); }}},
       "The minimum number of atoms 13 must be greater than 0 and less than 12!\n",
       "Error Tarvex exited early see message above!!\n", "Tarvex_Mex:budget"},
      {"index outside X", 6, 7, {{6, [] { return MakeRow({1, 7}); }}, {7, [] { return MakeRow({1, 2}); }}},
       "", "Demanded index's are out of dictionary!!\n", "Tarvex_Mex:indexOutOfRange"},
      {"duplicate initial atom", 6, 7, {{6, [] { return MakeRow({2, 2}); }}, {7, [] { return MakeRow({1, 3}); }}},
       "Duplicate entry in initial subspace indices!\n",
       "Error Tarvex exited early see message above!!\n", "Tarvex_Mex:duplicate"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Array> owned;
    owned.push_back(RandomMatrix(4, 3, 1));
    owned.push_back(RandomMatrix(4, 5, 2));
    owned.push_back(RandomMatrix(3, 6, 3));
    while (owned.size() < c.nInputs) owned.push_back(MakeEmpty());
    owned.resize(c.nInputs);
    for (const auto& [k, make] : c.replaced) owned[k - 1] = make();
    std::vector<const mxArray*> inputs;
    for (const Array& a : owned) inputs.push_back(a.get());
    const std::size_t liveBefore = HostLiveAllocations();
    const CallResult result = CallGateway(c.nlhs, inputs);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.console, c.console);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.id, c.id);
    EXPECT_EQ(HostLiveAllocations(), liveBefore);
  }
}

// The bases become the outputs without a copy: the memory the pursuit grew
// them in is what the outputs hold, and it goes with them.
TEST(TarvexGateway, HandsItsBasesToTheOutputs) {
  Inputs in;
  const std::size_t liveBefore = HostLiveAllocations();
  {
    const CallResult result = CallGateway(6, {in.image.get(), in.Y.get(), in.X.get(), in.zero.get()});
    ASSERT_FALSE(result.failed) << result.error;
    EXPECT_EQ(HostLiveAllocations(), liveBefore + 2);  // B and Q
  }
  EXPECT_EQ(HostLiveAllocations(), liveBefore);
}

// Ctrl-C during the pursuit ends the call the interrupted way; everything
// allocated is released (LeakSanitizer checks the rest at exit).
TEST(TarvexGateway, InterruptEndsTheCallAndReleasesEverything) {
  Inputs in;
  for (unsigned long nPolls : {1ul, 2ul, 5ul}) {
    SCOPED_TRACE(testing::Message() << "interrupt at poll " << nPolls);
    const std::size_t liveBefore = HostLiveAllocations();
    SimulateInterrupt(nPolls);
    const CallResult result = CallGateway(7, {in.image.get(), in.Y.get(), in.X.get(), in.zero.get()});
    ClearInterrupt();
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(result.console, "");
    EXPECT_EQ(HostLiveAllocations(), liveBefore);
  }
}

// Memory that cannot be had ends the call with a line naming the size.
TEST(TarvexGateway, OutOfMemoryNamesTheSize) {
  // A 1-by-1 image over 1-by-10^6 dictionaries: 10^12 inner products.
  Array image = MakeScalar(1), Y = MakeMatrix(1, 1000000), X = MakeMatrix(1, 1000000);
  mxGetPr(image.get())[0] = 1;
  const CallResult result = CallGateway(6, {image.get(), Y.get(), X.get()});
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.error, "Out of memory!!");
  EXPECT_EQ(result.id, "Tarvex_Mex:outOfMemory");
  EXPECT_EQ(result.console, "Cannot allocate 1000000000000 doubles (7629394.5 MiB)\n");
}

}  // namespace

// A pursuit that ends above its tolerance before its budget warns once,
// naming why; one that reaches its tolerance or its budget says nothing.
// The image 1e6 * [1; 1] over Y = [1 1; 0 1e-12], X = 1: once the second atom
// is taken the first has an orthogonal part of 1e-12 of its norm.
TEST(TarvexGateway, StoppedShortWarnsOnceWithTheReason) {
  Array image = MakeMatrix(2, 1, {1e6, 1e6}), Y = MakeMatrix(2, 2, {1, 0, 1, 1e-12});
  Array atom = MakeMatrix(2, 1, {1e6, 0}), identity = MakeMatrix(2, 2, {1, 0, 0, 1});
  Array X = MakeScalar(1), one = MakeScalar(1), tiny = MakeScalar(1e-300), large = MakeScalar(1e13);
  Inputs in;
  struct Case {
    const char* name;
    std::vector<const mxArray*> inputs;
    const char* reason;  // null: no warning
  };
  const Case cases[] = {
      {"an atom in the span", {image.get(), Y.get(), X.get(), in.zero.get()},
       "the remaining atoms lie in the span of those taken (linear dependence)"},
      {"every atom used", {in.image.get(), in.Y.get(), in.X.get(), tiny.get()},
       "every atom of the dictionary or dimension of the image is used"},
      {"a residual of exactly 0 at tolerance 0", {atom.get(), identity.get(), X.get(), in.zero.get()},
       "no atom correlates with the residual beyond rounding"},
      {"the budget", {image.get(), Y.get(), X.get(), in.zero.get(), one.get()}, nullptr},
      {"the tolerance", {image.get(), Y.get(), X.get(), large.get()}, nullptr}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CallResult result = CallGateway(6, c.inputs);
    ASSERT_FALSE(result.failed) << result.error;
    if (c.reason == nullptr) {
      EXPECT_TRUE(result.warnings.empty());
      continue;
    }
    ASSERT_EQ(result.warnings.size(), 1u);
    EXPECT_EQ(result.warnings[0].first, "Tarvex_Mex:toleranceNotReached");
    EXPECT_EQ(result.warnings[0].second.rfind(std::string("Tolerance not reached: ") + c.reason, 0), 0u)
        << result.warnings[0].second;
  }
}
