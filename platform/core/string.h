// The runtime's string: UTF-8 text that can be null. Concatenation with null
// gives null; a comparison with null is never true. Ordering compares the
// code-page 936 form, as the original did, so Chinese text sorts as users
// expect; equality is exact.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace rt {

class String {
 public:
  String() = default;
  String(const char* s) : s_(s ? s : ""), null_(s == nullptr) {}  // NOLINT
  String(std::string s) : s_(std::move(s)) {}                      // NOLINT
  String(std::string_view s) : s_(s) {}                             // NOLINT

  static String Null() {
    String n;
    n.null_ = true;
    return n;
  }

  bool IsNull() const { return null_; }
  void SetNull() {
    s_.clear();
    null_ = true;
  }
  // The text; empty when null.
  const std::string& str() const { return s_; }
  const char* c_str() const { return s_.c_str(); }
  bool empty() const { return s_.empty(); }  // also true when null

  friend String operator+(const String& a, const String& b) {
    if (a.null_ || b.null_) return Null();
    return String(a.s_ + b.s_);
  }
  String& operator+=(const String& o) { return *this = *this + o; }

  friend bool operator==(const String& a, const String& b) {
    return !a.null_ && !b.null_ && a.s_ == b.s_;
  }
  friend bool operator!=(const String& a, const String& b) {
    return !a.null_ && !b.null_ && a.s_ != b.s_;
  }
  friend bool operator<(const String& a, const String& b) { return Both(a, b) && Compare(a, b) < 0; }
  friend bool operator>(const String& a, const String& b) { return Both(a, b) && Compare(a, b) > 0; }
  friend bool operator<=(const String& a, const String& b) { return Both(a, b) && Compare(a, b) <= 0; }
  friend bool operator>=(const String& a, const String& b) { return Both(a, b) && Compare(a, b) >= 0; }

  // Total order for sorting: null first, then by code-page 936 bytes.
  static int Compare(const String& a, const String& b);

 private:
  static bool Both(const String& a, const String& b) { return !a.null_ && !b.null_; }

  std::string s_;
  bool null_ = false;
};

}  // namespace rt
