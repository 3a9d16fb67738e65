/*
 * Checks the value types that scripts compute with. Null passes through arithmetic and makes
 * comparisons false, yet And and Or still give a definite answer when the other operand decides
 * it. Any adds an unset state, which also counts as null, and arrays grow on write but throw when
 * read past their end.
 */
#include "core/value.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using rt::Any;
using rt::Boolean;
using rt::Long;
using rt::String;

TEST(Values, NullPropagatesThroughArithmeticAndConcatenation) {
  const Long null_long = Long::Null();
  EXPECT_TRUE((null_long + Long(1)).IsNull());
  EXPECT_TRUE((Long(1) * null_long).IsNull());
  EXPECT_TRUE((-null_long).IsNull());
  EXPECT_TRUE((String("a") + String::Null()).IsNull());
  EXPECT_TRUE((rt::Decimal(1) + rt::Decimal::Null()).IsNull());
  EXPECT_EQ((Long(40) + rt::Integer(2)).value(), 42);  // widening is implicit
  EXPECT_THROW(Long(1) / Long(0), rt::RuntimeError);
  EXPECT_TRUE((null_long / Long(0)).IsNull());  // null wins over the zero
}

TEST(Values, NoComparisonWithNullIsTrue) {
  const Long n = Long::Null();
  EXPECT_FALSE(n == n);
  EXPECT_FALSE(n != Long(1));
  EXPECT_FALSE(n < Long(1));
  EXPECT_FALSE(n >= Long(1));
  EXPECT_FALSE(String::Null() == String::Null());
  EXPECT_FALSE(String::Null() != String("x"));
  EXPECT_FALSE(rt::Date::Null() < rt::Date(2026, 1, 1));
  EXPECT_FALSE(static_cast<bool>(Boolean::Null()));
}

TEST(Values, ThreeValuedLogic) {
  const Boolean t = true, f = false, n = Boolean::Null();
  struct Case {
    Boolean a, b;
    Boolean and_, or_;
  };
  // False decides And and true decides Or even beside a null, so f with n gives f for And but null
  // for Or.
  const std::vector<Case> cases = {
      {t, t, t, t}, {t, f, f, t}, {f, n, f, n}, {t, n, n, t}, {n, n, n, n},
  };
  // Treats two nulls as the same, which an ordinary comparison would not confirm.
  auto same = [](Boolean x, Boolean y) { return x.IsNull() ? y.IsNull() : (!y.IsNull() && x.value() == y.value()); };
  for (const Case& c : cases) {
    EXPECT_TRUE(same(rt::And(c.a, c.b), c.and_));
    EXPECT_TRUE(same(rt::And(c.b, c.a), c.and_));
    EXPECT_TRUE(same(rt::Or(c.a, c.b), c.or_));
  }
  EXPECT_TRUE(rt::Not(n).IsNull());
}

TEST(Values, AnyCarriesItsTypeAndCanBeUnset) {
  Any unset;
  EXPECT_TRUE(unset.IsUnset());
  EXPECT_TRUE(unset.IsNull());
  EXPECT_STREQ(unset.TypeName(), "any");
  // Unlike an unset Any, this null keeps the type it was made with.
  Any typed_null = Any::NullOf(rt::Type::kString);
  EXPECT_EQ(typed_null.type(), rt::Type::kString);
  EXPECT_TRUE(typed_null.IsNull());
  EXPECT_EQ(Any(int16_t{3}).type(), rt::Type::kInteger);
  EXPECT_EQ(Any(3).type(), rt::Type::kLong);
  EXPECT_EQ(Any("x").as<String>().str(), "x");
  EXPECT_THROW(Any(3).as<String>(), rt::RuntimeError);
  EXPECT_TRUE(Any(rt::Ref<rt::PowerObject>()).IsNull());
  EXPECT_EQ(Any::DefaultOf(rt::Type::kDate).as<rt::Date>(), rt::Date(1900, 1, 1));
}

TEST(Values, ArraysGrowOnWriteAndCheckReads) {
  rt::Array<String> a;
  // Writing element 3 of an empty array also creates elements 1 and 2 with default values.
  a[3] = "third";
  EXPECT_EQ(a.UpperBound().value(), 3);
  EXPECT_EQ(a.Get(1).str(), "");  // fresh elements
  EXPECT_EQ(a.Get(3).str(), "third");
  EXPECT_THROW(a.Get(4), rt::RuntimeError);
  EXPECT_THROW(a[0], rt::RuntimeError);
  const rt::Array<String>& ca = a;
  // Through a const reference the index operator cannot grow the array, so it throws as Get does.
  EXPECT_THROW(ca[5], rt::RuntimeError);
}

}  // namespace
