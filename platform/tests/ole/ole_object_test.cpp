// The automation object: connections, late-bound members by name, the
// errors of refused calls and the call log.
#include <gtest/gtest.h>

#include <limits>

#include "ole/word/shape_object.h"
#include "word_fixture.h"

namespace rt::ole::testing {
namespace {

// ErrorOf's results are compared as plain integers, so the codes are converted once here.
constexpr int kBadProperty = static_cast<int>(ErrorCode::kBadPropertyAccess);
constexpr int kNoFunction = static_cast<int>(ErrorCode::kFunctionNotFound);
constexpr int kBadArgument = static_cast<int>(ErrorCode::kBadArgument);
constexpr int kNullObject = static_cast<int>(ErrorCode::kNullObjectReference);

TEST_F(WordTest, ConnectionResultCodes) {
  Ref<PowerObject> other = Create();
  EXPECT_EQ(other->ClassName().str(), "oleobject");
  struct Case {
    const char* function;
    std::vector<Any> args;
    int result;
  };
  // The order matters: the first case connects the object, so the refusals after it run on a
  // connected one. An empty first argument is accepted along with a known class, but a null one
  // gives -1, as does an empty class.
  const Case cases[] = {
      {"connecttoobject", {"", "Word.Application"}, 0},
      {"connecttoobject", {"", "excel.application"}, -2},
      {"connecttoobject", {"", ""}, -1},
      {"connecttoobject", {"c:\\a.doc", "word.application"}, -8},
      {"connecttoobject", {Any::NullOf(Type::kString), "word.application"}, -1},
      {"connecttonewobject", {"no.such.class"}, -2},
      {"connecttonewobject", {""}, -1},
      {"connecttonewobject", {Any::NullOf(Type::kString)}, -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Call(other, c.function, c.args), c.result) << c.function << " " << ToString(c.args.back()).str();
  }
  // The first case attached to the running instance: one server, shared.
  EXPECT_EQ(AutomationServers::Get().Running("word.application").size(), 1u);
  Invoke("documents.add");
  // The object still reaches the server after seven refused connects, so a refusal leaves the
  // earlier connection in place.
  EXPECT_EQ(ToWholeValue(other->GetProperty("documents").object()->GetProperty("count")), 1);
  EXPECT_EQ(Call(other, "disconnectobject", {}), 0);
  EXPECT_EQ(Call(other, "disconnectobject", {}), -1);
}

TEST_F(WordTest, AttachingNeedsARunningInstance) {
  EXPECT_EQ(Call(ole_, "disconnectobject", {}), 0);
  // Hidden and released by its last connection, the instance quit.
  EXPECT_TRUE(AutomationServers::Get().Running("word.application").empty());
  // With no instance running, connecttoobject fails instead of starting one. connecttonewobject
  // does start one, and the lines after it make that instance visible, leave it and find it again.
  EXPECT_EQ(Call(ole_, "connecttoobject", {"", "word.application"}), -5);
  EXPECT_EQ(Call(ole_, "connecttonewobject", {"word.application"}), 0);
  Set("visible", true);
  EXPECT_EQ(Call(ole_, "disconnectobject", {}), 0);
  // A visible one stays for the user.
  EXPECT_EQ(Call(ole_, "connecttoobject", {"", "word.application"}), 0);
}

TEST_F(WordTest, NotConnectedMembersAreRuntimeErrors) {
  Ref<PowerObject> idle = Create();
  // Without a connection, reads and writes report the property error and calls the function error,
  // the same codes as for unknown members of a connected object.
  EXPECT_EQ(ErrorOf([&] { idle->GetProperty("visible"); }), kBadProperty);
  EXPECT_EQ(ErrorOf([&] { idle->SetProperty("visible", false); }), kBadProperty);
  EXPECT_EQ(ErrorOf([&] { idle->Call("quit"); }), kNoFunction);
}

TEST_F(WordTest, MemberNamesIgnoreCase) {
  Invoke("Documents.ADD");
  Any box = Invoke("ActiveDocument.Shapes.AddTextBox", {1, 10, 20, 30, 40});
  // The selection has to come first, because Selection.ShapeRange reaches the selected shape; with
  // none selected, setting the weight is an error.
  box.object()->Call("SELECT");
  Set("Selection.ShapeRange.Line.Weight", 2);
  EXPECT_EQ(Doc().shapes.at(0).line.weight, 2);
  EXPECT_EQ(ToWholeValue(Get("activedocument.SHAPES.count")), 1);
}

TEST_F(WordTest, RefusedReachesRaiseTheRuntimesErrors) {
  Invoke("documents.add");
  struct Case {
    const char* what;
    std::function<void()> statement;
    int code;
  };
  // The code depends on where the statement fails. An unknown, read-only or currently unavailable
  // property gives the property error; an unknown method, or a property used as one, the function
  // error; a known member given the wrong number, type or range of values, the argument error.
  // Text is not converted to a number, so even "2" is refused.
  const Case cases[] = {
      {"missing property", [&] { Get("activedocument.paragraphs"); }, kBadProperty},
      {"missing property set", [&] { Set("activedocument.name", "x"); }, kBadProperty},
      {"read-only property", [&] { Set("activedocument.shapes", 1); }, kBadProperty},
      {"missing method", [&] { Invoke("activedocument.shapes.addchart", {1}); }, kNoFunction},
      {"property called", [&] { Invoke("activedocument.pagesetup", {}); }, kNoFunction},
      {"too few arguments", [&] { Invoke("activedocument.shapes.addtextbox", {1, 2, 3, 4}); }, kBadArgument},
      {"too many arguments", [&] { Invoke("activedocument.shapes.addline", {1, 2, 3, 4, 5}); }, kBadArgument},
      {"text for a number", [&] { Invoke("activedocument.shapes.addline", {1, "2", 3, 4}); }, kBadArgument},
      {"null number", [&] { Set("activedocument.pagesetup.topmargin", Any::NullOf(Type::kDouble)); }, kBadArgument},
      {"unset value", [&] { Set("selection.font.bold", Any()); }, kBadArgument},
      {"number for a text", [&] { Invoke("selection.typetext", {12}); }, kBadArgument},
      {"not a range", [&] { Invoke("activedocument.tables.add", {1, 2, 2}); }, kBadArgument},
      {"out of range", [&] { Set("selection.paragraphformat.alignment", 7); }, kBadArgument},
      {"fractional code", [&] { Set("selection.paragraphformat.alignment", 1.5); }, kBadArgument},
      {"no shape selected", [&] { Set("selection.shaperange.line.weight", 1); }, kBadProperty},
      {"infinite number",
       [&] { Set("activedocument.pagesetup.leftmargin", std::numeric_limits<double>::infinity()); }, kBadArgument},
  };
  for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.statement), c.code) << c.what;
}

