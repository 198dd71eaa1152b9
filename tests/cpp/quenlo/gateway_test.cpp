// The gateway and its readers, called as the host calls them: every refusal
// with its console line and message, in the order the checks run, and the
// shape of what a successful call returns.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "Gateway/Host/MexReaders.h"
#include "support/HostCall.h"

namespace {

// A valid call: a 4 x 3 image, 4 x 5 and 3 x 4 dictionaries (20 pairs), every
// optional input given, and two initial pairs.
std::vector<Array> ValidInputs() {
  // The position in this vector is the contract: entry k - 1 becomes input k of the gateway. The
  // tests below cut, pad or overwrite the list by that number, so inserting or reordering an entry
  // shifts the meaning of their tables.
  std::vector<Array> inputs;
  inputs.push_back(MakeMatrix(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  // Read column by column, this is the 4 x 4 identity followed by an atom of four 0.5s, whose
  // squares sum to 4 * 0.25 = 1, so the five atoms all have unit norm.
  inputs.push_back(
      MakeMatrix(4, 5, {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0.5, 0.5, 0.5, 0.5}));
  // Three unit vectors, then (0.6, 0.8, 0) with 0.36 + 0.64 = 1: redundant, yet still of unit
  // norm.
  inputs.push_back(MakeMatrix(3, 4, {1, 0, 0, 0, 1, 0, 0, 0, 1, 0.6, 0.8, 0}));
  inputs.push_back(MakeScalar(1e-6));  // tolerance
  // Below the bound of 12, the smaller of the 4 * 3 image elements and the 5 * 4 pairs; the
  // refusals use 13 as the first budget too large.
  inputs.push_back(MakeScalar(8));     // atom budget
  inputs.push_back(MakeScalar(1e-3));  // projection tolerance
  inputs.push_back(MakeScalar(0));     // projection mode
  inputs.push_back(MakeScalar(20));    // steps
  inputs.push_back(MakeScalar(20));    // projection steps
  // Pairs are read across the two lists: (2, 1) and (5, 4). The second names the last atom of both
  // dictionaries, so a valid call also covers the upper end of the index range.
  inputs.push_back(MakeRow({2, 5}));   // initial column-dictionary indices
  inputs.push_back(MakeRow({1, 4}));   // initial row-dictionary indices
  return inputs;
}

using Maker = std::function<Array()>;

// One misuse of the gateway: the valid inputs are cut or padded to nInputs, then the listed ones
// are replaced, and the call asks for nlhs outputs. Both texts are compared whole, line ends
// included.
struct Refusal {
  const char* name;
  int nlhs;
  std::size_t nInputs;
  // Holds makers rather than arrays, so an array is built when its row runs and belongs to that
  // call alone.
  std::vector<std::pair<std::size_t, Maker>> replaced;  // 1-based input number
  const char* console;
  const char* error;
};

Array MakeComplex() { return Array(mxCreateDoubleMatrix(1, 1, mxCOMPLEX)); }
// Has the valid image's 4 x 3 shape, so its storage is what the type check must object to, not its
// size.
Array MakeSparse() { return Array(mxCreateSparse(4, 3, 1, mxREAL)); }
Array MakeSingle() { return Array(mxCreateNumericMatrix(1, 1, mxSINGLE_CLASS, mxREAL)); }
// A single character, hence 1 x 1: it would pass as a scalar by its size and fails for its class.
Array MakeText() { return Array(mxCreateString("7")); }
// Returns a recipe, not an array. The sizes are captured by value because the maker is called
// after this function has returned. A zero size gives an empty array, as Matrix(0, 5) does for the
// empty image.
Maker Matrix(std::size_t m, std::size_t n) {
  return [=] { return MakeMatrix(m, n, std::vector<double>(m * n, 1.0)); };
}
Maker Scalar(double value) {
  return [=] { return MakeScalar(value); };
}
// The lambda keeps its own copy of the values, which must outlive this call.
Maker Row(std::vector<double> values) {
  return [=] { return MakeRow(values); };
}

// Rows with two faults pin the order of the checks: a text tolerance with 2 outputs must report
// the type, and ten inputs with 2 outputs must report the missing index list. Moving a check in
// the gateway can therefore change the message expected here.
TEST(QuenloMex, RefusesMisuseWithTheDetailLineAndTheMessageOfTheFirstFailingCheck) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Two table rows turn on where the empty list stands. An empty column list counts as 0 indexes
  // and fails against the 2 row indexes, while an empty row list with 2 expected is refused for
  // its zero dimensions. In the row with a 4 x 6 image no budget is given: it defaults to the
  // image's 24 elements, above the 5 * 4 = 20 pairs, so even a default can be refused.
  const Maker empty = MakeEmpty;
  // clang-format off
  const std::vector<Refusal> refusals = {
      {"no input", 4, 0, {}, "", "Wrong number of input arguments"},
      {"two inputs", 4, 2, {}, "", "Wrong number of input arguments"},
      {"twelve inputs", 4, 12, {}, "", "Wrong number of input arguments"},
      {"complex input", 4, 11, {{5, MakeComplex}}, "", "Input must be double, real, full"},
      {"sparse input", 4, 3, {{1, MakeSparse}}, "", "Input must be double, real, full"},
      {"single input", 4, 11, {{11, MakeSingle}}, "", "Input must be double, real, full"},
      {"character input", 4, 7, {{7, MakeText}}, "", "Input must be double, real, full"},
      {"type checked before counting outputs", 2, 4, {{4, MakeText}}, "",
       "Input must be double, real, full"},
      {"empty image", 4, 3, {{1, Matrix(0, 5)}}, "Input array Image has zero dimensions\n",
       "Error!!!!"},
      {"empty column dictionary", 4, 3, {{2, empty}},
       "Input array Dictionary has zero dimensions\n", "Error!!!!"},
      {"column dictionary too tall", 4, 3, {{2, Matrix(10, 5)}},
       "Dictionary has 10 rows, validate against 4 rows\n",
       "Error # rows in dictionary not consistent!!!!"},
      {"row dictionary too short", 4, 3, {{3, Matrix(2, 4)}},
       "Dictionary has 2 rows, validate against 3 rows\n",
       "Error # rows in dictionary not consistent!!!!"},
      {"tolerance not a scalar", 4, 4, {{4, Matrix(1, 2)}}, "Variable has 1 rows and 2 columns\n",
       "Variable should be a scalar!!"},
      {"budget not a scalar", 4, 5, {{5, Matrix(2, 1)}}, "Variable has 2 rows and 1 columns\n",
       "Variable should be a scalar!!"},
      {"mode not a scalar", 4, 7, {{7, Matrix(2, 2)}}, "Variable has 2 rows and 2 columns\n",
       "Variable should be a scalar!!"},
      {"projection steps not a scalar", 4, 9, {{9, Matrix(3, 1)}},
       "Variable has 3 rows and 1 columns\n", "Variable should be a scalar!!"},
      {"ten inputs", 4, 10, {}, "", "Initial indexes should be provided for both dictionaries!\n"},
      {"ten inputs, the tenth empty", 4, 10, {{10, empty}}, "",
       "Initial indexes should be provided for both dictionaries!\n"},
      {"index matrix", 4, 11, {{10, Matrix(2, 3)}}, "Vector dimensions 2x3\n", "Not a vector!!!"},
      {"more column indexes than atoms", 4, 11, {{10, Row({1, 2, 3, 4, 5, 1})}},
       "# of atoms 5, # of indexes 6\n",
       "Number of indexes should be less than the number of atoms!!"},
      {"index counts differ", 4, 11, {{11, Row({1, 2, 3})}},
       "# of initial column indexes 2, # of intitial row indexes 3\n",
       "Number of indexes should be the same!!"},
      {"row indexes without column indexes", 4, 11, {{10, empty}},
       "# of initial column indexes 0, # of intitial row indexes 2\n",
       "Number of indexes should be the same!!"},
      {"column indexes without row indexes", 4, 11, {{11, empty}},
       "Input array IndDictRow has zero dimensions\n", "Error!!!!"},
      {"ten inputs refused before the output count", 2, 10, {}, "",
       "Initial indexes should be provided for both dictionaries!\n"},
      {"index vectors checked before the output count", 1, 11, {{10, Matrix(2, 3)}},
       "Vector dimensions 2x3\n", "Not a vector!!!"},
      {"three outputs", 3, 11, {}, "", "Wrong number of output arguments"},
      {"six outputs", 6, 3, {}, "", "Wrong number of output arguments"},
      {"no output", 0, 5, {}, "", "Wrong number of output arguments"},
      {"default budget above the 20 pairs of a larger image", 4, 4,
       {{1, Matrix(4, 6)}, {3, Matrix(6, 4)}},
       "The minimum number of atoms 24 must be greater than 0 and less than 20!\n", "Error!"},
      {"budget one above the bound", 4, 5, {{5, Scalar(13)}},
       "The minimum number of atoms 13 must be greater than 0 and less than 12!\n", "Error!"},
      {"budget -1", 4, 5, {{5, Scalar(-1)}},
       "The minimum number of atoms -1 must be greater than 0 and less than 12!\n", "Error!"},
      // Counts are judged as given: -0.5 is not truncated to 0 (no budget),
      // 2^32 + 3 not wrapped to 3, 2^32 + 5 steps not to 5.
      {"budget -0.5", 4, 5, {{5, Scalar(-0.5)}},
       "The minimum number of atoms -0.5 must be greater than 0 and less than 12!\n", "Error!"},
      {"budget 2^32 + 3", 4, 5, {{5, Scalar(4294967299.0)}},
       "The minimum number of atoms 4294967299 must be greater than 0 and less than 12!\n", "Error!"},
      {"steps 2^32 + 5", 4, 8, {{8, Scalar(4294967301.0)}}, "",
       "The number of steps must be less than 2^32"},
      {"projection steps 2^32", 4, 9, {{9, Scalar(4294967296.0)}}, "",
       "The number of projection steps must be less than 2^32"},
      {"steps -0.5", 4, 8, {{8, Scalar(-0.5)}}, "", "The number of steps must not be negative"},
      {"budget NaN", 4, 5, {{5, Scalar(nan)}}, "", "The atom budget must be a finite number"},
      {"initial index beyond its dictionary", 5, 11, {{11, Row({1, 5})}}, "",
       "Demanded index's are out of dictionary!!\n"},
      {"initial index 0", 4, 11, {{10, Row({0, 1})}}, "",
       "Demanded index's are out of dictionary!!\n"},
  };
  // clang-format on
  for (const Refusal& r : refusals) {
    SCOPED_TRACE(r.name);
    // Owns the arrays for the whole call; the gateway is handed bare pointers into this list.
    std::vector<Array> owned = ValidInputs();
    while (owned.size() < r.nInputs) owned.push_back(MakeScalar(1));
    // Cutting from the end drops the optional inputs last to first, so nInputs = 3 leaves the
    // image and the two dictionaries. Twelve inputs come from the padding loop above.
    owned.resize(r.nInputs);
    // Must follow the resize, and k must not exceed nInputs, or the write would land outside the
    // list.
    for (const auto& [k, make] : r.replaced) owned[k - 1] = make();
    std::vector<const mxArray*> inputs;
    // Pointers are gathered after the replacements, since replacing an entry afterwards would
    // leave a pointer to the array it displaced.
    for (const Array& a : owned) inputs.push_back(a.get());
    const CallResult result = CallGateway(r.nlhs, inputs);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.console, r.console);
    EXPECT_EQ(result.error, r.error);
  }
}

// What is new in the refusals: non-finite values, negative tolerances and
// step counts, arrays of more dimensions, a repeated initial pair, each with
// its identifier; and the identifiers of the long-standing refusals.
TEST(QuenloMex, RefusesUnusableNumbersWithTheirIdentifiers) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const Maker threeD = [] {
    // The first two extents are those of the valid column dictionary, 4 x 5, so the third
    // dimension is the sole fault.
    const mwSize dims[] = {4, 5, 2};
    return Array(mxCreateNumericArray(3, dims, mxDOUBLE_CLASS, mxREAL));
  };
  // The valid image with one element spoiled, at offset 7: row 4 of column 2 when stored by
  // columns. A check that looked at the first element or first column alone would miss it.
  const Maker nanImage = [=] {
    Array image = MakeMatrix(4, 3, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12});
    mxGetPr(image.get())[7] = nan;
    return image;
  };
  // One fault in an otherwise full call of eleven inputs and four outputs. The identifier is
  // checked beside the message because neither implies the other: different messages share
  // notFinite, and the text "Error!" says nothing of the budget.
  struct Case {
    const char* name;
    std::size_t input;  // 1-based
    Maker make;
    const char* error;
    const char* id;
  };
  // clang-format off
  const std::vector<Case> cases = {
      {"3-D column dictionary", 2, threeD, "Input 2 must have at most 2 dimensions; it has 3",
       "Quenlo_Mex:notMatrix"},
      {"NaN in the image", 1, nanImage, "The image must not contain NaN or Inf", "Quenlo_Mex:notFinite"},
      {"Inf in the column dictionary", 2, [=] { Array d = Matrix(4, 5)(); mxGetPr(d.get())[3] = inf; return d; },
       "The column dictionary must not contain NaN or Inf", "Quenlo_Mex:notFinite"},
      {"NaN in the row dictionary", 3, [=] { Array d = Matrix(3, 4)(); mxGetPr(d.get())[0] = nan; return d; },
       "The row dictionary must not contain NaN or Inf", "Quenlo_Mex:notFinite"},
      {"tolerance NaN", 4, Scalar(nan), "The tolerance must be a finite number", "Quenlo_Mex:notFinite"},
      {"negative tolerance", 4, Scalar(-1e-3), "The tolerance must not be negative", "Quenlo_Mex:negative"},
      {"budget Inf", 5, Scalar(inf), "The atom budget must be a finite number", "Quenlo_Mex:notFinite"},
      {"projection tolerance Inf", 6, Scalar(inf), "The projection tolerance must be a finite number",
       "Quenlo_Mex:notFinite"},
      {"negative projection tolerance", 6, Scalar(-1), "The projection tolerance must not be negative",
       "Quenlo_Mex:negative"},
      {"mode NaN", 7, Scalar(nan), "The projection mode must be a finite number", "Quenlo_Mex:notFinite"},
      {"steps NaN", 8, Scalar(nan), "The number of steps must be a finite number", "Quenlo_Mex:notFinite"},
      {"steps -1", 8, Scalar(-1), "The number of steps must not be negative", "Quenlo_Mex:negative"},
      {"projection steps -Inf", 9, Scalar(-inf), "The number of projection steps must be a finite number",
       "Quenlo_Mex:notFinite"},
      {"projection steps -2", 9, Scalar(-2), "The number of projection steps must not be negative",
       "Quenlo_Mex:negative"},
      {"repeated initial pair", 11, Row({4, 4}), "Duplicate entry in initial subspace indices!",
       "Quenlo_Mex:duplicate"},
      {"budget above the bound", 5, Scalar(13), "Error!", "Quenlo_Mex:budget"},
      {"initial index outside", 10, Row({0, 1}), "Demanded index's are out of dictionary!!\n",
       "Quenlo_Mex:indexOutOfRange"},
      {"index vector of a matrix", 10, Matrix(2, 3), "Not a vector!!!", "Quenlo_Mex:notVector"},
      {"empty image", 1, Matrix(0, 3), "Error!!!!", "Quenlo_Mex:emptyInput"},
      {"scalar of two", 4, Matrix(1, 2), "Variable should be a scalar!!", "Quenlo_Mex:notScalar"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<Array> owned = ValidInputs();
    // Both lists have to change: with the valid columns {2, 5}, the rows {4, 4} would form (2, 4)
    // and (5, 4), which are distinct pairs and no duplicate.
    if (c.input == 11) owned[9] = Row({4, 4})();  // the same pair (4, 4) twice
    owned[c.input - 1] = c.make();
    std::vector<const mxArray*> inputs;
    for (const Array& a : owned) inputs.push_back(a.get());
    const CallResult result = CallGateway(4, inputs);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.error, c.error);
    EXPECT_EQ(result.id, c.id);
  }
}

