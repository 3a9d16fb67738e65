// Code selection: uf_selectcode checks that a column takes a code from a
// drop-down grid, lets the user pick one in w_dwselectcode and writes it
// into the cell.
#include <algorithm>
#include <cmath>

#include "core/convert.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "dw/syntax/describe_answer.h"
#include "u_xsv_dwselectcodeattrib.h"
#include "u_xsv_dwserver.h"
#include "ui/desktop.h"

using rt::Any;
using rt::Integer;
using rt::Long;
using rt::String;

// Answers 0 when the column takes no code or the user leaves without one, 1 after the dialog has
// ended with a result, and also 1 for a column that is not of character type. A negative status
// from the dialog is handed on unchanged.
Integer u_xsv_dwserver::uf_selectcode(const Grid& adw, const rt::Ref<rt::dw::DwObject>& dwo, const Long& row) {
  rt::dw::DataWindow& grid = *adw;
  if (dwo->GetProperty("type").as<String>() != String("column")) return 0;
  const String name = dwo->Name();
  if (grid.Describe(name + ".protect") != String("0")) return 0;
  const Integer tab = rt::ToInteger(grid.Describe(name + ".tabsequence"));
  if (tab.value() == 0 || tab.value() > 30000) return 0;
  if (rt::Left(grid.Describe(name + ".coltype"), 4) != String("char")) return 1;
  const String dataobject = grid.Describe(name + ".dddw.name");
  if (rt::dw::NoDescribeAnswer(dataobject)) return 0;
  const String datacolumn = grid.Describe(name + ".dddw.datacolumn");
  if (rt::dw::NoDescribeAnswer(datacolumn)) return 0;

  const String value = grid.GetItemString(row, name);
  // A null value is written as an empty entry instead of being joined into the text.
  const String parameter = "[dataobject=" + dataobject + "][valuecolumn=" + datacolumn + "]" +
                           (value.IsNull() ? String("[value=]") : "[value=" + value + "]");
  u_xsv_dwselectcodeattrib lnv_parm;
  lnv_parm.adw = adw;
  lnv_parm.dwo = dwo;
  lnv_parm.row = row;
  lnv_parm.stringparm = parameter;
  // The record lives through the modal dialog, which copies what it needs.
  rt::Ref<rt::ui::Window> dialog;
  rt::ui::OpenWithParm(dialog, Any(rt::RefOf(lnv_parm)), "w_dwselectcode");

  const rt::Double number = rt::message().DoubleParm;
  const double raw = number.IsNull() || std::isnan(number.value()) ? 0.0 : number.value();
  // NaN has already become 0, and the clamp keeps the cast within 16 bits: 40000 ends as 32767,
  // and -3 stays -3.
  const int16_t status = static_cast<int16_t>(std::trunc(std::clamp(raw, -32768.0, 32767.0)));
  const String code = rt::message().StringParm;
  if (status < 0) return status;
  if (status == 0 && code.empty()) {
    grid.SetFocus();
    return 0;
  }
  grid.SetRedraw(false);
  if (!code.IsNull() && !code.empty()) {
    // SetItem does not raise itemchanged by itself, so the event is triggered by hand, after the
    // write, and its script finds the new code in the cell.
    grid.SetItem(row, name, code);
    grid.TriggerEvent("itemchanged", {Any(row), Any(dwo), Any(code)});
  }
  grid.SetRedraw(true);
  return 1;
}
