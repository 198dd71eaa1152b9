// Capturing what mexPrintf writes, for tests and C++ callers.
#ifndef HOST_HOST_CONSOLE_H
#define HOST_HOST_CONSOLE_H

#include <string>
#include <utility>
#include <vector>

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

  // Warnings raised while the capture lives, as (identifier, message).
  const std::vector<std::pair<std::string, std::string>>& Warnings() const { return warnings_; }
  void AppendWarning(std::string id, std::string message) {
    warnings_.emplace_back(std::move(id), std::move(message));
  }

 private:
  std::string text_;
  std::vector<std::pair<std::string, std::string>> warnings_;
  ConsoleCapture* outer_;
};

#endif