// A repeated pair further apart is caught too, and the same pair with its
// indices given as 4.2 and 4.9 is the same pair.
TEST(QuenloMex, RefusesAnyRepeatedInitialPair) {
  // The first list repeats (2, 1) at places 1 and 3 with (5, 4) between, so comparing neighbours
  // is not enough. In the second, (4.2, 3) and (4.9, 3.5) both truncate to (4, 3), so the
  // comparison has to come after truncation.
  const std::vector<std::pair<std::vector<double>, std::vector<double>>> lists = {
      {{2, 5, 2}, {1, 4, 1}}, {{4.2, 4.9}, {3, 3.5}}};
  for (const auto& [columns, rows] : lists) {
    std::vector<Array> owned = ValidInputs();
    owned[9] = MakeRow(columns);
    owned[10] = MakeRow(rows);
    std::vector<const mxArray*> inputs;
    for (const Array& a : owned) inputs.push_back(a.get());
    const CallResult result = CallGateway(4, inputs);
    EXPECT_TRUE(result.failed);
    EXPECT_EQ(result.id, "Quenlo_Mex:duplicate");
  }
}

// Ctrl-C in a free step or in a projection step ends the call the
// interrupted way, with everything released; a pursuit that allocates more
// than can be had names the size.
TEST(QuenloMex, EndsOnInterruptAndOnMemoryItCannotHave) {
  // Every round must end interrupted, so the run has to last until the latest poll asked for. The
  // budget, tolerance and mode set below keep it from stopping sooner; loosening them could let
  // the call finish normally and fail the test.
  for (unsigned long nPolls : {1ul, 3ul, 40ul}) {
    SCOPED_TRACE(testing::Message() << "interrupt at poll " << nPolls);
    std::vector<Array> owned = ValidInputs();
    owned[4] = MakeScalar(12);     // budget: every pair of the image
    owned[3] = MakeScalar(0);      // tolerance: run to the end
    // Free steps and projection steps alternate through the run, which lets interrupts at
    // different polls fall in different phases.
    owned[6] = MakeScalar(2);      // a projection pass every two steps
    std::vector<const mxArray*> inputs;
    for (const Array& a : owned) inputs.push_back(a.get());
    // Counted after the inputs are built, as they stay alive across the call and must appear on
    // both sides of the comparison.
    const std::size_t liveBefore = HostLiveAllocations();
    SimulateInterrupt(nPolls);
    const CallResult result = CallGateway(5, inputs);
    // Disarmed before the checks and the next call, so that no pending interrupt reaches a call
    // that is meant to run undisturbed.
    ClearInterrupt();
    EXPECT_TRUE(result.interrupted);
    EXPECT_EQ(HostLiveAllocations(), liveBefore);
  }
  // A 1-by-1 image over 1-by-10^6 dictionaries: 10^12 inner products.
  const std::vector<double> ones(1000000, 1.0);  // unit-norm atoms
  // The image has one element, so the default budget of 1 is within the bound and the call gets as
  // far as the large allocation instead of being refused earlier.
  Array image = MakeScalar(1), Cd = MakeMatrix(1, 1000000, ones), Rd = MakeMatrix(1, 1000000, ones);
  const CallResult result = CallGateway(4, {image.get(), Cd.get(), Rd.get()});
  EXPECT_TRUE(result.failed);
  EXPECT_EQ(result.error, "Out of memory!!");
  EXPECT_EQ(result.id, "Quenlo_Mex:outOfMemory");
  // 10^12 doubles of 8 bytes are 8 * 10^12 bytes; divided by 2^20 that is 7629394.53, printed with
  // one decimal.
  EXPECT_EQ(result.console, "Cannot allocate 1000000000000 doubles (7629394.5 MiB)\n");
}

