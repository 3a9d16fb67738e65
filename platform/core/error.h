// Runtime errors. They are C++ exceptions that end the running script; the
// runtime catches them where it delivers an event (see Runtime::Deliver) and
// hands them to the application's error hook.
#pragma once

#include <stdexcept>
#include <string>

namespace rt {

enum class ErrorCode {
  kNullObjectReference = 1,
  kArrayBounds = 2,
  kDivideByZero = 3,
  kBadPropertyAccess = 4,
  kFunctionNotFound = 5,
  kBadArgument = 6,
  kTypeMismatch = 7,
  kClassNotFound = 8,
  kLibraryLoad = 9,
  kApplication = 10,     // raised by system code for its own reasons
  kNestingTooDeep = 11,  // scripts called within scripts past kMaxNestedScripts
  kSystemError = 12,     // any other exception that left a script
};

class RuntimeError : public std::runtime_error {
 public:
  explicit RuntimeError(ErrorCode code, const std::string& detail = "");
  ErrorCode code() const { return code_; }
  // The runtime's text for the error, followed by the detail when there is one.
  static std::string TextFor(ErrorCode code);

 private:
  ErrorCode code_;
};

}  // namespace rt
