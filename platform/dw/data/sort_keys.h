// The keys of one sort and the order they give. Each key is read once for
// every row being sorted (a plain column straight from its typed storage,
// an expression evaluated per row, or its text result read in place), and
// rows are then ordered by fixed-size normalized prefixes of their keys,
// falling back to full comparisons only where the prefixes tie without
// deciding. Whole numbers and decimals of an expression become one scaled
// whole number each when all of them fit 64 bits at the largest scale
// among them. Null sorts first ascending (last descending); texts compare
// by their code-page 936 bytes; equal keys keep the rows' previous order.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "core/value.h"
#include "dw/expr/expression.h"
#include "dw/data/row_storage.h"

namespace rt::dw {

class SortKeys {
 public:
  // Column values of the given slots, in that order.
  void AddColumn(const ColumnData& column, const std::vector<uint32_t>& slots, bool descending);
  // The expression's value for rows 1..rows of the context.
  void AddExpression(const Expression& expr, const ExpressionContext& context, size_t rows, bool descending);
  bool empty() const { return keys_.empty(); }
  // Positions 0..n-1 in sorted order.
  std::vector<uint32_t> Order() const;

 private:
  class Key;
  std::deque<Key> keys_;  // a deque never moves a key, whose views point into itself
};

class SortKeys::Key {
 public:
  enum class Form { kOrdinal, kReal, kText, kValue };

  Key(const ColumnData& column, const std::vector<uint32_t>& slots, bool descending);
  // Values per position; where `viewed[i]`, the value is the non-null text
  // `views[i]` instead (values[i] is unset there).
  Key(std::vector<Any> values, const std::vector<std::string_view>& views, const std::vector<uint8_t>& viewed,
      bool descending);
  Key(const Key&) = delete;
  Key& operator=(const Key&) = delete;

  bool descending() const { return descending_; }
  size_t rows() const { return null_.size(); }
  // Ascending order of two positions, null first.
  int Compare(uint32_t a, uint32_t b) const;
  // How many 64-bit words the key's prefix takes, and whether those words
  // decide its order completely (equal words: equal keys).
  int words() const;
  bool exact() const { return exact_; }
  // Writes the first `count` of its words for position i (descending applied).
  void Words(uint32_t i, uint64_t* out, int count) const;

 private:
  // `shared`: texts may be views of the same strings (a lookup's display
  // values), each converted once.
  void TextsDone(bool shared);
  // The decimal and whole values as whole numbers at one scale; false when
  // one does not fit.
  bool ScaleDecimals();
  // Texts that repeat become their rank among the distinct texts.
  void RankTexts();

  Form form_;
  bool descending_;
  bool exact_ = true;
  std::vector<uint8_t> null_;
  std::vector<int64_t> ordinal_;
  std::vector<double> real_;
  std::vector<std::string_view> text_;   // as stored
  std::string_view Cp936(size_t i) const { return cp936_.empty() ? text_[i] : cp936_[i]; }

  std::vector<std::string_view> cp936_;  // the code-page 936 form (the stored text when ASCII); empty when all are
  std::string converted_;
  std::vector<Any> values_;
};

}  // namespace rt::dw