// The lists get room for the atoms the steps can take, not for the whole
// budget; AddressSanitizer would catch a write past it.
TEST(QuenloMex, ListsHoldNoMoreAtomsThanTheRunHasSteps) {
  // Covers no projection, one pass at the end, and passes after every step or every two. Mode 2
  // with 1 step has no complete cycle, and with 0 steps the lists have to be empty.
  for (double mode : {-1.0, 0.0, 1.0, 2.0}) {
    for (double steps : {0.0, 1.0, 2.0, 5.0}) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << steps << " steps");
      std::vector<Array> owned = ValidInputs();
      // Drops the two initial index lists, leaving the choice of atoms to the pursuit.
      owned.resize(9);
      owned[3] = MakeScalar(0);      // tolerance: run to the end
      owned[4] = MakeScalar(12);     // budget: every pair of the image
      owned[6] = MakeScalar(mode);
      owned[7] = MakeScalar(steps);
      std::vector<const mxArray*> inputs;
      for (const Array& a : owned) inputs.push_back(a.get());
      const CallResult result = CallGateway(4, inputs);
      // Stops here on failure, since the next line reads an output that a failed call need not
      // have.
      ASSERT_FALSE(result.failed) << result.error;
      // An upper limit, not an equality: an atom chosen again adds no entry, and mode 2 with 5
      // steps runs two cycles, 4 steps in all.
      EXPECT_LE(mxGetN(result[1]), static_cast<std::size_t>(steps));
    }
  }
}

