// The grid to a Word table: a column for each column and computed field
// of the detail band, the objects' tags as the header row, a row for each
// of the grid's rows holding what each object shows in it.
#include "core/strings.h"
#include "nvo_dwtoword_frame.h"
#include "ole/member_path.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;

namespace {

std::string NotConnected(int result) { return "OLE无法连接!错误号:" + std::to_string(result); }

struct TableColumn {
  std::string name, tag;
};

// The detail band's columns and computed fields but "asd", in the grid's
// order; each object's type and band are both asked.
std::vector<TableColumn> Columns(rt::dw::DataWindowMembers& dw) {
  std::vector<TableColumn> out;
  const std::string list = rt::Trim(String(DescribeText(dw, "datawindow.Objects"))).str();
  for (size_t start = 0; start <= list.size();) {
    size_t tab = list.find('\t', start);
    if (tab == std::string::npos) tab = list.size();
    const std::string name = list.substr(start, tab - start);
    start = tab + 1;
    const std::string type = Property(dw, name, ".type");
    const bool detail = Property(dw, name, ".band") == "detail";
    if ((type != "column" && type != "compute") || !detail || name == "asd") continue;
    out.push_back({name, Property(dw, name, ".tag")});
  }
  return out;
}

}  // namespace

Integer nvo_dwtoword::uf_grid_to_word(Ref<rt::dw::DataWindow> adw) {
  rt::dw::DataWindow& dw = *adw;
  ExportScope scope(*this, &dw);
  scope.BusyPointer();
  const int64_t rows = dw.RowCount().value();
  if (rows == 0) return Integer(0);
  const std::vector<TableColumn> columns = Columns(dw);
  if (columns.empty()) return Integer(0);  // Word takes no table without columns
  scope.ClosesProgress();
  uf_setposition(adw);
  scope.Holds(&ole_object);
  if (!Connect(ole_object, &NotConnected)) return Integer(0);

  const int64_t width = static_cast<int64_t>(columns.size());
  const int64_t height = rows + 1;
  WordCall("documents.add");
  WordCall("activedocument.tables.add", {Word("selection.range"), Any(Long(static_cast<int32_t>(height))),
                                         Any(Long(static_cast<int32_t>(width)))});
  for (const TableColumn& c : columns) {
    WordCall("selection.typetext", {Any(String(c.tag))});
    WordCall("selection.moveright", {Any(Long(12))});
  }
  scope.RedrawOff();
  WordCall("selection.moveleft", {Any(Long(12))});
  uo_jdt->st_info.Text = "正在生成WORD文档....";
  std::string value;
  for (int64_t i = 2; i <= height; ++i) {
    for (int64_t j = 1; j <= width; ++j) {
      Progress(static_cast<double>((i - 2) * width + j) / static_cast<double>(height * width));
      const std::string& name = columns[static_cast<size_t>(j - 1)].name;
      if (Property(dw, name, ".type") == "column") value = EvaluateText(dw, "LookupDisplay(" + name + ")", i - 1);
      if (Property(dw, name, ".type") == "compute") value = EvaluateText(dw, Property(dw, name, ".expression"), i - 1);
      WordCall("selection.moveright", {Any(Long(12))});
      WordCall("selection.typetext", {Any(String(value))});
    }
  }
  return Integer(1);
}
