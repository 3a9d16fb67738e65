// Expression, ParseSort and the evaluation boundary: nothing thrown inside
// (a decimal overflow, a context that throws) gets out of Parse, Evaluate
// or Test; it becomes an error result.
#include "dw/expr/expression.h"

#include <exception>

#include "dw/expr/expr_parser.h"

namespace rt::dw {

namespace {

// Owns the bound tree and runs it against whatever context is passed in. Column indexes were fixed
// at parse time, so that context must number its columns like the one used for parsing.
class CompiledExpression final : public Expression {
 public:
  explicit CompiledExpression(expr::ParsedExpression parsed) : parsed_(std::move(parsed)) {}

  Any Evaluate(const ExpressionContext& context, int64_t row, std::string* error) const override {
    const expr::Env env(context, error);
    try {
      Any v = parsed_.root->Eval(env, row);
      // A failure may be recorded in env without a throw, so a value that came back is returned
      // only if env has not failed. Otherwise the caller gets a null of the root's type, as it
      // does after an exception.
      if (!env.failed()) return v;
    } catch (const std::exception& e) {
      env.Fail(e.what());
    } catch (...) {
      env.Fail("evaluation failed");
    }
    return Any::NullOf(parsed_.root->type());
  }

  bool Test(const ExpressionContext& context, int64_t row) const override {
    return parsed_.root->Passes(context, row);
  }

  void Select(const ExpressionContext& context, std::vector<uint32_t>* rows) const override {
    parsed_.root->Select(context, rows);
  }

  bool View(const ExpressionContext& context, int64_t row, std::string_view* out) const override {
    // No error text is collected: a failure just gives false, and the caller turns to Evaluate,
    // which reports it.
    const expr::Env env(context, nullptr);
    try {
      return parsed_.root->View(env, row, out) && !env.failed();
    } catch (...) {
      return false;
    }
  }

  const std::vector<int>& columns() const override { return parsed_.columns; }
  bool has_aggregate() const override { return parsed_.has_aggregate; }

 private:
  expr::ParsedExpression parsed_;
};

void SetError(std::string* error, const std::string& text) {
  if (error) *error = text;
}

// A direction letter after a sort key; "asc"/"desc" are taken too.
int Direction(expr::Parser& parser) {
  // AcceptWord matches a whole identifier, so "a" does not take the start of "asc". The words win
  // over column names here: in "x d" the d means descending, not a second key. No direction gives
  // -1, which ParseSort treats as ascending.
  for (const char* word : {"a", "asc", "ascending"})
    if (parser.AcceptWord(word)) return 0;
  for (const char* word : {"d", "desc", "descending"})
    if (parser.AcceptWord(word)) return 1;
  return -1;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

}  // namespace

std::unique_ptr<Expression> Expression::Parse(std::string_view text, const ExpressionContext& context,
                                              std::string* error) {
  try {
    expr::Parser parser(text, context);
    expr::ParsedExpression parsed;
    // ParseNext stops at the first token that cannot continue the expression, so "1 2" parses as 1
    // with 2 left over. FailUnexpected then records the error for that token.
    if (!parser.ParseNext(&parsed) || (!parser.AtEnd() && !parser.FailUnexpected())) {
      SetError(error, parser.error());
      return nullptr;
    }
    return std::make_unique<CompiledExpression>(std::move(parsed));
  } catch (const std::exception& e) {
    SetError(error, e.what());
  } catch (...) {
    SetError(error, "cannot parse the expression");
  }
  return nullptr;
}

// Keys are "expression [A|D]", separated by commas or just blanks.
bool ParseSort(std::string_view text, const ExpressionContext& context, std::vector<SortKey>* keys,
               std::string* error) {
  // Cleared up front and filled only on full success, so a failed call leaves no keys rather than
  // some of them.
  keys->clear();
  if (IsBlank(text)) return true;
  try {
    expr::Parser parser(text, context);
    std::vector<SortKey> parsed;
    // Each round takes a key, an optional direction and an optional comma. "qty D price" gives qty
    // descending, then price ascending.
    while (true) {
      expr::ParsedExpression key;
      if (!parser.ParseNext(&key)) break;
      const int direction = Direction(parser);
      parsed.push_back({std::make_unique<CompiledExpression>(std::move(key)), direction == 1});
      const bool comma = parser.AcceptComma();
      if (parser.AtEnd()) {
        // A comma at the end promises another key. The parser itself has no error at this point,
        // hence the separate message below.
        if (comma) break;
        *keys = std::move(parsed);
        return true;
      }
    }
    SetError(error, parser.error().empty() ? "expected a sort key after the last comma" : parser.error());
  } catch (const std::exception& e) {
    SetError(error, e.what());
  } catch (...) {
    SetError(error, "cannot parse the sort");
  }
  return false;
}

}  // namespace rt::dw