TEST(QuenloMex, ReturnsOneByNChosenListsAndTheStepCountOnlyWhenAsked) {
  // The two output counts the gateway accepts; 0, 3 and 6 are among the refusals above.
  for (int nlhs : {4, 5}) {
    SCOPED_TRACE(testing::Message() << nlhs << " outputs");
    std::vector<Array> owned = ValidInputs();
    std::vector<const mxArray*> inputs;
    for (const Array& a : owned) inputs.push_back(a.get());
    const CallResult result = CallGateway(nlhs, inputs);
    ASSERT_FALSE(result.failed) << result.error;
    // Asserted rather than expected, because the lines below index the outputs up to the last one.
    ASSERT_EQ(result.outputs.size(), static_cast<std::size_t>(nlhs));
    EXPECT_EQ(mxGetM(result[0]), 4u);
    EXPECT_EQ(mxGetN(result[0]), 3u);
    // The first list sets the length, and the loop holds both index lists and the coefficients to
    // it.
    const std::size_t nChosen = mxGetN(result[1]);
    // Two initial pairs are given and the steps suffice for both; the checks below read elements 0
    // and 1 of the lists.
    ASSERT_GE(nChosen, 2u);
    for (int k = 1; k <= 3; ++k) {
      EXPECT_EQ(mxGetM(result[k]), 1u);
      EXPECT_EQ(mxGetN(result[k]), nChosen);
    }
    // The initial pairs come first, 1-based as given.
    EXPECT_EQ(mxGetPr(result[1])[0], 2);
    EXPECT_EQ(mxGetPr(result[2])[0], 1);
    EXPECT_EQ(mxGetPr(result[1])[1], 5);
    EXPECT_EQ(mxGetPr(result[2])[1], 4);
    if (nlhs == 5) {
      EXPECT_EQ(mxGetM(result[4]), 1u);
      EXPECT_EQ(mxGetN(result[4]), 1u);
      EXPECT_GE(mxGetPr(result[4])[0], 1.0);  // mode 0: one pass, at least one step
    }
  }
}

