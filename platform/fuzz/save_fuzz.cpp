// SaveAs of fuzzed rows, a fuzzed SELECT and a fuzzed file name in every
// format, and the Excel workbooks with a fuzzed display format of a date:
// never a crash; a save answering 1 leaves the file (and the folder of a
// drive not made before), one answering -1 leaves nothing, not even a
// drive's folder, and no temporary file is ever left behind.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

#include "dw/engine.h"
#include "dw/save/sql_insert_writer.h"
#include "dw/save_as.h"
#include "temp_root.h"

namespace {
const char* kSource = R"src(release 9;
datawindow(units=0 )
header(height=72 )
detail(height=84 )
table(column=(type=char(8) name=name dbname="car.name" )
 column=(type=decimal(2) name=price dbname="car.price" )
 column=(type=long name=qty dbname="car.qty" values="One	1/Two	2/" )
 column=(type=date name=sold dbname="car.sold" )
 column=(type=number name=rate dbname="car.rate" )
 column=(type=datetime name=at dbname="car.at" )
 column=(type=time name=opens dbname="car.opens" )
 retrieve="SELECT name, price, qty, sold, rate, at, opens FROM car" )
text(band=header name=name_t text="车名" )
column(band=detail id=2 name=price format="#,##0.00" )
column(band=detail id=4 name=sold format="yyyy-mm-dd" )
)src";

size_t Entries(const std::filesystem::path& folder) {
  size_t n = 0;
  for (auto it = std::filesystem::recursive_directory_iterator(folder); it != decltype(it)(); ++it) ++n;
  return n;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto& root = rt::fuzz::Root();
  root.MapDrives();
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(root.path(), ec)) {
    std::filesystem::remove_all(entry.path(), ec);
  }
  std::filesystem::create_directories(root.path() / "c");
  std::filesystem::create_directories(root.path() / "d");
  FuzzedDataProvider in(data, size);
  const std::string select = in.ConsumeRandomLengthString(200);
  const std::string file = in.ConsumeBool() ? "C:\\out.file" : in.ConsumeRandomLengthString(40);
  const std::string format = in.ConsumeRandomLengthString(60);
  const std::string rows = in.ConsumeRemainingBytesAsString();

  rt::dw::FirstSelectTable(select);
  rt::dw::Engine engine;
  if (engine.SetDefinition(kSource) != 1) __builtin_trap();
  engine.ImportString(rows);
  std::string statement = "DataWindow.Table.Select='";
  for (const char c : select) statement += c == '\'' ? std::string("~'") : std::string(1, c);
  engine.Modify(statement + "'");
  std::string dated = "sold.format='";
  for (const char c : format) dated += c == '\'' ? std::string("~'") : std::string(1, c);
  engine.Modify(dated + "'");
  const auto check = [&](auto save) {
    // A save that works may make its drive's folder too.
    const auto drive = rt::PathMap::Get().DriveRootOf(file);
    const size_t made = drive && !std::filesystem::exists(*drive, ec) ? 2 : 1;
    const size_t before = Entries(root.path());
    const int rc = save();
    const size_t after = Entries(root.path());
    if (rc == 1 ? after > before + made : after != before) __builtin_trap();
  };
  for (const char* ending : {".xls", ".xlsx"}) check([&] { return rt::dw::SaveWorkbook(engine, file + ending); });
  for (const auto type : {rt::dw::SaveAsType::kText, rt::dw::SaveAsType::kHtmlTable, rt::dw::SaveAsType::kXml,
                          rt::dw::SaveAsType::kSqlInsert, rt::dw::SaveAsType::kWks, rt::dw::SaveAsType::kDbase2,
                          rt::dw::SaveAsType::kPsReport, rt::dw::SaveAsType::kCsv}) {
    check([&] { return rt::dw::SaveAs(engine, file, type, true, "d_fuzz"); });
  }
  return 0;
}