TEST_F(WordTest, AnErrorEndsTheScriptAndKeepsWhatWasBuilt) {
  Invoke("documents.add");
  bool finished = false;
  // Deliver takes in the error raised by the unknown method addoval and returns: the rest of the
  // lambda is skipped, one error is recorded and the text box added before it stays in the
  // document.
  runtime().Deliver([&] {
    Invoke("activedocument.shapes.addtextbox", {1, 10, 10, 50, 20});
    Invoke("activedocument.shapes.addoval", {10, 10, 50, 20});
    finished = true;
  });
  EXPECT_FALSE(finished);
  ASSERT_EQ(runtime().Errors().size(), 1u);
  EXPECT_EQ(runtime().Errors()[0].code, ErrorCode::kFunctionNotFound);
  ASSERT_EQ(Doc().shapes.size(), 1u);
  EXPECT_EQ(Doc().shapes[0].kind, word::ShapeKind::kTextBox);
  runtime().ClearErrors();
}

TEST_F(WordTest, AutomationObjectsPassAsArguments) {
  Invoke("documents.add");
  Any table = Invoke("activedocument.tables.add", {Get("selection.range"), 2, 3});
  // The pointer borrows the object that table holds. The cast gives null for another type, so the
  // assertion has to come before kind() is called.
  auto* t = dynamic_cast<AutomationObject*>(table.object().get());
  ASSERT_NE(t, nullptr);
  EXPECT_STREQ(t->kind(), "table");
  // A shape is no range.
  Any box = Invoke("activedocument.shapes.addtextbox", {1, 0, 0, 10, 10});
  EXPECT_EQ(ErrorOf([&] { Invoke("activedocument.tables.add", {box, 2, 2}); }), kBadArgument);
}

TEST_F(WordTest, ObjectsOfAQuitServerAreDead) {
  Invoke("documents.add");
  Ref<PowerObject> selection = At("selection");
  EXPECT_EQ(Call(ole_, "disconnectobject", {}), 0);
  // Holding the reference does not keep the object usable: once the server has quit, the reference
  // is invalid and a call through it reports a null object, not a missing function.
  EXPECT_FALSE(selection.IsValid());
  EXPECT_EQ(ErrorOf([&] { selection->Call("typetext", {Any("x")}); }), kNullObject);
}

TEST_F(WordTest, DestroyingTheObjectDisconnects) {
  // No disconnectobject is called here; destroying the object has to release the connection, or
  // the hidden instance would still be listed as running.
  EXPECT_EQ(runtime().Destroy(ole_), 1);
  EXPECT_TRUE(AutomationServers::Get().Running("word.application").empty());
}

TEST_F(WordTest, CallLogKeepsEveryReachWithItsArguments) {
  CallLog::Get().Clear();
  Set("visible", false);
  Invoke("documents.add");
  Invoke("activedocument.shapes.addline", {Dec("7.48"), 20, Dec("82.28"), 20});
  Set("selection.font.name", "宋体");
  // The call is refused, yet its two reaches still close the expected log, so logging does not
  // depend on success.
  EXPECT_EQ(ErrorOf([&] { Invoke("selection.goto", {1, 1}); }), kBadArgument);
  const std::vector<std::string> expected = {
      "application.visible = false",
      "application.documents",
      "documents.add()",
      "application.activedocument",
      "document.shapes",
      "shapes.addline(7.48, 20, 82.28, 20)",
      "application.selection",
      "selection.font",
      "font.name = \"宋体\"",
      "application.selection",
      "selection.goto(1, 1)",
  };
  EXPECT_EQ(CallLog::Get().Lines(), expected);
  // Entry 5, counted from zero, is the addline call. The text 7.48 does not tell its type, so this
  // checks that the decimal was logged without conversion to a double.
  EXPECT_EQ(CallLog::Get().entries()[5].args[0].type(), Type::kDecimal);
}

}  // namespace
}  // namespace rt::ole::testing
