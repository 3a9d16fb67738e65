/*
 * Turns an error code into fixed English text and builds the exception message from it, so what()
 * is readable while code() still gives the bare code.
 */
#include "core/error.h"

namespace rt {

// An empty detail leaves out the separator: kBadArgument with "width" reads "Bad argument: width",
// without it just "Bad argument". TextFor must stay static, as it runs before the base class is
// constructed.
RuntimeError::RuntimeError(ErrorCode code, const std::string& detail)
    : std::runtime_error(detail.empty() ? TextFor(code) : TextFor(code) + ": " + detail), code_(code) {}

std::string RuntimeError::TextFor(ErrorCode code) {
  switch (code) {
    case ErrorCode::kNullObjectReference: return "Null object reference";
    case ErrorCode::kArrayBounds: return "Array boundary exceeded";
    case ErrorCode::kDivideByZero: return "Divide by zero";
    case ErrorCode::kBadPropertyAccess: return "Bad property access";
    case ErrorCode::kFunctionNotFound: return "Error calling function";
    case ErrorCode::kBadArgument: return "Bad argument";
    case ErrorCode::kTypeMismatch: return "Type mismatch";
    case ErrorCode::kClassNotFound: return "Class not found";
    case ErrorCode::kLibraryLoad: return "Error opening library";
    case ErrorCode::kApplication: return "Application error";
    case ErrorCode::kNestingTooDeep: return "Too many nested calls";
    case ErrorCode::kSystemError: return "System error";
  }
  // Reached only by a value with no case above, such as 0 cast to ErrorCode.
  return "Runtime error";
}

}  // namespace rt