// The two integer readers differ out of range. GetLong saturates at the limits of lng and gives 0
// for NaN; Getulng wraps finite values modulo 2^32 and gives the largest ulng for NaN and both
// infinities.
TEST(MexReaders, ConvertScalarsByTruncationWithDefinedResultsForEveryDouble) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  const lng lngMax = std::numeric_limits<lng>::max(), lngMin = std::numeric_limits<lng>::min();
  const ulng ulngMax = std::numeric_limits<ulng>::max();
  struct Case {
    double value;
    lng asLong;
    ulng asUlng;
  };
  // Truncation comes before wrapping: -2.9 becomes -2, then 2^32 - 2 = 4294967294. Likewise -3e9
  // wraps to 4294967296 - 3000000000 = 1294967296, and 2^32 + 5 to 5. The gateway therefore has to
  // judge a count as a double, before this conversion hides its size.
  const Case cases[] = {
      {2.9, 2, 2},
      {-2.9, -2, 4294967294u},
      {3.7, 3, 3},
      {-1, -1, ulngMax},
      {0, 0, 0},
      {nan, 0, ulngMax},
      {inf, lngMax, ulngMax},
      {-inf, lngMin, ulngMax},
      {3e9, lngMax, 3000000000u},
      {-3e9, lngMin, 1294967296u},
      {4294967296.0 + 5, lngMax, 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value);
    const Array scalar = MakeScalar(c.value);
    EXPECT_EQ(GetLong(scalar.get()), c.asLong);
    EXPECT_EQ(Getulng(scalar.get()), c.asUlng);
    // NaN compares unequal to itself, so the equality below would fail even for a value passed
    // through unchanged.
    if (!std::isnan(c.value)) {
      EXPECT_EQ(GetDouble(scalar.get()), c.value);
    }
  }
}

