// Capturing what mexPrintf writes, for tests and C++ callers.
#ifndef HOST_HOST_CONSOLE_H
#define HOST_HOST_CONSOLE_H

#include <string>

// While an object of this class lives, mexPrintf appends to it instead of
// writing to standard output. Captures nest: the innermost one receives.
class ConsoleCapture {
 public:
  ConsoleCapture();
  ~ConsoleCapture();
  ConsoleCapture(const ConsoleCapture&) = delete;
  ConsoleCapture& operator=(const ConsoleCapture&) = delete;

  const std::string& Text() const { return text_; }
  void Append(const std::string& more) { text_ += more; }

 private:
  std::string text_;
  ConsoleCapture* outer_;
};

#endif
