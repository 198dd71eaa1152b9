// Our host layer: console capture, the error channel, array queries and the
// MAT-file handle.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

#include "HostConsole.h"
#include "mat.h"
#include "mex.h"
#include "support/HostCall.h"

namespace {

TEST(MexPrintf, IsCapturedWithTheFormatsThePlugInsUse) {
  ConsoleCapture console;
  // 4294967295 converted to int is -1, which is how the largest unsigned count prints with %i.
  const int length = mexPrintf("%i|%i|%g|%s\n", static_cast<int>(4294967295u), 42, 0.5, "text");
  EXPECT_EQ(console.Text(), "-1|42|0.5|text\n");
  // The return value counts the characters written, newline included: 2 + 1 + 2 + 1 + 3 + 1 + 4 +
  // 1 = 15.
  EXPECT_EQ(length, 15);
  // Empty output adds nothing, and the next call appends to the captured text without replacing
  // it.
  mexPrintf("%s", "");
  mexPrintf("more");
  EXPECT_EQ(console.Text(), "-1|42|0.5|text\nmore");
}

TEST(MexPrintf, LongTextIsKeptWhole) {
  // Long enough to overrun a small fixed formatting buffer. The final dot shows that the end of
  // the text survives as well.
  const std::string line(5000, 'x');
  ConsoleCapture console;
  mexPrintf("%s.", line.c_str());
  EXPECT_EQ(console.Text(), line + ".");
}

TEST(MexPrintf, TheInnermostCaptureReceives) {
  ConsoleCapture outer;
  mexPrintf("a");
  {
    // While this capture lives it takes the output alone. The end of the block hands printing back
    // to the outer one, which therefore holds "ac" and never sees the "b".
    ConsoleCapture inner;
    mexPrintf("b");
    EXPECT_EQ(inner.Text(), "b");
  }
  mexPrintf("c");
  EXPECT_EQ(outer.Text(), "ac");
}

TEST(MexErrMsgTxt, ThrowsHostErrorWithTheExactMessage) {
  const char* messages[] = {"Error!!", "Error Tarvex exited early see message above!!\n", ""};
  for (const char* message : messages) {
    SCOPED_TRACE(message);
    try {
      mexErrMsgTxt(message);
      // Reached only if the call returns. Code after an error report relies on control not coming
      // back.
      ADD_FAILURE() << "mexErrMsgTxt returned";
    } catch (const HostError& error) {
      EXPECT_STREQ(error.what(), message);
      const std::runtime_error& base = error;  // callers may catch the standard type
      EXPECT_STREQ(base.what(), message);
    }
  }
}

TEST(ArrayQueries, ClassAndKindOfEveryArrayTheGatewaysSee) {
  struct Case {
    const char* name;
    // A factory instead of a ready array, so each array is created inside the loop, under its own
    // trace.
    std::function<mxArray*()> make;
    bool isDouble, isChar, isComplex, isSparse, isEmpty;
    const char* className;
  };
  // A sparse matrix still has class double, and only mxIsSparse tells it apart. One zero dimension
  // is enough to be empty, as 0x4 shows. Logical and single arrays are numeric storage but must
  // not pass as double.
  const Case cases[] = {
      {"real double", [] { return mxCreateDoubleMatrix(2, 3, mxREAL); }, true, false, false, false, false, "double"},
      {"complex double", [] { return mxCreateDoubleMatrix(1, 1, mxCOMPLEX); }, true, false, true, false, false, "double"},
      {"sparse double", [] { return mxCreateSparse(3, 3, 2, mxREAL); }, true, false, false, true, false, "double"},
      {"character row", [] { return mxCreateString("abc"); }, false, true, false, false, false, "char"},
      {"empty string", [] { return mxCreateString(""); }, false, true, false, false, true, "char"},
      {"logical", [] { return mxCreateNumericMatrix(1, 2, mxLOGICAL_CLASS, mxREAL); }, false, false, false, false, false, "logical"},
      {"single", [] { return mxCreateNumericMatrix(2, 1, mxSINGLE_CLASS, mxREAL); }, false, false, false, false, false, "single"},
      {"empty double", [] { return mxCreateDoubleMatrix(0, 4, mxREAL); }, true, false, false, false, true, "double"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Array array(c.make());
    EXPECT_EQ(mxIsDouble(array.get()), c.isDouble);
    EXPECT_EQ(mxIsChar(array.get()), c.isChar);
    EXPECT_EQ(mxIsComplex(array.get()), c.isComplex);
    EXPECT_EQ(mxIsSparse(array.get()), c.isSparse);
    EXPECT_EQ(mxIsEmpty(array.get()), c.isEmpty);
    EXPECT_TRUE(mxIsClass(array.get(), c.className));
    // "sparse" is a storage kind, not a class name, as in the real hosts.
    EXPECT_FALSE(mxIsClass(array.get(), "sparse"));
  }
}

TEST(ArrayQueries, DoubleMatrixIsZeroFilledColumnMajorStorage) {
  Array array(mxCreateDoubleMatrix(2, 3, mxREAL));
  EXPECT_EQ(mxGetM(array.get()), 2u);
  EXPECT_EQ(mxGetN(array.get()), 3u);
  double* data = mxGetPr(array.get());
  ASSERT_NE(data, nullptr);
  for (int i = 0; i < 6; ++i) EXPECT_EQ(data[i], 0.0) << i;
  // Offset 5 is 1 + 2 * 2, row plus column times the two rows. Reading it back through a second
  // mxGetPr call shows that the pointer leads to the array's own storage, not to a copy.
  data[5] = 7.0;  // element (1, 2)
  EXPECT_EQ(mxGetPr(array.get())[1 + 2 * 2], 7.0);
}

TEST(ArrayQueries, StringHoldsItsCharacters) {
  Array array(mxCreateString("Ab"));
  EXPECT_EQ(mxGetM(array.get()), 1u);
  EXPECT_EQ(mxGetN(array.get()), 2u);
  // mxGetPr points to doubles, so this host exposes each character as one double holding its code,
  // and 'A' is compared as 65.
  EXPECT_EQ(mxGetPr(array.get())[0], 'A');
  EXPECT_EQ(mxGetPr(array.get())[1], 'b');
}

class MatOpenTest : public testing::Test {
 protected:
  void SetUp() override {
    // The test name and the process id keep files of tests running at the same time apart.
    path_ = std::filesystem::path(testing::TempDir()) /
            ("host_" + std::string(testing::UnitTest::GetInstance()->current_test_info()->name()) +
             "_" + std::to_string(getpid()) + ".mat");
    std::filesystem::remove(path_);
  }
  void TearDown() override { std::filesystem::remove(path_); }
  std::filesystem::path path_;
};

TEST_F(MatOpenTest, OnlyWriteModeIsOffered) {
  // The mode must match "w" exactly: a capital letter or a suffix is refused as well as reading
  // and updating. A refused mode must also leave no file behind, which is checked after every
  // attempt.
  const char* modes[] = {"r", "u", "W", "w4", "w7.3", "", "wb"};
  for (const char* mode : modes) {
    SCOPED_TRACE(mode);
    EXPECT_EQ(matOpen(path_.c_str(), mode), nullptr);
    EXPECT_FALSE(std::filesystem::exists(path_));
  }
  EXPECT_EQ(matOpen(path_.c_str(), nullptr), nullptr);
  EXPECT_EQ(matOpen(nullptr, "w"), nullptr);
}

TEST_F(MatOpenTest, PutVariableRefusesWhatIsNotARealFullDoubleMatrix) {
  // One handle serves all the calls below, so the later successful writes also show that a refused
  // variable leaves the handle usable.
  MATFile* file = matOpen(path_.c_str(), "w");
  ASSERT_NE(file, nullptr);
  Array complex(mxCreateDoubleMatrix(1, 1, mxCOMPLEX));
  Array sparse(mxCreateSparse(2, 2, 1, mxREAL));
  Array text(mxCreateString("abc"));
  Array real(mxCreateDoubleMatrix(1, 2, mxREAL));
  // Empty is not a reason to refuse: a 0x0 real matrix is written and gives 0 below.
  Array empty(mxCreateDoubleMatrix(0, 0, mxREAL));
  EXPECT_EQ(matPutVariable(file, "c", complex.get()), 1);
  EXPECT_EQ(matPutVariable(file, "s", sparse.get()), 1);
  EXPECT_EQ(matPutVariable(file, "t", text.get()), 1);
  // A null array, a null name and a null file each give the error result 1 instead of being
  // dereferenced.
  EXPECT_EQ(matPutVariable(file, "n", nullptr), 1);
  EXPECT_EQ(matPutVariable(file, nullptr, real.get()), 1);
  EXPECT_EQ(matPutVariable(nullptr, "r", real.get()), 1);
  EXPECT_EQ(matPutVariable(file, "r", real.get()), 0);
  EXPECT_EQ(matPutVariable(file, "e", empty.get()), 0);
  // The handle is closed before the file is looked for, and before TearDown removes it.
  EXPECT_EQ(matClose(file), 0);
  EXPECT_TRUE(std::filesystem::exists(path_));
}

TEST(MatClose, NullHandleIsIgnored) { EXPECT_EQ(matClose(nullptr), 0); }

}  // namespace
