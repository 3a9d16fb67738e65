// Save as WKS and dBASE2: the records and bytes of the files.
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "core/datetime.h"
#include "core/strings.h"
#include "dw/save/dbase2_writer.h"
#include "dw/save/wks_writer.h"
#include "testing/grid.h"
#include "tests/dw/save_fixture.h"

namespace rt::dw::testing {
namespace {

using SaveBinary = SaveTest;

// Saves grids as WKS and dBASE2 and checks the files byte by byte. The WKS tests split a file with
// Records, which walks it by the little-endian numbers that U16 reads, and turn each cell record
// into short text with Cell. The dBASE tests index the bytes directly: an 8-byte header, 16-byte
// field descriptors, and records from byte 521 on. A refused save must answer -1 and leave no file
// behind.
uint16_t U16(const std::string& s, size_t at) {
  // Without the unsigned casts, a byte such as 0xBC would be sign-extended to 0xFFBC where char is
  // signed and spoil the high byte.
  return static_cast<uint16_t>(static_cast<unsigned char>(s[at]) | static_cast<unsigned char>(s[at + 1]) << 8);
}

// One record without its four leading bytes, the two-byte opcode and the two-byte length.
struct WksRecord {
  uint16_t opcode;
  std::string data;
};

// The records of a worksheet; fails the test when one overruns the file.
std::vector<WksRecord> Records(const std::string& file) {
  std::vector<WksRecord> records;
  size_t at = 0;
  while (at + 4 <= file.size()) {
    const uint16_t length = U16(file, at + 2);
    // An overrun does not stop the walk here: substr ends at the end of the file, at moves past
    // it, and the loop finishes.
    EXPECT_LE(at + 4 + length, file.size());
    records.push_back({U16(file, at), file.substr(at + 4, length)});
    at += 4 + length;
  }
  // One to three stray bytes after the last record end the loop quietly but fail here.
  EXPECT_EQ(at, file.size());
  return records;
}

// "col,row:text" of a label, "col,row=number" of a number.
std::string Cell(const WksRecord& r) {
  // data holds a format byte, the column at 1, the row at 3, and the value from 5 on.
  const std::string where = std::to_string(U16(r.data, 1)) + "," + std::to_string(U16(r.data, 3));
  EXPECT_EQ(static_cast<unsigned char>(r.data[0]), 0xFF);
  if (r.opcode == 0x000F) {
    EXPECT_EQ(r.data.back(), '\0');
    // Drops the five leading bytes and the closing NUL; the ' prefix stays in the text.
    return where + ":" + FromCp936(r.data.substr(5, r.data.size() - 6));
  }
  EXPECT_EQ(r.opcode, 0x000E);
  EXPECT_EQ(r.data.size(), 13u);
  double v;
  // The number starts at the odd offset 5, so it is copied out and not read through a double
  // pointer.
  std::memcpy(&v, r.data.data() + 5, 8);
  std::ostringstream text;
  // The default precision is six significant digits, just enough for 30000.5.
  text << where << "=" << v;
  return text.str();
}

TEST_F(SaveBinary, WksRecordsHoldLabelsAndNumbersAtTheirCells) {
  ASSERT_EQ(Save("C:\\cars.wks", SaveAsType::kWks), 1);
  const std::vector<WksRecord> records = Records(Bytes("cars.wks"));
  ASSERT_GE(records.size(), 3u);
  EXPECT_EQ(records.front().opcode, 0x0000);
  EXPECT_EQ(records.front().data, std::string("\x04\x04", 2));
  EXPECT_EQ(records[1].opcode, 0x0006);
  EXPECT_EQ(records[1].data, std::string("\0\0\0\0\x04\0\x03\0", 8));  // columns 0..4, rows 0..3
  EXPECT_EQ(records.back().opcode, 0x0001);
  EXPECT_EQ(records.back().data, "");
  std::vector<std::string> cells;
  // Leaves out the first two records and the last, which are checked above. A null cell has no
  // record: row 2 lacks columns 1 and 3, row 3 lacks column 4.
  for (size_t i = 2; i + 1 < records.size(); ++i) cells.push_back(Cell(records[i]));
  EXPECT_EQ(cells, (std::vector<std::string>{
                       "0,0:'车名", "1,0:'Price & <tax>", "2,0:'qty", "3,0:'sold", "4,0:'Note",  //
                       "0,1:'奔驰", "1,1=30000.5", "2,1=2", "3,1:'2024-01-05", "4,1:'a\"b\tc",  //
                       "0,2:'Audi", "2,2=1", "4,2:'line1\r\nline2",                                //
                       "0,3:'O'Brien & <Co>", "1,3=-12.25", "2,3=7", "3,3:'1999-12-31"}));
  // The label record of 奔驰: its length, then format, column, row, prefix, text, NUL.
  EXPECT_EQ(records[7].data, std::string("\xFF\0\0\x01\0'\xB1\xBC\xB3\xDB\0", 11));
}

// 中 takes two bytes in code page 936. The x shifts one note by a byte, so a cut at a fixed byte
// count would split a character in one of the two.
TEST_F(SaveBinary, WksLabelsAreCutAtACharacterBoundary) {
  std::string long_text;
  for (int i = 0; i < 130; ++i) long_text += "中";
  ASSERT_EQ(engine().SetItem(1, "note", Any(String("x" + long_text))), 1);
  ASSERT_EQ(engine().SetItem(2, "note", Any(String(long_text))), 1);
  // Saved without headings, since the heading Note would be one more label in column 4.
  ASSERT_EQ(Save("C:\\cars.wks", SaveAsType::kWks, false), 1);
  std::vector<std::string> notes;
  for (const WksRecord& r : Records(Bytes("cars.wks"))) {
    if (r.opcode != 0x000F || U16(r.data, 1) != 4) continue;
    EXPECT_LE(r.data.size() - 6, static_cast<size_t>(WksWriter::kMaxLabelBytes));  // prefix and text
    notes.push_back(FromCp936(r.data.substr(6, r.data.size() - 7)));
  }
  // 239 bytes after the prefix: "x" and 119 characters, or 119 characters.
  std::string x119 = "x", c119;
  for (int i = 0; i < 119; ++i) {
    x119 += "中";
    c119 += "中";
  }
  EXPECT_EQ(notes, (std::vector<std::string>{x119, c119}));
}

// The fixture already holds three rows, so the import fills the sheet exactly. The heading line of
// the second save is one row too many.
TEST_F(SaveBinary, WksRefusesMoreRowsThanASheetHolds) {
  std::string rows;
  for (int i = 0; i < WksWriter::kMaxRows - 3; ++i) rows += "x\n";
  ASSERT_EQ(engine().ImportString(rows), WksWriter::kMaxRows - 3);  // kMaxRows rows in all
  EXPECT_EQ(Save("C:\\a.wks", SaveAsType::kWks, false), 1);
  EXPECT_EQ(Save("C:\\b.wks", SaveAsType::kWks, true), -1);
  EXPECT_EQ(Listing(), std::vector<std::string>{"a.wks"});
}

TEST_F(SaveBinary, DbaseHeaderFieldsAndRecords) {
  // The header carries the date of the save, here as the bytes 12, 31 and 26, so the clock has to
  // stand still.
  Clock::Set(DateTime(Date(2026, 12, 31), Time(17, 0, 0)));
  ASSERT_EQ(Save("C:\\cars.dbf", SaveAsType::kDbase2), 1);
  Clock::UseSystemTime();
  const std::string dbf = Bytes("cars.dbf");
  // One flag byte and the five field widths make 102, the \x66\x00 in the header.
  const size_t record = 1 + 20 + 20 + 11 + 10 + 40;
  // 521 is 8 + 32 * 16 + 1: the descriptor area keeps its full size even for five fields. The last
  // 1 is the closing \x1A.
  ASSERT_EQ(dbf.size(), 521 + 3 * record + 1);
  EXPECT_EQ(dbf.substr(0, 8), std::string("\x02\x03\x00\x0C\x1F\x1A\x66\x00", 8));
  struct Descriptor {
    std::string name;
    char type;
    int length, decimals;
  };
  const Descriptor fields[] = {
      {"NAME", 'C', 20, 0}, {"PRICE", 'N', 20, 2}, {"QTY", 'N', 11, 0}, {"SOLD", 'C', 10, 0}, {"NOTE", 'C', 40, 0}};
  for (size_t i = 0; i < 5; ++i) {
    const std::string d = dbf.substr(8 + 16 * i, 16);
    std::string name = fields[i].name;
    name.resize(11, '\0');
    EXPECT_EQ(d.substr(0, 11), name) << i;
    EXPECT_EQ(d[11], fields[i].type) << i;
    EXPECT_EQ(static_cast<unsigned char>(d[12]), fields[i].length) << i;
    EXPECT_EQ(d.substr(13, 2), std::string(2, '\0')) << i;
    EXPECT_EQ(static_cast<unsigned char>(d[15]), fields[i].decimals) << i;
  }
  // One \x0D follows the last descriptor in use, at 8 + 80 = 88; from there the bytes are zero up
  // to the second one at 520.
  EXPECT_EQ(dbf[8 + 16 * 5], '\x0D');
  EXPECT_EQ(dbf.substr(8 + 16 * 5 + 1, 520 - (8 + 16 * 5 + 1)), std::string(520 - (8 + 16 * 5 + 1), '\0'));
  EXPECT_EQ(dbf[520], '\x0D');
  // The text may not be longer than n, because n - s.size() is unsigned and would wrap.
  const auto pad = [](std::string s, size_t n) { return s + std::string(n - s.size(), ' '); };
  const auto right = [](std::string s, size_t n) { return std::string(n - s.size(), ' ') + s; };
  // Texts stand at the left of their field and numbers at the right. The nulls in price, sold and
  // note are all spaces.
  EXPECT_EQ(dbf.substr(521),
            " " + pad("\xB1\xBC\xB3\xDB", 20) + right("30000.50", 20) + right("2", 11) + "2024-01-05" +
                pad("a\"b\tc", 40) +  //
                " " + pad("Audi", 20) + std::string(20, ' ') + right("1", 11) + std::string(10, ' ') +
                pad("line1\r\nline2", 40) +  //
                " " + pad("O'Brien & <Co>", 20) + right("-12.25", 20) + right("7", 11) + "1999-12-31" +
                std::string(40, ' ') + "\x1A");
}

TEST_F(SaveBinary, DbaseTextsAreCutAtACharacterBoundaryAndNumbersOverflowToAsterisks) {
  ASSERT_EQ(engine().SetItem(1, "name", Any(String("a一二三四五六七八九十"))), 1);  // 21 bytes
  ASSERT_EQ(Save("C:\\cars.dbf", SaveAsType::kDbase2), 1);
  const std::string dbf = Bytes("cars.dbf");
  // Byte 521 is the record's flag, so the name starts at 522. The a and nine characters take 19
  // bytes; a tenth would need 21, so a space fills the field.
  EXPECT_EQ(FromCp936(dbf.substr(522, 20)), "a一二三四五六七八九 ");

  Ref<PowerObject> ds = runtime().Create("datastore");
  ASSERT_TRUE(rt::testing::Define(dynamic_cast<DataStore&>(*ds).engine(),
                                  "release 9;\ntable(column=(type=number name=n ) column=(type=int name=i ) )\n",
                                  "1e30\t-32768\n-0.5\t5\n"));
  ASSERT_EQ(Save(*ds, "C:\\n.dbf", SaveAsType::kDbase2), 1);
  const std::string n = Bytes("n.dbf");
  // 1e30 has 31 digits before the point and cannot fit in 20 bytes. The number column is written
  // with six decimals; the int column is six wide, just enough for -32768.
  EXPECT_EQ(n.substr(521), " " + std::string(20, '*') + "-32768" + " " + std::string(11, ' ') + "-0.500000" +
                               std::string(5, ' ') + "5" + "\x1A");
}

// Names are put in capitals and cut to ten bytes. customer_nickname becomes CUSTOMER_N, which is
// taken, so its end gives way to _2. A leading digit or underscore gets an F before it, and 车主,
// which has no usable character, is named after its position, 4.
TEST(DbaseFieldNames, MadeUniqueAndValid) {
  auto e = rt::testing::MakeEngine(R"src(release 9;
table(column=(type=long name=qty ) column=(type=long name=customer_name ) column=(type=long name=customer_nickname )
 column=(type=long name=车主 ) column=(type=long name=1st ) column=(type=long name=_x ) column=(type=long name=名name )
 column=(type=long name=abcdefghij_2 ) column=(type=long name=abcdefghij_3 ) )
)src");
  EXPECT_EQ(Dbase2Writer::FieldNames(e->definition()),
            (std::vector<std::string>{"QTY", "CUSTOMER_N", "CUSTOMER_2", "FIELD4", "F1ST", "F_X", "NAME",
                                      "ABCDEFGHIJ", "ABCDEFGH_2"}));
}

TEST_F(SaveBinary, DbaseRefusesWhatDbaseTwoCannotHold) {
  std::string columns;
  for (int i = 1; i <= 33; ++i) columns += " column=(type=long name=c" + std::to_string(i) + " )";
  // First 33 fields, where the descriptor area has room for 32; then four fields whose record
  // would take 1 + 4 * 254 = 1017 bytes. No rows are loaded, so the definition alone causes the
  // refusal.
  const std::string cases[] = {
      "release 9;\ntable(" + columns + " )\n",
      "release 9;\ntable(column=(type=char(254) name=a ) column=(type=char(254) name=b ) column=(type=char(254) "
      "name=c ) column=(type=char(254) name=d ) )\n",
  };
  for (const std::string& source : cases) {
    Ref<PowerObject> ds = runtime().Create("datastore");
    ASSERT_EQ(dynamic_cast<DataStore&>(*ds).engine().SetDefinition(source), 1);
    EXPECT_EQ(Save(*ds, "C:\\x.dbf", SaveAsType::kDbase2), -1);
  }
  EXPECT_EQ(Listing(), std::vector<std::string>{});
}

}  // namespace
}  // namespace rt::dw::testing
