/*
 * Exercises the reading and writing of DataWindow source text through `Definition`. Most tests
 * parse a source, look at the resulting bands, columns, groups and objects, then write the
 * definition and parse it again, with equality of the two as the proof that nothing was lost. One
 * large sample object is shared by several tests, and each parses its own copy, so changes made by
 * one do not reach another. The rest covers malformed text with the place of its error, the column
 * type grammar, and adding objects to an existing definition, which must succeed as a whole or
 * change nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/names.h"
#include "dw/syntax/definition.h"

namespace rt::dw {
namespace {

// Quoted values next to each other without a blank, an expression in a
// property, a code table and Chinese text: what real objects hold.
constexpr std::string_view kVehicle = R"src(release 9;
datawindow(units=0 timer_interval=0 color=1073741824 processing=1 print.margin.left=110 selected.mouse=no )
header(height=72 color="536870912" )
summary(height=0 color="536870912" )
footer(height=0 color="536870912" )
detail(height=84 color="536870912" )
table(column=(type=char(20) updatewhereclause=yes name=vin dbname="vehicle.vin" key=yes )
 column=(type=decimal(2) updatewhereclause=yes name=price dbname="vehicle.price" )
 column=(type=long updatewhereclause=yes identity=yes name=id dbname="vehicle.id" values="新车	1/二手车	2/" )
 retrieve="SELECT vin, price, id FROM vehicle WHERE model = :as_model" update="vehicle" updatewhere=1 updatekeyinplace=no
 arguments=(("as_model", string),("al_id", number)) sort="vin A price D" )
group(level=1 header.height=76 trailer.height=0 by=("model" ) header.color="536870912" trailer.color="536870912" )
text(band=header alignment="2" text="车架号" border="0" color="33554432" x="9" y="8" height="64" width="398" name=vin_t visible="1" font.face="宋体" font.height="-9" font.weight="400" background.mode="1" background.color="536870912" )
column(band=detail id=1 alignment="0" tabsequence=10 border="0" color="33554432" x="9" y="8" height="76" width="398" format="[general]" name=vin visible="1" edit.limit=20 edit.case=any edit.autoselect=yes font.face="宋体" )
column(band=detail id=3 x="420" y="8" height="76" width="200" name=id visible="1~tif(price > 0, 1, 0)" dddw.name=d_kind dddw.displaycolumn=kind_name dddw.datacolumn=kind_id dddw.percentwidth=150 dddw.lines=0 dddw.limit=0 dddw.allowedit=no dddw.useasborder=yes )
compute(band=detail alignment="1" expression="price * 2"border="0" color="0" x="640" y="8" height="76" width="200" format="#,##0.00" name=compute_1 visible="1" )
report(band=detail dataobject="d_sub" x="0" y="100" height="100" width="500" name=dw_1 nest_arguments=(("vin")) )
line(band=header x1="0" y1="80" x2="900" y2="80" name=l_1 pen.style="0" pen.width="5" pen.color="0" background.mode="2" )
htmltable(border="1" )
)src";

// A parse failure is recorded with its message but does not stop the caller, which gets null.
// Tests that go on to use the definition at length assert on the pointer first.
std::unique_ptr<Definition> MustParse(std::string_view source) {
  std::string error;
  auto d = Definition::Parse(source, &error);
  EXPECT_NE(d, nullptr) << error;
  return d;
}

TEST(Syntax, ParsesEveryPartOfAnObject) {
  auto d = MustParse(kVehicle);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->release, "9");
  EXPECT_EQ(d->datawindow.Get("print.margin.left"), "110");
  // The clause remembers whether a value was written in quotes, so `units=0` can be written back
  // bare.
  EXPECT_FALSE(d->datawindow.Find("units")->quoted);
  ASSERT_EQ(d->bands.size(), 4u);
  // Band names are found without regard to case: the source says `detail`.
  EXPECT_EQ(d->FindBand("DETAIL")->Get("height"), "84");

  ASSERT_EQ(d->columns.size(), 3u);
  EXPECT_EQ(d->columns[0].type.ToString(), "char(20)");
  EXPECT_EQ(d->columns[1].type.ToString(), "decimal(2)");
  EXPECT_EQ(d->columns[2].clause.Get("values"), "新车\t1/二手车\t2/");
  // Column numbers start at 1 and 0 means not found. `#3` addresses a column by number, and `#4`
  // gives 0 because the table has three.
  EXPECT_EQ(d->ColumnIndex("PRICE"), 2);
  EXPECT_EQ(d->ColumnIndex("#3"), 3);
  EXPECT_EQ(d->ColumnIndex("#4"), 0);
  EXPECT_EQ(d->table.Get("sort"), "vin A price D");
  // The column entries are taken out into `columns`; leaving them in the table clause as well
  // would give two copies that could disagree.
  EXPECT_FALSE(d->table.Has("column"));
  ASSERT_EQ(d->arguments.size(), 2u);
  EXPECT_EQ(d->arguments[1].name, "al_id");
  EXPECT_EQ(d->arguments[1].type, "number");

  ASSERT_EQ(d->groups.size(), 1u);
  EXPECT_EQ(d->groups[0].level, 1);
  EXPECT_EQ(d->groups[0].by, std::vector<std::string>{"model"});
  EXPECT_EQ(d->groups[0].clause.Get("header.height"), "76");

  std::vector<std::string> kinds;
  // Objects keep their source order. Bands, the table and groups have their own places, and a
  // clause of a kind without one, `htmltable` here, lands in `others` instead of being dropped.
  for (const Clause& o : d->objects) kinds.push_back(o.kind);
  EXPECT_EQ(kinds, (std::vector<std::string>{"text", "column", "column", "compute", "report", "line"}));
  // In the source the closing quote of this expression touches the next property name. Both values
  // must come out whole, so the quote alone has to end the value.
  EXPECT_EQ(d->FindObject("compute_1")->Get("expression"), "price * 2");
  EXPECT_EQ(d->FindObject("compute_1")->Get("border"), "0");
  // The source has `~t` between the plain value and the expression; parsing turns it into a real
  // tab.
  EXPECT_EQ(d->FindObject("id")->Get("visible"), "1\tif(price > 0, 1, 0)");
  EXPECT_EQ(d->ColumnObject(3), d->FindObject("id"));
  // `price` is a table column that no column object shows. That is legal and gives null, so
  // callers must check the pointer.
  EXPECT_EQ(d->ColumnObject(2), nullptr);
  EXPECT_EQ(d->FindObject("vin_t")->Get("text"), "车架号");

  // The nested list is kept as source text, quotes and brackets included. `ListItems` peels one
  // level per call: `(("vin"))` gives `("vin")`, and that gives `vin`.
  const std::string nest = d->FindObject("dw_1")->Get("nest_arguments");
  EXPECT_EQ(nest, "((\"vin\"))");
  auto outer = ListItems(nest);
  ASSERT_TRUE(outer && outer->size() == 1);
  EXPECT_EQ(ListItems((*outer)[0]), std::vector<std::string>{"vin"});
  // Items may be separated by a comma or just a blank. Quotes are removed from an item, but a
  // bracketed item keeps its brackets so that it can be split again.
  EXPECT_EQ(ListItems("(a, 'b c' (d))"), (std::vector<std::string>{"a", "b c", "(d)"}));
  EXPECT_FALSE(ListItems("(a"));

  ASSERT_EQ(d->others.size(), 1u);
  EXPECT_EQ(d->others[0].kind, "htmltable");
}

TEST(Syntax, WriteReadsBackToAnEqualDefinition) {
  auto d = MustParse(kVehicle);
  ASSERT_NE(d, nullptr);
  const std::string written = d->Write();
  auto again = MustParse(written);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(*again, *d) << written;
  // Beyond equal definitions, the text itself must settle: writing what was read back gives the
  // same characters.
  EXPECT_EQ(again->Write(), written);
  // `rfind` with position 0 can match at the start alone, so this tests the beginning of the text
  // without searching the rest.
  EXPECT_EQ(written.rfind("release 9;\ndatawindow(units=0 ", 0), 0u) << written;
}

TEST(Syntax, WrittenArgumentsCarryTheArgClauses) {
  auto d = MustParse(kVehicle);
  ASSERT_NE(d, nullptr);
  const std::string s = d->Write();
  EXPECT_NE(s.find(R"(arguments=(("as_model", string),("al_id", number)))"), std::string::npos) << s;
  // The clauses that the scan below finds in the text must not come back as a table property, or a
  // second write would carry them as ordinary data.
  EXPECT_FALSE(MustParse(s)->table.Has("argument.clauses"));

  // Read the arguments the way a caller does that scans for "arg(".
  const std::string lower = ToLowerAscii(s);
  std::vector<std::string> found;
  // The search runs on the lowered copy and the values are cut from the original at the same
  // offsets, which works because ASCII lowering keeps every byte position. `arguments=` does not
  // match, since `arg` is followed there by `u` and not by a bracket.
  for (size_t at = lower.find("arg("); at != std::string::npos; at = lower.find("arg(", at + 1)) {
    // A missing name or type is `npos`, the largest `size_t`, so the chain of comparisons below
    // fails for it instead of cutting a wrong piece.
    size_t name = lower.find("name", at), type = lower.find("type", at), close = lower.find(')', at);
    ASSERT_TRUE(name < type && type < close) << s;
    // Takes the text after the first `=`, removes escaped quotes and trims blanks: a piece such as
    // `name = ~"as_model~" ` becomes `as_model`.
    auto value = [&](size_t from, size_t to) {
      std::string v = s.substr(from, to - from);
      v = v.substr(v.find('=') + 1);
      for (size_t q; (q = v.find("~\"")) != std::string::npos;) v.erase(q, 2);
      while (!v.empty() && v.front() == ' ') v.erase(0, 1);
      while (!v.empty() && v.back() == ' ') v.pop_back();
      return v;
    };
    found.push_back(value(name, type) + ":" + value(type, close));
  }
  EXPECT_EQ(found, (std::vector<std::string>{"as_model:string", "al_id:number"}));

  // A painter select already holds its arg( clauses.
  d->table.Set("retrieve", R"(PBSELECT( VERSION(400) TABLE(NAME="vehicle" ) ARG(NAME = "as_model" TYPE = string) ))");
  // The retrieve text now holds an ARG clause of its own, so writing must not add the arguments a
  // second time.
  const std::string painted = d->Write();
  EXPECT_EQ(painted.find("argument.clauses"), std::string::npos);
  EXPECT_EQ(*MustParse(painted), *d);
}

TEST(Syntax, QuotedValuesUnescape) {
  struct Case {
    std::string_view source_value;
    std::string_view value;
  };
  // Either quote character may enclose a value, and the other one needs no escape inside it. An
  // unknown escape such as `~x` keeps its tilde, and a real line break within quotes is part of
  // the value.
  const std::vector<Case> cases = {
      {R"("a~"b")", "a\"b"}, {R"('it~'s')", "it's"},          {R"("~~")", "~"}, {R"("a~tb~nc~rd")", "a\tb\nc\rd"},
      {R"("~x")", "~x"},     {R"('say "hi"')", "say \"hi\""}, {R"("")", ""},    {"\"two\nlines\"", "two\nlines"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source_value);
    // The case text includes its own quotes, so it goes into the clause unchanged.
    auto d = MustParse("text(name=t text=" + std::string(c.source_value) + " )");
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->objects.at(0).Get("text"), c.value);
    // Tests the two functions directly, apart from the writer: escaping followed by unescaping
    // must give back the same value for quotes, tildes and control characters alike.
    EXPECT_EQ(Unescape(Escape(c.value)), c.value);
    EXPECT_EQ(*MustParse(d->Write()), *d);
  }
}

TEST(Syntax, SourcesWithoutReleaseOrWithAnExportHeader) {
  // Without a release clause the definition gets release 9. The names in `by` are bare here, while
  // the large sample quotes its one.
  auto bare = MustParse("datawindow(units=0) group(by=(a, b) header.height=4) text(name=t)");
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(bare->release, "9");
  EXPECT_EQ(bare->groups.at(0).level, 1);  // levels follow the order when not written
  EXPECT_EQ(bare->groups[0].by, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(*MustParse(bare->Write()), *bare);

  auto exported = MustParse("$PBExportHeader$d_x.srd\n$PBExportComments$cars\nrelease 10.5;\ndatawindow(units=1)");
  ASSERT_NE(exported, nullptr);
  EXPECT_EQ(exported->release, "10.5");
}

// The painter writes an object's comment as lines before the release
// clause; some exports end with NUL bytes.
TEST(Syntax, CommentLinesBeforeTheReleaseAndATrailingNulLoad) {
  using namespace std::string_literals;
  const std::string body = "release 10;\ndatawindow(units=1 )\ndetail(height=84 )\n";
  // The `s` suffix makes strings with a known length. Appending a plain `"\0"` literal would add
  // nothing, because its length would be measured up to the first NUL.
  const std::vector<std::string> sources = {
      "//objectcomments 车辆列表\n" + body,
      "$PBExportHeader$d_x.srd\n$PBExportComments$车辆\n//objectcomments 车辆\n//  second line\n" + body,
      "  // indented\r\n" + body,
      body + "\0"s,
      body + "\0\0\r\n\0"s,
      "//objectcomments x\n" + body + "\0"s,
  };
  for (const std::string& source : sources) {
    auto d = MustParse(source);
    ASSERT_NE(d, nullptr) << source;
    EXPECT_EQ(d->release, "10") << source;
    EXPECT_EQ(d->datawindow.Get("units"), "1") << source;
    EXPECT_EQ(d->bands.size(), 1u) << source;
  }
  // Only before the release clause, and only at the end.
  std::string error;
  EXPECT_EQ(Definition::Parse(body + "// late\n", &error), nullptr);
  EXPECT_EQ(error, "line 4 column 1: clause expected");
  // `datawindow(units=1 )` takes 20 characters, which puts the NUL in column 21. A clause follows
  // it, so it is not the end of the source and must not be skipped.
  EXPECT_EQ(Definition::Parse("release 10;\ndatawindow(units=1 )\0detail(height=84 )"s, &error), nullptr);
  EXPECT_EQ(error, "line 2 column 21: clause expected");
}

TEST(Syntax, MalformedSourcesGiveAnErrorWithItsPlace) {
  struct Case {
    std::string_view source;
    std::string_view error_start;
  };
  // Places count from 1. Text that ends too early is reported just past its last character:
  // `datawindow(units=0` has 18 characters and fails at column 19. An unclosed string is reported
  // at its opening quote, column 11 in `text(name="abc)`. The last case gives its length
  // explicitly, since the NUL would otherwise cut the view short.
  const std::vector<Case> cases = {
      {"", "line 1 column 1: "},
      {"   \n  ", "line 2 column 3: "},
      {"release 9", "line 1 column 9: "},
      {"release ;", "line 1 column 9: "},
      {"datawindow(units=0", "line 1 column 19: "},
      {"text(name=\"abc)", "line 1 column 11: "},
      {"release 9;\ndatawindow(units=0)\ntext(x=)", "line 3 column 8: "},
      {"text(=1)", "line 1 column 6: "},
      {"text name=1)", "line 1 column 6: "},
      {"text(x=1 y)", "line 1 column 11: "},
      {"text(x=1) )", "line 1 column 11: "},
      {"text(x=char(1", "line 1 column 8: "},
      {"text(a=\"x\"=b)", "line 1 column 11: "},
      {"(x=1)", "line 1 column 1: "},
      {"table(column=(type=char(10) name=a)", "line 1 column 36: "},
      {"table(column=(type=blob name=a))", "line 1 column 20: "},
      {"table(column=(name=a))", "line 1 column 14: "},
      {"table(column=abc)", "line 1 column 14: "},
      {"table(column=(type=long name=))", "line 1 column 30: "},
      {"table(arguments=((\"a\")))", "line 1 column 18: "},
      {"table(arguments=(x))", "line 1 column 18: "},
      {"group(level=x by=(a))", "line 1 column 13: "},
      {"group(by=((a)))", "line 1 column 11: "},
      {"中文(x=1", "line 1 column 1: "},
      {"text(x=1)\n车(", "line 2 column 1: "},
      {std::string_view("text(x=\0)", 9), "line 1 column 8: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source));
    std::string error;
    EXPECT_EQ(Definition::Parse(c.source, &error), nullptr);
    // Compares the place and ignores the wording after it, so messages can be rephrased without
    // touching this table.
    EXPECT_EQ(error.substr(0, c.error_start.size()), c.error_start) << error;
  }
}

// Every prefix and many one-byte changes of a real object either parse
// or fail cleanly, and what parses writes back to itself.
TEST(Syntax, DamagedSourcesNeverCrash) {
  const std::string source(kVehicle);
  // Text that parses has to survive a write and a second parse unchanged; text that does not must
  // leave a message. Which of the two happens is left open, because a damaged source may still be
  // valid.
  auto check = [](std::string_view text) {
    std::string error;
    auto d = Definition::Parse(text, &error);
    if (!d) {
      EXPECT_FALSE(error.empty());
      return;
    }
    auto again = Definition::Parse(d->Write(), &error);
    ASSERT_NE(again, nullptr) << error << "\n" << d->Write();
    EXPECT_EQ(*again, *d) << text;
  };
  // Runs from the empty text to the complete source. Cuts are made by byte, so some fall inside a
  // multi-byte Chinese character.
  for (size_t n = 0; n <= source.size(); ++n) check(std::string_view(source).substr(0, n));
  const std::string bytes = "()=\"'~ ,\n\0x";
  for (size_t at = 0; at < source.size(); at += 3) {
    std::string damaged = source;
    damaged[at] = bytes[at % bytes.size()];
    check(damaged);
  }
}

TEST(Syntax, ColumnTypes) {
  struct Case {
    std::string_view text;
    bool valid;
    std::string_view written;
    Type value_type;
    bool numeric;
  };
  // For rejected texts the last three fields are fillers that the loop never compares. `timestamp`
  // keeps its own spelling but holds its values as `kDateTime`. `char(9999999999)` is rejected
  // because the length does not fit, and `number(2)` because that type takes no size.
  const std::vector<Case> cases = {
      {"char(20)", true, "char(20)", Type::kString, false},
      {"CHAR ( 5 )", true, "char(5)", Type::kString, false},
      {"decimal(2)", true, "decimal(2)", Type::kDecimal, true},
      {"number", true, "number", Type::kDouble, true},
      {"long", true, "long", Type::kLong, true},
      {"ulong", true, "ulong", Type::kULong, true},
      {"real", true, "real", Type::kReal, true},
      {"int", true, "int", Type::kInteger, true},
      {"date", true, "date", Type::kDate, false},
      {"datetime", true, "datetime", Type::kDateTime, false},
      {"time", true, "time", Type::kTime, false},
      {"timestamp", true, "timestamp", Type::kDateTime, false},
      {"blob", false, "", Type::kString, false},
      {"char(x)", false, "", Type::kString, false},
      {"char(", false, "", Type::kString, false},
      {"char(9999999999)", false, "", Type::kString, false},
      {"number(2)", false, "", Type::kString, false},
      {"long long", false, "", Type::kString, false},
      {"", false, "", Type::kString, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text));
    auto t = ColumnType::Parse(c.text);
    ASSERT_EQ(t.has_value(), c.valid);
    if (!t) continue;
    EXPECT_EQ(t->ToString(), c.written);
    EXPECT_EQ(t->value_type(), c.value_type);
    EXPECT_EQ(t->is_numeric(), c.numeric);
    // The normalised spelling must parse to an equal type: `CHAR ( 5 )` is written as `char(5)`,
    // which reads back the same.
    EXPECT_EQ(ColumnType::Parse(t->ToString()), t);
  }
}

TEST(Syntax, CreateAddsObjectsOrNothing) {
  auto d = MustParse(kVehicle);
  ASSERT_NE(d, nullptr);
  std::string error;
  ASSERT_TRUE(d->Create("text(name=t_new band=header text=\"新\") compute(name=c_new expression=\"1\")", &error))
      << error;
  // The sample has six objects, and both clauses of the one call are added at the end in their
  // order.
  EXPECT_EQ(d->objects.size(), 8u);
  EXPECT_EQ(d->objects.back().name(), "c_new");
  // A column object without an id is matched to the table column of its name; `price` is the
  // second, so it receives id 2.
  ASSERT_TRUE(d->Create("column(band=detail name=price)", &error)) << error;
  EXPECT_EQ(d->FindObject("price")->Get("id"), "2");  // found by name

  struct Case {
    std::string_view clauses;
    std::string_view error;
  };
  // In the second case the clash is between two new objects, so names are compared within the call
  // as well as with existing objects. Id 9 is refused because the table has three columns.
  const std::vector<Case> cases = {
      {"text(name=vin_t)", "line 1 column 1: object name already exists: vin_t"},
      {"text(name=a) text(name=a)", "line 1 column 14: object name already exists: a"},
      {"column(name=c id=9)", "line 1 column 1: a column object needs the id of a table column"},
      {"table(column=(type=long name=x))", "line 1 column 1: cannot create table"},
      {"text(name=a) garbage", "line 1 column 14: clause expected"},
      {"text(name=a", "line 1 column 12: ')' expected"},
      {"", "line 1 column 1: clause expected"},
  };
  const size_t before = d->objects.size();
  for (const Case& c : cases) {
    EXPECT_FALSE(d->Create(c.clauses, &error)) << c.clauses;
    EXPECT_EQ(error, c.error);
    // Cases such as `text(name=a) garbage` start with a valid clause, so an unchanged count shows
    // that nothing is added before all of the text has been accepted. A leftover `a` would also
    // make later cases fail with a different message.
    EXPECT_EQ(d->objects.size(), before);
  }
}

}  // namespace
}  // namespace rt::dw
