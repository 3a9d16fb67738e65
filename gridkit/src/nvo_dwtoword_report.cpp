// Nested reports: the rows a report object shows for one parent row, and
// their objects drawn at the report object's corner on the Word page,
// reports inside them in turn.
#include <cctype>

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

// The arguments=( list of the table block of a syntax text, parentheses
// included, or "" when the table declares none. Quoted texts are skipped, so
// the word "arguments" in a retrieve, a text or a stored row is passed over.
std::string TableArguments(const std::string& syntax) {
  int depth = 0;
  bool in_table = false;
  for (size_t i = 0; i < syntax.size(); ++i) {
    const char c = syntax[i];
    if (c == '"') {
      for (++i; i < syntax.size() && syntax[i] != '"'; ++i) {
        if (syntax[i] == '~') ++i;
      }
      continue;
    }
    if (c == '(') {
      ++depth;
    } else if (c == ')') {
      if (--depth == 0 && in_table) return "";
    } else if (std::isalpha(static_cast<unsigned char>(c)) && (i == 0 || !std::isalnum(static_cast<unsigned char>(syntax[i - 1])))) {
      size_t j = i;
      while (j < syntax.size() && (std::isalnum(static_cast<unsigned char>(syntax[j])) || syntax[j] == '_' || syntax[j] == '.')) ++j;
      const std::string word = rt::ToLowerAscii(syntax.substr(i, j - i));
      size_t k = j;
      while (k < syntax.size() && (syntax[k] == ' ' || syntax[k] == '\t' || syntax[k] == '\r' || syntax[k] == '\n')) ++k;
      if (depth == 0 && word == "table" && k < syntax.size() && syntax[k] == '(') in_table = true;
      if (depth == 1 && in_table && word == "arguments" && k < syntax.size() && syntax[k] == '=') {
        const size_t open = syntax.find('(', k);
        if (open == std::string::npos) return "";
        int inner = 0;
        for (size_t m = open; m < syntax.size(); ++m) {
          if (syntax[m] == '"') {
            for (++m; m < syntax.size() && syntax[m] != '"'; ++m) {
              if (syntax[m] == '~') ++m;
            }
            continue;
          }
          if (syntax[m] == '(') ++inner;
          if (syntax[m] == ')' && --inner == 0) return syntax.substr(open, m - open + 1);
        }
        return syntax.substr(open);
      }
      i = j - 1;
    }
  }
  return "";
}

// The parent's declared retrieval arguments, each valued for row 1 when its
// type is one of the five the export takes: the entries of the table
// block's arguments list, each a quoted name, a comma and a type word.
std::vector<Argument> ParentArguments(rt::dw::DataWindowMembers& parent) {
  std::vector<Argument> out;
  std::string s = TableArguments(DescribeText(parent, "DataWindow.Syntax"));
  const auto drop = [&s](size_t k) { s = k >= s.size() ? std::string() : s.substr(k); };
  size_t p;
  while ((p = s.find('"')) != std::string::npos) {
    drop(p + 1);
    const size_t close = s.find('"');
    const size_t len = close == std::string::npos ? s.size() : close;
    Argument a;
    a.name = rt::Trim(String(s.substr(0, len))).str();
    drop(len + 1);
    const size_t comma = s.find(',');
    drop(comma == std::string::npos ? 0 : comma + 1);
    const size_t paren = s.find(')');
    const std::string type = LowerTrim(s.substr(0, paren == std::string::npos ? s.size() : paren));
    if (type == "number" || type == "string" || type == "date" || type == "time" || type == "datetime") {
      const String v(EvaluateText(parent, a.name, 1, "evaluate"));
      if (type == "number") a.value = rt::ToDec(v);
      if (type == "string") a.value = v;
      if (type == "date") a.value = rt::ToDate(v);
      if (type == "time") a.value = rt::ToTime(v);
      if (type == "datetime") a.value = rt::ToDateTime(v);
    }
    out.push_back(std::move(a));
    if (paren == std::string::npos) break;
    drop(paren + 1);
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
  if (depth_ == 0) reports_ = 0;  // each of the grid's reports has a budget of its own
  if (depth_ >= kMaxReportDepth || reports_ >= max_nested_reports_) return;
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
