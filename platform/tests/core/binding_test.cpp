/*
 * Checks how C++ enumerations, records, object references and instance variables pass into the Any
 * values that calls by name use, and back. ArgTraits does the conversion: To wraps a value, From
 * unwraps it, and Score tells how well a value fits a parameter. The tests use the traits directly
 * and also go through Call, GetProperty and SetProperty on the classes defined here.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "core/structure.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::ArgTraits;
using rt::Integer;
using rt::Long;
using rt::String;

// The gap before kOval makes its code, 5, differ from its position, 2, so a mix-up of the two
// would show.
enum class e_shape { kSquare, kRound, kOval = 5 };

struct s_part {
  RT_DECLARE_STRUCTURE(s_part)
  RT_VARIABLE(String, Name);
  // The default of 1 tells a fresh record from one that was merely zeroed.
  RT_VARIABLE(Long, Count) = Long(1);
  RT_VARIABLE(e_shape, Shape) = e_shape::kRound;
};

RT_DEFINE_STRUCTURE(s_part, "s_part")

// Instance variables registered where they are declared, in a C++ class
// and its C++ descendant.
class n_parts : public rt::NonVisualObject {
  RT_DECLARE_CLASS(n_parts)

 public:
  RT_VARIABLE(String, is_title) = "零件";
  RT_VARIABLE(e_shape, ie_shape) = e_shape::kSquare;
  // Fills the record it is given (by reference).
  Integer of_fill(s_part& astr_part, e_shape ae_shape) {
    astr_part.Name = is_title;
    // Adds to the count that came in, so the result proves the record was read as well as written:
    // a fresh one goes from 1 to 2.
    astr_part.Count = astr_part.Count + Long(1);
    astr_part.Shape = ae_shape;
    return Integer(1);
  }
  Long of_count(const s_part& astr_part) { return astr_part.Count; }
  // The arrow is where a reference to a destroyed object raises its error; passing the reference
  // in does not.
  String of_title_of(rt::Ref<n_parts> an_other) { return an_other->is_title; }

 private:
  // Private to C++ code, yet GetProperty still reaches it by name.
  RT_VARIABLE(Long, il_hidden) = Long(7);
};

RT_DEFINE_CLASS(n_parts, "nonvisualobject") {
  c.Function("of_fill", &n_parts::of_fill)
      .Function("of_count", &n_parts::of_count)
      .Function("of_title_of", &n_parts::of_title_of);
}

class n_more_parts : public n_parts {
  RT_DECLARE_CLASS(n_more_parts)

 public:
  RT_VARIABLE(rt::Boolean, ib_more) = true;
};

RT_DEFINE_CLASS(n_more_parts, "n_parts") {}

class BindingTest : public rt::testing::RuntimeTest {};

TEST_F(BindingTest, EnumerationsTravelAsTheirCodes) {
  struct Case {
    e_shape value;
    int32_t code;
  };
  for (const Case& c : std::vector<Case>{{e_shape::kSquare, 0}, {e_shape::kRound, 1}, {e_shape::kOval, 5}}) {
    Any a = ArgTraits<e_shape>::To(c.value);
    EXPECT_EQ(a.type(), rt::Type::kLong);
    EXPECT_EQ(a.as<Long>().value(), c.code);
    // To produces a Long, but From takes an Integer as well.
    EXPECT_EQ(ArgTraits<e_shape>::From(Any(Integer(static_cast<int16_t>(c.code)))), c.value);
  }
  // An unset value becomes the enumerator with code 0.
  EXPECT_EQ(ArgTraits<e_shape>::From(Any()), e_shape::kSquare);
  // Text is not converted to an enumeration, even when it holds a number.
  EXPECT_EQ(ArgTraits<e_shape>::Score(Any(String("1"))), rt::kNoFit);
}

TEST_F(BindingTest, RecordsTravelAsBoxedCopiesWithTheirFieldsByName) {
  // Designated initializers work only while s_part stays an aggregate, so it cannot be given
  // constructors.
  s_part part{.Name = "轮胎", .Count = Long(4), .Shape = e_shape::kOval};
  Any boxed = ArgTraits<s_part>::To(part);
  ASSERT_EQ(boxed.type(), rt::Type::kObject);
  rt::PowerObject& object = *boxed.object();
  EXPECT_EQ(object.ClassName().str(), "s_part");
  // Field names are found without regard to case.
  EXPECT_EQ(object.GetProperty("NAME").as<String>().str(), "轮胎");
  EXPECT_EQ(object.GetProperty("count").as<Long>().value(), 4);
  EXPECT_EQ(object.GetProperty("shape").as<Long>().value(), 5);
  object.SetProperty("count", Long(9));
  part.Count = Long(0);  // the box holds its own copy
  EXPECT_EQ(ArgTraits<s_part>::From(boxed).Count.value(), 9);
  EXPECT_EQ(ArgTraits<s_part>::From(Any()).Count.value(), 1);  // unset: a fresh record
  EXPECT_EQ(ArgTraits<s_part>::Score(Any(Long(1))), rt::kNoFit);
  // An object of another class is an error, unlike the unset value above, which gives a default
  // record.
  EXPECT_THROW(ArgTraits<s_part>::From(Any(runtime().Create("nonvisualobject"))), rt::RuntimeError);

  // Made by name, passed by name, written back through a by-reference parameter.
  rt::Ref<rt::PowerObject> parts = runtime().Create("n_parts");
  // The record goes in as an object made by name and the shape as a plain number; 5 arrives as
  // kOval.
  std::vector<Any> args = {Any(runtime().Create("s_part")), Long(5)};
  EXPECT_EQ(parts->Call("of_fill", args).as<Integer>().value(), 1);
  const s_part filled = ArgTraits<s_part>::From(args[0]);
  EXPECT_EQ(filled.Name.str(), "零件");
  EXPECT_EQ(filled.Count.value(), 2);
  EXPECT_EQ(filled.Shape, e_shape::kOval);
  EXPECT_EQ(parts->Call("of_count", {args[0]}).as<Long>().value(), 2);
}

TEST_F(BindingTest, AReferenceToADestroyedObjectIsPassedAndFailsWhereItIsUsed) {
  rt::Ref<rt::PowerObject> parts = runtime().Create("n_parts");
  rt::Ref<rt::PowerObject> gone = runtime().Create("n_parts");
  EXPECT_EQ(parts->Call("of_title_of", {Any(gone)}).as<String>().str(), "零件");
  ASSERT_EQ(runtime().Destroy(gone), 1);
  // The dead reference still fits the parameter, so the function is found and called, and the
  // error comes from its body rather than from a failed match.
  EXPECT_EQ(ArgTraits<rt::Ref<n_parts>>::Score(Any(gone)), rt::kFitConvert);
  // A plain try is used because the error's code is checked as well as its type.
  try {
    parts->Call("of_title_of", {Any(gone)});
    ADD_FAILURE() << "no runtime error";
  } catch (const rt::RuntimeError& e) {
    EXPECT_EQ(e.code(), rt::ErrorCode::kNullObjectReference) << e.what();
  }
  // Another class still fits nothing.
  EXPECT_EQ(ArgTraits<rt::Ref<n_parts>>::Score(Any(runtime().Create("nonvisualobject"))), rt::kNoFit);
}

TEST_F(BindingTest, InstanceVariablesAreReachableByTheNameTheyAreDeclaredWith) {
  // The object is of the descendant class, so is_title and il_hidden must be found through its
  // ancestor.
  rt::Ref<rt::PowerObject> parts = runtime().Create("n_more_parts");
  EXPECT_EQ(parts->GetProperty("is_title").as<String>().str(), "零件");
  EXPECT_EQ(parts->GetProperty("il_hidden").as<Long>().value(), 7);
  EXPECT_TRUE(parts->GetProperty("ib_more").as<rt::Boolean>().value());
  // The number is converted to the variable's enumeration: 1 is stored as kRound.
  parts->SetProperty("ie_shape", Long(1));
  EXPECT_EQ(rt::Deref<n_parts>(parts).ie_shape, e_shape::kRound);
  // An unknown name throws instead of answering an unset value.
  EXPECT_THROW(parts->GetProperty("no_such_variable"), rt::RuntimeError);
}

}  // namespace
