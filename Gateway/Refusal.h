// How a gateway refuses its arguments, whatever the host.
//
// The checks throw a Refusal; the host's side of a gateway turns it into the
// host error (the Octave/MATLAB guard prints the detail line, then raises the
// message under the identifier "<plug-in>:<reason>"; the Python module raises
// an exception carrying the same texts). So no check knows its host, and
// every host reports a refusal with the same words.
#ifndef GATEWAY_REFUSAL_H
#define GATEWAY_REFUSAL_H

#include <cstdarg>
#include <cstdio>
#include <exception>
#include <string>

class Refusal : public std::exception {
 public:
  // reason: the last part of the identifier; detail: a line printed before
  // the error (may be empty); message: the error's text.
  Refusal(std::string reason, std::string message, std::string detail = {})
      : reason_(std::move(reason)), message_(std::move(message)), detail_(std::move(detail)) {}

  const std::string& Reason() const { return reason_; }
  const std::string& Message() const { return message_; }
  const std::string& Detail() const { return detail_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string reason_, message_, detail_;
};

// printf into a string, for detail lines.
inline std::string FormatLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
inline std::string FormatLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  char line[512];
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  return line;
}

[[noreturn]] inline void Refuse(const char* reason, const char* message,
                                std::string detail = {}) {
  throw Refusal(reason, message, std::move(detail));
}

#endif
