// Shared by the save-as tests: drive C: mapped to a fresh folder, a data
// store over d_save_cars holding three rows (Chinese, nulls, a tab, a quote,
// a line break and markup characters among them), and SaveAs called by name.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime.h"
#include "dw/datastore.h"
#include "dw/save/save_as_type.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "win32/path_map.h"

namespace rt::dw::testing {

inline constexpr std::string_view kSaveCars = R"src(release 9;
datawindow(units=0 )
header(height=80 )
detail(height=84 )
table(column=(type=char(20) name=name dbname="car.name" )
 column=(type=decimal(2) name=price dbname="car.price" )
 column=(type=long name=qty dbname="car.qty" values="一~t1/two~t2/" )
 column=(type=date name=sold dbname="car.sold" )
 column=(type=char(40) name=note dbname="car.note" )
 retrieve="SELECT name, price, qty, sold, note FROM car" update="car" )
text(band=header name=name_t text="车名" x=0 y=0 width=200 height=60 )
text(band=header name=price_t text="Price & <tax>" x=200 y=0 width=200 height=60 )
text(band=header name=note_t text="Note" x=800 y=0 width=200 height=60 )
text(band=detail name=sold_t text="not a heading" x=0 y=0 width=10 height=10 )
column(band=detail id=1 name=name x=0 y=0 width=200 height=60 )
column(band=detail id=2 name=price format="#,##0.00" x=200 y=0 width=200 height=60 )
column(band=detail id=3 name=qty x=400 y=0 width=200 height=60 edit.codetable=yes )
column(band=detail id=4 name=sold format="yyyy/mm/dd" x=600 y=0 width=200 height=60 )
column(band=detail id=5 name=note x=800 y=0 width=200 height=60 )
)src";

// name, price, qty, sold, note; row 2 has null price and sold, row 3 a null note.
inline constexpr std::string_view kSaveRows =
    "奔驰\t30000.5\t2\t2024-01-05\t\"a\"\"b\tc\"\r\n"
    "Audi\t\t1\t\t\"line1\r\nline2\"\r\n"
    "O'Brien & <Co>\t-12.25\t7\t1999-12-31\t\r\n";

class SaveTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    PathMap::Get().Reset();
    folder_.MapDrive('C', "c");
    store_ = runtime().Create("datastore");
    store_->SetProperty("dataobject", String("d_save_cars"));
    ASSERT_EQ(store().engine().ImportString(kSaveRows), 3);
  }

  DataStore& store() { return *dynamic_cast<DataStore*>(store_.get()); }
  Engine& engine() { return store().engine(); }

  // SaveAs by name on the store.
  long Save(std::string_view file, SaveAsType type, bool headings = true) {
    return Save(*store_, file, type, headings);
  }
  static long Save(PowerObject& owner, std::string_view file, SaveAsType type, bool headings = true) {
    return owner.Call("saveas", {String(std::string(file)), Long(static_cast<int32_t>(type)), Boolean(headings)})
        .as<Long>()
        .value();
  }

  // A file's bytes by its name under C:.
  std::string Bytes(const std::string& name) const { return folder_.Read(std::filesystem::path("c") / name); }
  // The names under C:, hidden ones included, sorted.
  std::vector<std::string> Listing() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_ / "c")) {
      names.push_back(entry.path().lexically_relative(folder_ / "c").string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }

  rt::testing::TempFolder folder_{"rt_save"};
  Ref<PowerObject> store_;
};

}  // namespace rt::dw::testing
