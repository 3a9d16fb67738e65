// Nested reports: the rows a report object shows for one parent row, and
// their objects drawn at the report object's corner on the Word page,
// reports inside them in turn.
#include "core/convert.h"
#include "core/names.h"
#include "core/strings.h"
#include "db/transaction.h"
#include "dw/datawindowchild.h"
#include "dw/engine.h"
#include "dw/syntax/definition.h"
#include "nvo_dwtoword_frame.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::Ref;
using rt::String;

namespace {

// The double-quoted texts of a list, in order: (("vin"),("'A'")) gives vin
// and 'A'.
std::vector<std::string> QuotedItems(const std::string& text) {
  std::vector<std::string> items;
  size_t at = 0;
  while ((at = text.find('"', at)) != std::string::npos) {
    const size_t end = text.find('"', at + 1);
    items.push_back(rt::Trim(String(text.substr(at + 1, end == std::string::npos ? std::string::npos : end - at - 1))).str());
    if (end == std::string::npos) break;
    at = end + 1;
  }
  return items;
}

// A parent's retrieval argument: its name and its value for row 1.
struct Argument {
  std::string name;
  Any value;
};

// The retrieval arguments of the parent's table block (one "name<TAB>type"
// line each), each valued for row 1 when its type is one of the five the
// export takes. The table block's own answer, not the whole syntax, which
// carries every row of the parent.
std::vector<Argument> ParentArguments(rt::dw::DataWindowMembers& parent) {
  std::vector<Argument> out;
  const std::string table = DescribeText(parent, "DataWindow.Table.Arguments");
  if (table == "?" || table == "!") return out;
  for (size_t start = 0; start < table.size();) {
    size_t end = table.find('\n', start);
    if (end == std::string::npos) end = table.size();
    const std::string line = table.substr(start, end - start);
    start = end + 1;
    const size_t tab = line.find('\t');
    Argument a;
    a.name = rt::Trim(String(line.substr(0, tab))).str();
    const std::string type = tab == std::string::npos ? std::string() : LowerTrim(line.substr(tab + 1));
    const bool known = type == "number" || type == "string" || type == "date" || type == "time" || type == "datetime";
    if (known) {
      const String v(EvaluateText(parent, a.name, 1, "evaluate"));
      if (type == "number") a.value = rt::ToDec(v);
      if (type == "string") a.value = v;
      if (type == "date") a.value = rt::ToDate(v);
      if (type == "time") a.value = rt::ToTime(v);
      if (type == "datetime") a.value = rt::ToDateTime(v);
    }
    out.push_back(std::move(a));
  }
  return out;
}

// A column or computed field of the parent, by the parent's own definition.
bool IsColumn(rt::dw::DataWindowMembers& dw, const std::string& name) {
  const rt::dw::Definition& definition = dw.engine().definition();
  if (definition.ColumnIndex(name) > 0) return true;
  const rt::dw::Clause* object = definition.FindObject(name);
  return object && (object->kind == "column" || object->kind == "compute");
}

// A filter text as it stands between the single quotes of a Modify.
std::string QuotedFilter(const std::string& filter) {
  std::string out;
  for (const char c : filter) {
    if (c == '\'' || c == '~') out += '~';
    out += c;
  }
  return out;
}

}  // namespace

long nvo_dwtoword::Retrieve(rt::dw::DataWindowMembers& parent, rt::dw::DataStore& ads, const std::string& report,
                            int64_t row) {
  const std::vector<Argument> declared = ParentArguments(parent);
  std::vector<Any> args;
  for (const std::string& item : QuotedItems(Property(parent, report, ".Nest_Arguments"))) {
    const auto match = std::find_if(declared.begin(), declared.end(), [&](const Argument& a) { return a.name == item; });
    if (match != declared.end()) {
      args.push_back(match->value);
    } else if (IsColumn(parent, item)) {
      args.push_back(TypedValue(parent, row, item));
    } else {
      args.push_back(Any(String(EvaluateText(parent, item, row))));  // an expression, for the row
    }
  }
  if (DescribeText(ads, "DataWindow.Table.Select") != "!") {
    ads.SetTransObject(rt::db::sqlca());
    args.resize(std::max<size_t>(args.size(), 5));
    args.resize(5);
    for (Any& a : args) {
      if (a.IsUnset()) a = Any(String::Null());
    }
    ads.Retrieve(args);
  }
  // The filter of the report as the parent shows it, applied to the rows.
  Ref<rt::dw::DataWindowChild> child;
  if (parent.GetChild(String(report), child).value() == 1 && child) {
    const std::string filter = child->Describe(String("DataWindow.Table.Filter")).str();
    if (!filter.empty() && filter != "?" && filter != "!") {
      ads.Modify(String("DataWindow.Table.Filter='" + QuotedFilter(filter) + "'"));
      ads.Filter();
    }
  }
  return ads.RowCount().value();
}

Long nvo_dwtoword::uf_report_retrieve(Ref<rt::dw::DataWindow> adw, Ref<rt::dw::DataStore> ads, String as_report,
                                      Long ai_row) {
  return Long(static_cast<int32_t>(Retrieve(*adw, *ads, as_report.str(), ai_row.value())));
}

Long nvo_dwtoword::uf_childreport_retrieve(Ref<rt::dw::DataStore> afds, Ref<rt::dw::DataStore> ads,
                                           String as_report, Long ai_row) {
  return Long(static_cast<int32_t>(Retrieve(*afds, *ads, as_report.str(), ai_row.value())));
}

void nvo_dwtoword::uf_export_report(Ref<rt::dw::DataStore> ads, Integer ai_x, Integer ai_y) {
  rt::dw::DataStore& ds = *ads;
  if (depth_ >= kMaxReportDepth || reports_ >= kMaxReports) return;
  struct Depth {
    int& depth;
    explicit Depth(int& d) : depth(d) { ++depth; }
    ~Depth() { --depth; }
  } depth(depth_);
  ++reports_;
  Frame report(ds, true);
  report.store = ads;
  report.units = DescribeText(ds, "DataWindow.Units");
  OwnedStore children;
  report.children = children.get();
  // The corner in the report's own units, as the integers it came in.
  const auto own_units = [&](const Integer& pixels, const char* axis) {
    const Long n = uf_zhuanhuan(String("1"), String(report.units), Long(pixels.value()), String(axis));
    return static_cast<int16_t>(n.value());
  };
  report.offset_x = own_units(ai_x, "x");
  report.offset_y = own_units(ai_y, "y");
  const std::string processing = DescribeText(ds, "DataWindow.Processing");
  if (processing != "0" && processing != "1") {
    report_left_ = rt::Decimal(ai_x.value()) * kPointsPerPixel;
    report_top_ = rt::Decimal(ai_y.value()) * kPointsPerPixel;
    uf_to_word_other_report(ads);
    return;
  }
  if (ds.RowCount().value() == 0) return;
  report.footer = TextToLong(DescribeText(ds, "DataWindow.Footer.Height"));
  ListObjects(report);
  report.detail_autosize = rt::ToLowerAscii(DescribeText(ds, "DataWindow.Detail.Height.AutoSize"));
  uf_bandsheight_report(ads);
  MeasureDetail(report, ReportBands());
  for (const std::string& name : report.objects) {
    const std::string band = rt::ToLowerAscii(Property(ds, name, ".Band"));
    ii_end_dwc = RepeatsWithRows(band) ? ds.RowCount() : Long(1);
    for (int64_t row = 1; row <= ii_end_dwc.value(); ++row) DrawRow(report, name, row);
  }
}
