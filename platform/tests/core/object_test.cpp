/*
 * Drives script classes through the object model by name: events triggered, posted and delivered,
 * overloaded functions, properties, globals and external functions. The scripts append to one
 * shared journal, and the tests compare it to prove which bodies ran and in what order, so it is
 * cleared before each test and again inside loops that create several objects. The RT_ macros
 * register classes and functions at namespace scope, and the tests then reach them through
 * runtime() by their registered names. An error shows in one of two ways: it is thrown to a direct
 * caller, or it goes to the error hook when the runtime delivers the event.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/library.h"
#include "core/runtime.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::Long;
using rt::String;

// What the scripts below did, in order.
std::vector<std::string> journal;

// Root of the test hierarchy. The ue_work bodies of this class and its descendants return
// different numbers, 1 to 4, so a result tells whose body had the last word.
class n_base : public rt::NonVisualObject {
  RT_DECLARE_CLASS(n_base)

 public:
  // Virtual, because the member pointer registered for n_base must also reach the C++ override in
  // n_derived. The step number in the entry tells repeated runs apart.
  virtual Long ue_work(Long al_step) {
    journal.push_back("base " + std::to_string(al_step.value()));
    return Long(1);
  }
  // Posts between two journal entries, so a post that ran at once would show up before "posted".
  Long ue_post_twice() {
    journal.push_back("posting");
    PostEvent("ue_work", {Long(10)});
    PostEvent("ue_work", {Long(20)});
    journal.push_back("posted");
    return Long(0);
  }
  // Posts before it fails, so a test can tell that the queued event outlives the script that
  // queued it.
  Long ue_fail() {
    journal.push_back("before");
    PostEvent("ue_work", {Long(7)});
    rt::Ref<n_base> nothing;
    nothing->ue_work(Long(0));  // null object reference
    journal.push_back("after");
    return Long(0);
  }
  // Scripts that call themselves, each a different way.
  Long ue_trigger_self() {
    // Counted before the nested call, so this run still counts when that call throws.
    ++nested_runs;
    TriggerEvent("ue_trigger_self");
    return Long(0);
  }
  Long ue_deliver_self() {
    ++nested_runs;
    rt::runtime().Deliver(*this, "ue_deliver_self");
    return Long(0);
  }
  // Does not count itself. The event takes one nesting level and of_call_self counts the others,
  // which is why the test expects one run less than the limit.
  Long ue_call_self() {
    Call("of_call_self");
    return Long(0);
  }
  Long of_call_self() {
    ++nested_runs;
    Call("of_call_self");
    return Long(0);
  }
  // Throws what is not a runtime error: 1 a standard exception, 2 out of
  // memory, anything else a plain value.
  Long ue_throw(Long al_kind) {
    journal.push_back("before");
    // Queued first, because every path below throws and the declared Long is never returned.
    PostEvent("ue_work", {Long(8)});
    if (al_kind.value() == 1) throw std::out_of_range("index 9 past 3");
    if (al_kind.value() == 2) throw std::bad_alloc();
    // Throws the bare number held by the Long. It carries no message, so the hook can only report
    // an unknown exception.
    throw al_kind.value();
  }
  // Kept per object, so each object made by Create starts again at zero.
  int nested_runs = 0;
  // Overloads by count and by type.
  String of_kind(Long) { return "long"; }
  String of_kind(String) { return "string"; }
  String of_kind(Long, Long) { return "two"; }
  // By-reference arguments are written back.
  Long of_swap(String& as_a, String& as_b) {
    std::swap(as_a, as_b);
    return Long(2);
  }
  String is_name = "base";
};

// An explicit signature, as in Function<String(Long)>, selects one of the overloaded members;
// names with a single member need none. The three of_kind overloads share one registered name,
// which leaves the choice to each call by its arguments.
RT_DEFINE_CLASS(n_base, "nonvisualobject") {
  c.Event("ue_work", &n_base::ue_work)
      .Event("ue_post_twice", &n_base::ue_post_twice)
      .Event("ue_fail", &n_base::ue_fail)
      .Event("ue_trigger_self", &n_base::ue_trigger_self)
      .Event("ue_deliver_self", &n_base::ue_deliver_self)
      .Event("ue_call_self", &n_base::ue_call_self)
      .Event("ue_throw", &n_base::ue_throw)
      .Function("of_call_self", &n_base::of_call_self)
      .Function<String(Long)>("of_kind", &n_base::of_kind)
      .Function<String(String)>("of_kind", &n_base::of_kind)
      .Function<String(Long, Long)>("of_kind", &n_base::of_kind)
      .Function("of_swap", &n_base::of_swap)
      .Property("is_name", &n_base::is_name);
}

// A C++ descendant extends the event: ancestor first, result ignored.
class n_derived : public n_base {
  RT_DECLARE_CLASS(n_derived)

 public:
  Long ue_work(Long al_step) override {
    // The ancestor runs only because of this explicit call; without it "base" would be missing
    // from the journal. Its result 1 is dropped and the caller gets 2.
    n_base::ue_work(al_step);
    journal.push_back("derived " + std::to_string(al_step.value()));
    return Long(2);
  }
};

// Registers no event of its own: the ue_work entry of n_base dispatches virtually to the override,
// so one entry serves both classes.
RT_DEFINE_CLASS(n_derived, "n_base") {}

// Overloads picked by their signature: const and not, by reference, and one
// of a C++ base registered under another name.
class n_overloads : public n_base {
  RT_DECLARE_CLASS(n_overloads)

 public:
  // A const member has a different pointer type from a non-const one, yet String(Long) must select
  // it all the same.
  String of_size(Long) const { return "const long"; }
  String of_size(rt::Double) { return "double"; }
  String of_size(String& as_out, Long) const {
    as_out = "written";
    return "by reference";
  }
};

// The last entry binds the one-string of_kind inherited from n_base under a new name, so of_text
// reaches that overload alone while of_kind keeps working through the ancestor.
RT_DEFINE_CLASS(n_overloads, "n_base") {
  c.Function<String(Long)>("of_size", &n_overloads::of_size)
      .Function<String(rt::Double)>("of_size", &n_overloads::of_size)
      .Function<String(String&, Long)>("of_size", &n_overloads::of_size)
      .Function<String(String)>("of_text", &n_base::of_kind);
}

// Descendants by name, as a library extends another library's class.
RT_DESCENDANT("n_script_extends", "n_derived", [](rt::ScriptClassBuilder& c) {
  // The ancestor's scripts run before this body, and its 3 replaces their result for the caller.
  c.ExtendEvent("ue_work", [](rt::PowerObject&, std::vector<Any>& args) {
    journal.push_back("script " + std::to_string(args[0].as<Long>().value()));
    return Any(Long(3));
  });
})
RT_DESCENDANT("n_script_overrides", "n_base", [](rt::ScriptClassBuilder& c) {
  // Replaces the inherited script altogether, so the journal holds no "base" entry.
  c.OverrideEvent("ue_work", [](rt::PowerObject&, std::vector<Any>&) {
    journal.push_back("override only");
    return Any(Long(4));
  });
  // Receives the argument vector as it comes, so one body answers whatever the number of
  // arguments.
  c.Function("of_kind", [](rt::PowerObject&, std::vector<Any>& args) {
    return Any(String("script with " + std::to_string(args.size())));
  });
})
RT_DESCENDANT("n_empty_extension", "n_derived")

class ObjectModelTest : public rt::testing::RuntimeTest {
 protected:
  // The journal is global, so without this the entries of one test would show up in the next.
  void SetUp() override { journal.clear(); }
};

TEST_F(ObjectModelTest, EachOverloadIsReachableByNameWithItsSignature) {
  struct Case {
    const char* function;
    std::vector<Any> args;
    const char* result;
  };
  const std::vector<Case> cases = {
      {"of_size", {Long(3)}, "const long"},
      {"of_size", {rt::Double(2.5)}, "double"},
      {"of_size", {String(""), Long(1)}, "by reference"},
      {"of_text", {String("x")}, "string"},
      {"of_kind", {Long(1), Long(2)}, "two"},  // the ancestor's, by name
  };
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_overloads");
  // Each case is copied because Call can write back into the argument vector, as the by-reference
  // of_size does, and the table is const.
  for (Case c : cases) {
    EXPECT_EQ(obj->Call(c.function, c.args).as<String>().str(), c.result) << c.function;
  }
  // Calls once more with a vector that stays in reach, so the written-back argument can be read.
  std::vector<Any> args = {String(""), Long(1)};
  obj->Call("of_size", args);
  EXPECT_EQ(args[0].as<String>().str(), "written");
}

TEST_F(ObjectModelTest, EventsRunAncestorFirstThroughEveryKindOfDescendant) {
  struct Case {
    const char* cls;
    std::vector<std::string> expected;
    int32_t result;
  };
  const std::vector<Case> cases = {
      {"n_base", {"base 1"}, 1},
      {"n_derived", {"base 1", "derived 1"}, 2},
      {"n_empty_extension", {"base 1", "derived 1"}, 2},
      {"n_script_extends", {"base 1", "derived 1", "script 1"}, 3},
      {"n_script_overrides", {"override only"}, 4},
  };
  for (const Case& c : cases) {
    journal.clear();
    rt::Ref<rt::PowerObject> obj = runtime().Create(c.cls);
    EXPECT_EQ(obj->ClassName().str(), c.cls);
    EXPECT_TRUE(obj->IsA("n_base")) << c.cls;
    // The event is registered in lower case, so this also shows that names match without regard to
    // case.
    rt::EventResult r = obj->TriggerEvent("UE_WORK", {Long(1)});
    EXPECT_TRUE(r.ran);
    // The value comes from the last body in the chain. For n_script_extends the bodies return 1, 2
    // and 3, and the caller sees 3.
    EXPECT_EQ(r.value.as<Long>().value(), c.result) << c.cls;
    EXPECT_EQ(journal, c.expected) << c.cls;
  }
}

// Unlike an unknown function, which throws, an unknown event only reports that nothing ran and
// leaves its value unset.
TEST_F(ObjectModelTest, AnEventTheClassLacksIsIgnored) {
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_base");
  rt::EventResult r = obj->TriggerEvent("ue_nothing", {Long(1)});
  EXPECT_FALSE(r.ran);
  EXPECT_TRUE(r.value.IsUnset());
}

TEST_F(ObjectModelTest, PostedEventsRunAfterTheTriggeredOneInOrder) {
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_base");
  // Deliver runs what the script posted before it returns, so the test needs no call to
  // DrainPosted.
  runtime().Deliver(*obj, "ue_post_twice");
  EXPECT_EQ(journal, (std::vector<std::string>{"posting", "posted", "base 10", "base 20"}));
  EXPECT_EQ(runtime().PendingPosted(), 0u);
}

TEST_F(ObjectModelTest, PostsToAnObjectDestroyedMeanwhileAreDropped) {
  rt::Ref<rt::PowerObject> doomed = runtime().Create("n_base");
  rt::Ref<rt::PowerObject> other = runtime().Create("n_derived");
  // Posted from outside a script, both events stay queued until DrainPosted. That leaves time to
  // destroy one target, and dropping its event must not disturb the one queued behind it.
  doomed->PostEvent("ue_work", {Long(1)});
  other->PostEvent("ue_work", {Long(2)});
  EXPECT_EQ(runtime().Destroy(doomed), 1);
  EXPECT_FALSE(doomed.IsValid());
  runtime().DrainPosted();
  EXPECT_EQ(journal, (std::vector<std::string>{"base 2", "derived 2"}));
}

TEST_F(ObjectModelTest, ARuntimeErrorEndsTheScriptAndReachesTheHook) {
  std::vector<rt::ErrorInfo> seen;
  // The hook holds a reference to seen, so seen has to outlive the deliveries below.
  runtime().SetErrorHook([&](const rt::ErrorInfo& e) { seen.push_back(e); });
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_base");
  // Returns normally: Deliver hands the error to the hook instead of throwing it on.
  runtime().Deliver(*obj, "ue_fail");
  // The rest of the script never ran; what it posted still runs.
  EXPECT_EQ(journal, (std::vector<std::string>{"before", "base 7"}));
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].code, rt::ErrorCode::kNullObjectReference);
  EXPECT_EQ(seen[0].object, "n_base");
  EXPECT_EQ(seen[0].script, "ue_fail");
  // A direct trigger from a script sees the error itself.
  EXPECT_THROW(obj->TriggerEvent("ue_fail"), rt::RuntimeError);
}

// Trigger, Deliver and Call all count towards the same nesting limit, whichever of them a script
// uses to reach itself.
TEST_F(ObjectModelTest, AScriptThatCallsItselfEndsAtTheNestingLimit) {
  std::vector<rt::ErrorInfo> seen;
  runtime().SetErrorHook([&](const rt::ErrorInfo& e) { seen.push_back(e); });
  struct Case {
    const char* event;
    int runs;  // the event itself is the first level of a function chain
  };
  for (const Case& c : std::vector<Case>{{"ue_trigger_self", rt::kMaxNestedScripts},
                                         {"ue_deliver_self", rt::kMaxNestedScripts},
                                         {"ue_call_self", rt::kMaxNestedScripts - 1}}) {
    seen.clear();
    journal.clear();
    rt::Ref<rt::PowerObject> obj = runtime().Create("n_base");
    runtime().Deliver(*obj, c.event);
    // nested_runs is not a registered property, so it is read from the C++ object behind the
    // reference.
    EXPECT_EQ(rt::Deref<n_base>(obj).nested_runs, c.runs) << c.event;
    // One report for the whole chain, not one for each nested level.
    ASSERT_EQ(seen.size(), 1u) << c.event;
    EXPECT_EQ(seen[0].code, rt::ErrorCode::kNestingTooDeep) << c.event;
    // The application goes on.
    runtime().Deliver(*obj, "ue_work", {Long(1)});
    // The nesting count must have dropped back after the failure, or this plain delivery would
    // fail as well.
    EXPECT_EQ(journal, (std::vector<std::string>{"base 1"})) << c.event;
  }
}

TEST_F(ObjectModelTest, AnyExceptionFromAScriptIsASystemError) {
  std::vector<rt::ErrorInfo> seen;
  runtime().SetErrorHook([&](const rt::ErrorInfo& e) { seen.push_back(e); });
  struct Case {
    int32_t kind;
    // Sends the event through the queue instead of straight through Deliver; the report must be
    // the same either way.
    bool posted;
    const char* text;
  };
  // A standard exception adds its own what() text, such as "index 9 past 3". Out of memory gets a
  // fixed wording, and a plain value, which has no text, gets the general one.
  for (const Case& c : std::vector<Case>{{1, false, "System error: index 9 past 3"},
                                         {2, false, "System error: out of memory"},
                                         {3, false, "System error: unknown exception"},
                                         {1, true, "System error: index 9 past 3"}}) {
    seen.clear();
    journal.clear();
    rt::Ref<rt::PowerObject> obj = runtime().Create("n_base");
    if (c.posted) {
      obj->PostEvent("ue_throw", {Long(c.kind)});
      runtime().DrainPosted();
    } else {
      runtime().Deliver(*obj, "ue_throw", {Long(c.kind)});
    }
    // The script ended where it threw; what it posted still runs.
    EXPECT_EQ(journal, (std::vector<std::string>{"before", "base 8"})) << c.text;
    ASSERT_EQ(seen.size(), 1u) << c.text;
    EXPECT_EQ(seen[0].code, rt::ErrorCode::kSystemError);
    EXPECT_EQ(seen[0].text, c.text);
    EXPECT_EQ(seen[0].object, "n_base");
    EXPECT_EQ(seen[0].script, "ue_throw");
  }
}

TEST_F(ObjectModelTest, FunctionsByNameChooseTheOverloadByCountAndType) {
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_derived");
  struct Case {
    std::vector<Any> args;
    const char* expected;
  };
  const std::vector<Case> cases = {
      {{Long(1)}, "long"},
      {{rt::Integer(1)}, "long"},  // converted
      {{String("x")}, "string"},
      {{Long(1), Long(2)}, "two"},
  };
  for (Case c : cases) EXPECT_EQ(obj->Call("Of_Kind", c.args).as<String>().str(), c.expected);
  // No overload takes three arguments, and the call throws rather than dropping the extra one.
  std::vector<Any> three = {Long(1), Long(2), Long(3)};
  EXPECT_THROW(obj->Call("of_kind", three), rt::RuntimeError);
  EXPECT_THROW(obj->Call("of_missing"), rt::RuntimeError);
  // The count fits two overloads here, but a Date converts to neither Long nor String, so the type
  // check has to refuse it.
  std::vector<Any> date = {rt::Date(2026, 1, 1)};
  EXPECT_THROW(obj->Call("of_kind", date), rt::RuntimeError);
  // A script function replaces every overload of its name.
  rt::Ref<rt::PowerObject> script = runtime().Create("n_script_overrides");
  EXPECT_EQ(script->Call("of_kind", {Long(1), Long(2), Long(3)}).as<String>().str(), "script with 3");
}

TEST_F(ObjectModelTest, ByReferenceArgumentsAreWrittenBack) {
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_base");
  // The vector is both input and output: of_swap exchanges its two references, and the new values
  // land in the same slots.
  std::vector<Any> args = {String("left"), String("right")};
  EXPECT_EQ(obj->Call("of_swap", args).as<Long>().value(), 2);
  EXPECT_EQ(args[0].as<String>().str(), "right");
  EXPECT_EQ(args[1].as<String>().str(), "left");
}

TEST_F(ObjectModelTest, PropertiesByName) {
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_derived");
  // The property is registered on n_base only, so the lookup has to go up from n_derived.
  EXPECT_EQ(obj->GetProperty("IS_NAME").as<String>().str(), "base");
  obj->SetProperty("is_name", String("changed"));
  // Read through the C++ member, to show that SetProperty changed the field itself and not a value
  // kept beside it.
  EXPECT_EQ(rt::Deref<n_base>(obj).is_name.str(), "changed");
  EXPECT_THROW(obj->GetProperty("is_missing"), rt::RuntimeError);
}

TEST_F(ObjectModelTest, ReferencesGoInvalidWhenTheObjectDies) {
  rt::Ref<rt::PowerObject> obj = runtime().Create("n_base");
  // A second reference to the same object has to notice its death, although Destroy is handed only
  // the first.
  rt::Ref<rt::PowerObject> copy = obj;
  EXPECT_TRUE(copy.IsValid());
  EXPECT_EQ(runtime().Destroy(obj), 1);
  EXPECT_FALSE(copy.IsValid());
  EXPECT_THROW(copy->ClassName(), rt::RuntimeError);
  // Destroying through a dead reference reports -1, while calling a method through it throws.
  EXPECT_EQ(runtime().Destroy(copy), -1);
  {
    n_base value_object;  // a value-type object dies with its scope
    // The reference does not keep a scoped object alive, so it turns invalid at the closing brace.
    copy = rt::RefOf<rt::PowerObject>(value_object);
    EXPECT_TRUE(copy.IsValid());
  }
  EXPECT_FALSE(copy.IsValid());
  EXPECT_THROW(runtime().Create("n_no_such_class"), rt::RuntimeError);
}

TEST_F(ObjectModelTest, GlobalsConvertToTheirDeclaredType) {
  runtime().DeclareGlobal("gs_userid", rt::Type::kString);
  runtime().DeclareGlobal("gi_count", rt::Type::kInteger);
  EXPECT_EQ(runtime().GetGlobal("GS_USERID").as<String>().str(), "");
  runtime().SetGlobal("gs_userid", String("admin"));
  // A Long goes in and is read back as the declared Integer. The string "x" at the end has no such
  // conversion and throws.
  runtime().SetGlobal("gi_count", Long(7));
  EXPECT_EQ(runtime().GetGlobal("gs_userid").as<String>().str(), "admin");
  EXPECT_EQ(runtime().GetGlobal("gi_count").as<rt::Integer>().value(), 7);
  EXPECT_THROW(runtime().GetGlobal("gs_nobody"), rt::RuntimeError);
  EXPECT_THROW(runtime().SetGlobal("gi_count", String("x")), rt::RuntimeError);
}

// A value-type record, and a service that fills arrays of them.
class n_record : public rt::NonVisualObject {
  RT_DECLARE_CLASS(n_record)

 public:
  String is_name;
};
RT_DEFINE_CLASS(n_record, "nonvisualobject") { c.Property("is_name", &n_record::is_name); }

class n_filler : public rt::NonVisualObject {
  RT_DECLARE_CLASS(n_filler)

 public:
  // The record is a by-value parameter, so renaming it leaves the caller's record alone, while the
  // array is a reference and must come back one element longer.
  Long of_fill(rt::Array<n_record>& records, n_record model) {
    model.is_name = model.is_name + " copy";
    // Arrays count from 1 and grow on write, so this appends: an empty array gets element 1, and
    // UpperBound then returns 1.
    records[records.size() + 1] = model;
    return records.UpperBound();
  }
};
RT_DEFINE_CLASS(n_filler, "nonvisualobject") { c.Function("of_fill", &n_filler::of_fill); }

TEST_F(ObjectModelTest, RecordsTravelByValueAndArraysOfThemByReference) {
  rt::Ref<rt::PowerObject> filler = runtime().Create("n_filler");
  n_record model;
  model.is_name = "first";
  // The unset Any is taken as an empty array, and the call leaves the filled one in its place.
  std::vector<Any> args = {Any(), rt::ArgTraits<n_record>::To(model)};
  EXPECT_EQ(filler->Call("of_fill", args).as<Long>().value(), 1);
  EXPECT_EQ(model.is_name.str(), "first");  // the callee had a copy
  rt::Array<n_record> out = rt::ArgTraits<rt::Array<n_record>>::From(args[0]);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[1].is_name.str(), "first copy");
  // Reads the same element without its C++ type. The items container counts from 0, so items[0]
  // matches out[1].
  EXPECT_EQ(args[0].array().items[0].object()->GetProperty("is_name").as<String>().str(), "first copy");
  std::vector<Any> wrong = {Any(), Any(String("x"))};
  EXPECT_THROW(filler->Call("of_fill", wrong), rt::RuntimeError);
}

// Changes its argument and returns the same number, so one call tests both the result and the
// write-back: 21 becomes 42 in both places.
Long f_twice(Long& al_value) {
  al_value = al_value * Long(2);
  return al_value;
}
RT_GLOBAL_FUNCTION("f_twice", f_twice)

TEST_F(ObjectModelTest, GlobalAndExternalFunctionsByName) {
  std::vector<Any> args = {Long(21)};
  EXPECT_EQ(runtime().CallGlobal("F_TWICE", args).as<Long>().value(), 42);
  EXPECT_EQ(args[0].as<Long>().value(), 42);
  EXPECT_THROW(runtime().CallGlobal("f_none"), rt::RuntimeError);

  // The unary plus turns the lambda into a plain function pointer.
  runtime().DeclareExternal("user32.dll", "GetCapture", +[]() -> Long { return Long(99); });
  std::vector<Any> none;
  // The library is found without its extension, and both names match in another case.
  EXPECT_EQ(runtime().CallExternal("USER32", "getcapture", none).as<Long>().value(), 99);
  EXPECT_THROW(runtime().CallExternal("user32", "SetCapture", none), rt::RuntimeError);
}

}  // namespace
