// Save as HTMLTable and XML: escaped UTF-8 markup.
#include <string>

#include "dw/save/xml_writer.h"
#include "tests/dw/save_fixture.h"

namespace rt::dw::testing {
namespace {

using SaveMarkup = SaveTest;

// Saves grids as HTML tables and XML and compares the markup with the expected bytes. HTML shows
// what a user would see: display formats, code table texts and drop-down display values. XML holds
// the plain values, so a price of 30,000.50 in HTML is 30000.5 there, and a qty of two is 2. Both
// escape markup characters and carriage returns. The last tests cover characters that XML does not
// allow in values and names.
TEST_F(SaveMarkup, HtmlTableShowsDisplayFormatsAndCodeTablesEscaped) {
  ASSERT_EQ(Save("C:\\cars.htm", SaveAsType::kHtmlTable), 1);
  EXPECT_EQ(Bytes("cars.htm"),
            "<!DOCTYPE html>\r\n<html>\r\n<head>\r\n<meta charset=\"utf-8\">\r\n</head>\r\n<body>\r\n<table>\r\n"
            "<tr><th>车名</th><th>Price &amp; &lt;tax&gt;</th><th>qty</th><th>sold</th><th>Note</th></tr>\r\n"
            "<tr><td>奔驰</td><td>30,000.50</td><td>two</td><td>2024/01/05</td><td>a&quot;b\tc</td></tr>\r\n"
            "<tr><td>Audi</td><td></td><td>一</td><td></td><td>line1&#13;\nline2</td></tr>\r\n"
            "<tr><td>O&#39;Brien &amp; &lt;Co&gt;</td><td>-12.25</td><td>7</td><td>1999/12/31</td><td></td></tr>\r\n"
            "</table>\r\n</body>\r\n</html>\r\n");
  ASSERT_EQ(Save("C:\\bare.htm", SaveAsType::kHtmlTable, false), 1);
  EXPECT_EQ(Bytes("bare.htm").find("<th>"), std::string::npos);
}

TEST_F(SaveMarkup, HtmlShowsTheDropDownDisplayValue) {
  Ref<PowerObject> ds = runtime().Create("datastore");
  ds->SetProperty("dataobject", String("d_save_stock"));
  Engine& e = dynamic_cast<DataStore&>(*ds).engine();
  Engine* child = e.GetChild("kind");
  ASSERT_NE(child, nullptr);
  ASSERT_EQ(child->ImportString("1\tNew\n2\t<Used>\n"), 2);
  // Kind 2 finds its name in the child's rows, 9 matches no kind_id and is shown as it is, and the
  // null of V3 gives an empty cell.
  ASSERT_EQ(e.ImportString("V1\t2\nV2\t9\nV3\t\n"), 3);
  ASSERT_EQ(Save(*ds, "C:\\stock.htm", SaveAsType::kHtmlTable, false), 1);
  const std::string html = Bytes("stock.htm");
  EXPECT_NE(html.find("<table>\r\n<tr><td>V1</td><td>&lt;Used&gt;</td></tr>\r\n<tr><td>V2</td><td>9</td></tr>\r\n"
                      "<tr><td>V3</td><td></td></tr>\r\n</table>"),
            std::string::npos)
      << html;
}

// The elements are named after the data object and its columns. An XML parser turns a literal CR
// LF into one LF, so only the character reference keeps the carriage return of line1.
TEST_F(SaveMarkup, XmlDocumentWithEscapedValuesAndEmptyNulls) {
  ASSERT_EQ(Save("C:\\cars.xml", SaveAsType::kXml), 1);
  EXPECT_EQ(Bytes("cars.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<d_save_cars>\r\n"
            "  <d_save_cars_row>\r\n    <name>奔驰</name>\r\n    <price>30000.5</price>\r\n    <qty>2</qty>\r\n"
            "    <sold>2024-01-05</sold>\r\n    <note>a&quot;b\tc</note>\r\n  </d_save_cars_row>\r\n"
            "  <d_save_cars_row>\r\n    <name>Audi</name>\r\n    <price/>\r\n    <qty>1</qty>\r\n"
            "    <sold/>\r\n    <note>line1&#13;\nline2</note>\r\n  </d_save_cars_row>\r\n"
            "  <d_save_cars_row>\r\n    <name>O&#39;Brien &amp; &lt;Co&gt;</name>\r\n    <price>-12.25</price>\r\n"
            "    <qty>7</qty>\r\n    <sold>1999-12-31</sold>\r\n    <note/>\r\n  </d_save_cars_row>\r\n"
            "</d_save_cars>\r\n");
}

TEST_F(SaveMarkup, ControlCharactersAndBrokenUtf8AreReplaced) {
  // The length 7 counts the NUL, without which the text would end after c. The literals are split
  // so that the hex escapes do not take in b and c.
  ASSERT_EQ(engine().SetItem(3, "note", Any(String(std::string("a\x01" "b\xFF" "c\0d", 7)))), 1);
  ASSERT_EQ(Save("C:\\cars.xml", SaveAsType::kXml), 1);
  // The control byte, the broken byte and the NUL each become U+FFFD, in UTF-8 the bytes EF BF BD.
  EXPECT_NE(Bytes("cars.xml").find("<note>a\xEF\xBF\xBD" "b\xEF\xBF\xBD" "c\xEF\xBF\xBD" "d</note>"),
            std::string::npos);
}

TEST(XmlNames, InvalidNamesAreMadeValid) {
  struct Case {
    std::string_view name, expected;
  };
  // A character that cannot stand in a name becomes one underscore. One that may follow but not
  // lead, such as a digit, a hyphen or U+00B7, gets an underscore before it. The colon is replaced
  // too, as it separates namespaces, and names that begin with xml in any case are reserved.
  const Case cases[] = {
      {"price", "price"},       {"车名", "车名"},       {"1st", "_1st"},         {"-x", "_-x"},
      {".x", "_.x"},            {"a b", "a_b"},         {"a:b", "a_b"},          {"a<b>&", "a_b__"},
      {"", "_"},                {"\xFF", "_"},          {"x\xE4", "x_"},         {"XmlData", "_XmlData"},
      {"xml", "_xml"},          {"xm", "xm"},           {"a-b.c_d9", "a-b.c_d9"}, {"_x", "_x"},
      {"\xC2\xB7x", "_\xC2\xB7x"}, {"x\xC2\xB7", "x\xC2\xB7"},
  };
  for (const Case& c : cases) EXPECT_EQ(XmlName(c.name), c.expected) << c.name;
}

}  // namespace
}  // namespace rt::dw::testing