// Row and column index vectors read alike; the count may reach the atom count.
TEST(MexReaders, ReadIndexVectorsOfEitherOrientation) {
  struct Case {
    std::size_t m, n;
    ulng nAtoms;
  };
  // The first two cases have as many indexes as atoms, the largest count accepted; six indexes for
  // 5 atoms are refused above.
  const Case cases[] = {{1, 3, 3}, {3, 1, 3}, {1, 1, 1}, {1, 2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.m << "x" << c.n);
    const Array columnIndexes = MakeMatrix(c.m, c.n, {1, 2, 3});
    // The transposed shape, so a row of column indexes is paired with a column of row indexes and
    // the reverse.
    const Array rowIndexes = MakeMatrix(c.n, c.m, {3, 2, 1});
    // A start value that matches none of the expected counts, so a reader that failed to set it
    // would be noticed.
    ulng numInd = 99;
    // Equality of pointers: the reader returns the array's own data, not a copy, so the result is
    // valid no longer than the array.
    EXPECT_EQ(GetVIndDictColumn(columnIndexes.get(), c.nAtoms, numInd),
              mxGetPr(columnIndexes.get()));
    EXPECT_EQ(numInd, c.m * c.n);
    // Takes the count the column reader has just stored, against which the row list's length is
    // checked; the two calls cannot be swapped.
    EXPECT_EQ(GetVIndDictRow(rowIndexes.get(), numInd), mxGetPr(rowIndexes.get()));
  }
  const Array empty = MakeEmpty();
  ulng numInd = 99;
  EXPECT_EQ(GetVIndDictColumn(empty.get(), 3, numInd), nullptr);
  EXPECT_EQ(numInd, 0u);
  // With a count of 0 expected, an empty row list means no initial pairs and gives a null pointer.
  // The same empty list is refused when column indexes were given.
  EXPECT_EQ(GetVIndDictRow(empty.get(), 0), nullptr);
}

}  // namespace
