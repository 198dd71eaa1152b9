// Index-set equality, minima, mean and deviation, and the MAT-file dump read
// back through libmatio.
#include <gtest/gtest.h>
#include <matio.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>

#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "HostConsole.h"
#include "MatrixOperations.h"
#include "Hosted/SaveToMat.h"
#include "Pursuit/Helpers.h"

namespace {

// Checks numeric helpers with small tables and literals whose results can be worked by hand.
// Inputs are copied into fresh buffers where a table is shared, because the helpers take raw
// pointers and may reorder what they get. The MAT-file tests share a fixture that gives each one
// its own path. They write through SaveToMat, capture the console where messages matter, and then
// inspect what is on disk, since the call's outcome is judged only by those two.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TEST(VectorsEqual, SortsUnlessToldTheInputsAreSorted) {
  struct Case {
    const char* name;
    std::vector<ulng> v1, v2;
    // sorted is the claim passed to the call, not a fact about the data. The second case claims it
    // for unsorted input, so 3 is compared with 2 and equal sets come out unequal.
    bool sorted, equal;
    // The buffers' contents after the call. Sorting happens in the caller's own arrays, so a
    // caller that needs the original order must pass a copy.
    std::vector<ulng> after1, after2;
  };
  const Case cases[] = {
      {"same set, unsorted", {3, 1, 2}, {2, 3, 1}, false, true, {1, 2, 3}, {1, 2, 3}},
      {"same set, claimed sorted", {3, 1, 2}, {2, 3, 1}, true, false, {3, 1, 2}, {2, 3, 1}},
      {"multiplicities count", {1, 1, 2}, {1, 2, 2}, false, false, {1, 1, 2}, {1, 2, 2}},
      {"different values", {5, 4}, {4, 6}, false, false, {4, 5}, {4, 6}},
      {"equal and sorted", {1, 4, 9}, {1, 4, 9}, true, true, {1, 4, 9}, {1, 4, 9}},
      {"largest values", {4294967295u, 0}, {0, 4294967295u}, false, true, {0, 4294967295u}, {0, 4294967295u}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<ulng> v1 = c.v1, v2 = c.v2;
    EXPECT_EQ(vectorsEqual(v1.data(), v2.data(), static_cast<ulng>(v1.size()), c.sorted), c.equal);
    EXPECT_EQ(v1, c.after1);
    EXPECT_EQ(v2, c.after2);
  }
}

TEST(VectorsEqual, EmptyVectorsAreEqualAndOnlyNElementsAreSorted) {
  // The arrays hold the same set in different orders, so v1[0] still being 2 shows that a count of
  // 0 sorts nothing.
  ulng v1[] = {2, 1}, v2[] = {1, 2};
  EXPECT_TRUE(vectorsEqual(v1, v2, 0, false));
  EXPECT_EQ(v1[0], 2u);
  // With a count of 2, {3, 2} and {2, 3} both sort to {2, 3} and match. The third elements, 1 and
  // 0, differ but are neither compared nor moved.
  ulng w1[] = {3, 2, 1}, w2[] = {2, 3, 0};
  EXPECT_TRUE(vectorsEqual(w1, w2, 2, false));
  EXPECT_EQ(w1[2], 1u);
  EXPECT_EQ(w2[2], 0u);
}

TEST(Min, SmallerOfTwoSignedValues) {
  struct Case {
    int a, b, expected;
  };
  // The pairs of mixed sign catch an unsigned comparison, in which -2 would become 4294967294 and
  // lose to 5.
  const Case cases[] = {{3, 3, 3}, {-2, 5, -2}, {5, -2, -2}, {std::numeric_limits<int>::min(), 0, std::numeric_limits<int>::min()}};
  for (const Case& c : cases) EXPECT_EQ(Min(c.a, c.b), c.expected) << c.a << ", " << c.b;
}

TEST(MinVector, SmallestValueAndItsFirstPosition) {
  struct Case {
    const char* name;
    std::vector<double> v;
    double element;
    ulng index;
  };
  // The empty case still writes both outputs, as 0.0 and 0, so index 0 alone does not prove that
  // an element exists.
  const Case cases[] = {
      {"tie keeps the first", {4, -1, 7, -1}, -1, 1},
      {"empty", {}, 0.0, 0},
      {"single", {2.5}, 2.5, 0},
      {"last", {3, 2, 1}, 1, 2},
      {"later NaN is never taken", {1, kNaN, 0.5}, 0.5, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<double> v = c.v;
    // No case expects -99 or 99, so an output that the call leaves unwritten fails the comparison.
    double element = -99;
    ulng index = 99;
    MinVector(v.data(), static_cast<ulng>(v.size()), element, index);
    EXPECT_EQ(element, c.element);
    EXPECT_EQ(index, c.index);
  }
}

TEST(MinVector, LeadingNaNStays) {
  // No number compares less than NaN, so a NaN taken as the starting minimum is never replaced,
  // not even by -2.
  double v[] = {kNaN, -1, -2};
  double element = 0;
  ulng index = 99;
  MinVector(v, 3, element, index);
  EXPECT_TRUE(std::isnan(element));
  EXPECT_EQ(index, 0u);
}

TEST(MeanAndStd, KnownValues) {
  double four[] = {1, 2, 3, 4};
  EXPECT_EQ(Mean(four, 4), 2.5);
  EXPECT_EQ(Mean(four, 1), 1.0);
  // The sum is 40, so the mean is 5. The squared deviations 9, 1, 1, 1, 0, 0, 4 and 16 add up to
  // 32, and the divisor is n - 1 = 7, not 8.
  double eight[] = {2, 4, 4, 4, 5, 5, 7, 9};
  EXPECT_EQ(Mean(eight, 8), 5.0);
  EXPECT_NEAR(Std(eight, 8), std::sqrt(32.0 / 7.0), 1e-15);
  double two[] = {1, 3};
  EXPECT_NEAR(Std(two, 2), std::sqrt(2.0), 1e-15);
}

TEST(MeanAndStd, TooFewElementsGiveNaN) {
  double one[] = {3};
  EXPECT_TRUE(std::isnan(Mean(one, 0)));
  // One element leaves a divisor n - 1 of 0, so callers must expect NaN here rather than a
  // deviation of 0.
  EXPECT_TRUE(std::isnan(Std(one, 1)));
}

// A file name of its own in the test's temporary folder, removed afterwards.
class SaveToMatTest : public testing::Test {
 protected:
  // The test's name and the process id keep tests and parallel runs off each other's files.
  // Removing the path first clears a leftover of the same name, which would otherwise be taken for
  // fresh output.
  void SetUp() override {
    const testing::TestInfo* info = testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::path(testing::TempDir()) /
            (std::string("kernels_") + info->name() + "_" + std::to_string(getpid()) + ".mat");
    std::filesystem::remove(path_);
  }
  // Removing a file that does not exist is not an error, so this also suits tests that never
  // create one.
  void TearDown() override { std::filesystem::remove(path_); }
  std::string Path() const { return path_.string(); }

 private:
  std::filesystem::path path_;
};

TEST_F(SaveToMatTest, WritesOneRealDoubleMatrixColumnMajor) {
  // The value 6.5 would not survive storage as integers, and six distinct values expose a
  // row-by-row layout.
  const std::vector<double> values = {1, 2, 3, 4, 5, 6.5};  // 2x3, column by column
  std::vector<double> mArray = values;
  std::string fileName = Path();
  char varName[] = "mDump";
  // The capture has to exist before the call, and the empty text expected afterwards means that
  // success is silent.
  ConsoleCapture console;
  SaveToMat(mArray.data(), 2, 3, fileName.data(), varName);
  EXPECT_EQ(console.Text(), "");
  EXPECT_EQ(mArray, values);

  mat_t* file = Mat_Open(fileName.c_str(), MAT_ACC_RDONLY);
  // The fatal form ends the test here, before a null pointer would be used below.
  ASSERT_NE(file, nullptr);
  matvar_t* variable = Mat_VarRead(file, "mDump");
  ASSERT_NE(variable, nullptr);
  EXPECT_STREQ(variable->name, "mDump");
  EXPECT_EQ(variable->class_type, MAT_C_DOUBLE);
  EXPECT_EQ(variable->isComplex, 0);
  ASSERT_EQ(variable->rank, 2);
  EXPECT_EQ(variable->dims[0], 2u);
  EXPECT_EQ(variable->dims[1], 3u);
  const double* data = static_cast<const double*>(variable->data);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(std::vector<double>(data, data + 6), values);
  Mat_VarFree(variable);
  // One variable only.
  Mat_Rewind(file);
  int count = 0;
  // Reads one variable's header at a time and gives null at the end of the file. Each result
  // belongs to the caller and must be freed.
  while (matvar_t* next = Mat_VarReadNextInfo(file)) {
    ++count;
    Mat_VarFree(next);
  }
  EXPECT_EQ(count, 1);
  Mat_Close(file);
}

TEST_F(SaveToMatTest, ReplacesAnExistingFile) {
  std::string fileName = Path();
  char first[] = "first", second[] = "second";
  double a[] = {1}, b[] = {2, 3};
  SaveToMat(a, 1, 1, fileName.data(), first);
  // Uses a different variable name on the same path. Had the file been appended to, "first" would
  // still be found next to "second".
  SaveToMat(b, 2, 1, fileName.data(), second);
  mat_t* file = Mat_Open(fileName.c_str(), MAT_ACC_RDONLY);
  ASSERT_NE(file, nullptr);
  matvar_t* gone = Mat_VarReadInfo(file, "first");
  EXPECT_EQ(gone, nullptr);
  // Reached with a non-null pointer only if the expectation above failed, as that one does not end
  // the test.
  if (gone != nullptr) Mat_VarFree(gone);
  matvar_t* kept = Mat_VarRead(file, "second");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(kept->dims[0], 2u);
  EXPECT_EQ(kept->dims[1], 1u);
  Mat_VarFree(kept);
  Mat_Close(file);
}

TEST_F(SaveToMatTest, UnwritablePathIsReportedAndNothingIsWritten) {
  // The parent folder does not exist, so the file cannot be created, and SaveToMat must not create
  // the folder either.
  const std::filesystem::path missingFolder = Path() + ".missing";
  std::string fileName = (missingFolder / "out.mat").string();
  char varName[] = "m";
  double mArray[] = {1, 2};
  ConsoleCapture console;
  SaveToMat(mArray, 1, 2, fileName.data(), varName);
  EXPECT_NE(console.Text().find("open"), std::string::npos) << console.Text();
  EXPECT_NE(console.Text().find(fileName), std::string::npos) << console.Text();
  EXPECT_FALSE(std::filesystem::exists(fileName));
  EXPECT_FALSE(std::filesystem::exists(missingFolder));
}

// A write that fails part way, as on a full disk (here a limit on the size of
// files this process may write, which fails the writes beyond it as a full
// disk fails them): the failure is reported on the console, the file that
// was there keeps its content, and no temporary file is left behind. Before,
// the file was replaced by a short one and nothing was said.
TEST_F(SaveToMatTest, AFailedWriteIsReportedAndKeepsTheExistingFile) {
  std::string fileName = Path();
  char first[] = "first", second[] = "second";
  double a[] = {1};
  // 4096 doubles take 32768 bytes, far beyond the 1024 allowed below.
  std::vector<double> big(4096, 2.0);
  // Written while the old limit still holds, so that there is a complete file to preserve.
  SaveToMat(a, 1, 1, fileName.data(), first);
  const std::uintmax_t sizeBefore = std::filesystem::file_size(fileName);
  rlimit saved{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
  // By default SIGXFSZ ends the process. When it is ignored, the write past the limit returns an
  // error that SaveToMat can report.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = saved;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
  // without privileges.
  small.rlim_cur = 1024;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  ConsoleCapture console;
  SaveToMat(big.data(), 64, 64, fileName.data(), second);
  // Limit and handler are restored before the checks, so nothing that runs later in this process
  // inherits them.
  setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_NE(console.Text().find("SaveToMat: cannot write variable second to " + fileName),
            std::string::npos)
      << console.Text();
  EXPECT_EQ(std::filesystem::file_size(fileName), sizeBefore);
  EXPECT_FALSE(std::filesystem::exists(fileName + ".saving"));
  mat_t* file = Mat_Open(fileName.c_str(), MAT_ACC_RDONLY);
  ASSERT_NE(file, nullptr);
  matvar_t* kept = Mat_VarRead(file, "first");
  ASSERT_NE(kept, nullptr);
  EXPECT_EQ(static_cast<const double*>(kept->data)[0], 1.0);
  Mat_VarFree(kept);
  Mat_Close(file);
}

}  // namespace
