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
#include <cstddef>
#include <cstdio>
#include <exception>
#include <string>

class Refusal : public std::exception {
 public:
  // reason: the last part of the identifier; detail: a line printed before
  // the error (may be empty); message: the error's text; position: the
  // 1-based position of the input refused (0: none in particular); rule: the
  // rule broken in plain words, said of that input ("must not be negative"),
  // for hosts that name their arguments (the Python module).
  Refusal(std::string reason, std::string message, std::string detail = {},
          std::size_t position = 0, std::string rule = {})
      : reason_(std::move(reason)),
        message_(std::move(message)),
        detail_(std::move(detail)),
        rule_(std::move(rule)),
        position_(position) {}

  const std::string& Reason() const { return reason_; }
  const std::string& Message() const { return message_; }
  const std::string& Detail() const { return detail_; }
  const std::string& Rule() const { return rule_; }
  std::size_t Position() const { return position_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string reason_, message_, detail_, rule_;
  std::size_t position_;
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



#endif
