/*
 * A click enters at pfc_clicked, which notes the row and hands it to of_rowselect; that picks one
 * of three selection methods by the style. Each of them first asks GridFor for the grid, so a dead
 * requestor or a row out of range leaves the selection alone. Only the extended method uses the
 * anchor row, which lasts from click to click. The button events just maintain the pressed flags.
 */
#include "pfc/pfc_n_cst_dwsrv_rowselection.h"

#include <algorithm>

#include "core/library.h"
#include "pfc/keyboard.h"

namespace rt {

RT_DEFINE_CLASS(pfc_n_cst_dwsrv_rowselection, "n_cst_dwsrv") {
  using S = pfc_n_cst_dwsrv_rowselection;
  c.Function("of_setstyle", &S::of_setstyle)
      .Function("of_getstyle", &S::of_getstyle)
      .Function("of_rowselect", &S::of_rowselect)
      .Function("of_rowselectsingle", &S::of_rowselectsingle)
      .Function("of_rowselectmulti", &S::of_rowselectmulti)
      .Function("of_rowselectext", &S::of_rowselectext)
      .Function("of_buttonup", &S::of_buttonup)
      .Event("pfc_clicked", &S::pfc_clicked)
      .Event("pfc_lbuttondown", &S::pfc_lbuttondown)
      .Event("pfc_lbuttonup", &S::pfc_lbuttonup)
      .Event("pfc_rbuttonup", &S::pfc_rbuttonup);
}

Integer pfc_n_cst_dwsrv_rowselection::of_setstyle(Integer ai_style) {
  if (ai_style.IsNull() || ai_style.value() < kSingle || ai_style.value() > kExtended) return Integer(-1);
  ii_style = ai_style;
  return Integer(1);
}

// Checked anew on each call, since the grid may have died or lost rows since the last click. Row 0
// must stop here: SelectRow takes it to mean all rows.
dw::DataWindow* pfc_n_cst_dwsrv_rowselection::GridFor(const Long& row) const {
  dw::DataWindow* grid = idw_requestor.get();
  if (!grid || row.IsNull() || row.value() < 1 || row > grid->RowCount()) return nullptr;
  return grid;
}

Integer pfc_n_cst_dwsrv_rowselection::of_rowselect(Long al_row) {
  switch (ii_style.value()) {
    case kSingle:
      return of_rowselectsingle(al_row);
    case kMultiple:
      return of_rowselectmulti(al_row);
    case kExtended:
      // The keys are read at this moment, so they must still be held when the click is handled.
      return of_rowselectext(al_row, KeyDown(ModifierKey::kControl), KeyDown(ModifierKey::kShift));
    default:
      return Integer(0);
  }
}

Integer pfc_n_cst_dwsrv_rowselection::of_rowselectsingle(Long al_row) {
  dw::DataWindow* grid = GridFor(al_row);
  if (!grid) return Integer(-1);
  // Clearing all rows has to come first, or it would undo the selection of the clicked one.
  grid->SelectRow(Long(0), false);
  grid->SelectRow(al_row, true);
  return Integer(1);
}

Integer pfc_n_cst_dwsrv_rowselection::of_rowselectmulti(Long al_row) {
  dw::DataWindow* grid = GridFor(al_row);
  if (!grid) return Integer(-1);
  grid->SelectRow(al_row, Not(grid->IsSelected(al_row)));
  return Integer(1);
}

Integer pfc_n_cst_dwsrv_rowselection::of_rowselectext(Long al_row, Boolean ab_ctrl, Boolean ab_shift) {
  dw::DataWindow* grid = GridFor(al_row);
  if (!grid) return Integer(-1);
  const bool ctrl = ab_ctrl.value();
  if (!ab_shift.value()) {
    if (ctrl) {
      grid->SelectRow(al_row, Not(grid->IsSelected(al_row)));
    } else {
      grid->SelectRow(Long(0), false);
      grid->SelectRow(al_row, true);
    }
    // Plain and Ctrl clicks both move the anchor, even when Ctrl has just deselected the row.
    // Shift clicks keep a valid anchor, so successive ranges turn on the same row.
    il_anchorrow = al_row;
    return Integer(1);
  }
  // An anchor that no longer names a row starts the range here.
  if (!GridFor(il_anchorrow)) il_anchorrow = al_row;
  if (!ctrl) grid->SelectRow(Long(0), false);
  // The anchor may lie on either side of the click: with anchor 7, Shift on row 4 selects 4 to 7,
  // and a following Shift on row 9 selects 7 to 9.
  const int32_t from = std::min(il_anchorrow.value(), al_row.value());
  const int32_t to = std::max(il_anchorrow.value(), al_row.value());
  for (int32_t r = from; r <= to; ++r) grid->SelectRow(Long(r), true);
  return Integer(1);
}

Integer pfc_n_cst_dwsrv_rowselection::of_buttonup() {
  ib_lbuttonpressed = false;
  ib_rbuttonpressed = false;
  return Integer(1);
}

Integer pfc_n_cst_dwsrv_rowselection::pfc_clicked(Integer, Integer, Long row, Ref<dw::DwObject> dwo) {
  // Only the lower bound is tested here; a row past the last is noted as clicked and then gets -1
  // from the selection method.
  if (!idw_requestor.IsValid() || !dwo.IsValid() || row.IsNull() || row.value() < 1) return Integer(-1);
  il_currclickedrow = row;
  return of_rowselect(row);
}

Long pfc_n_cst_dwsrv_rowselection::pfc_lbuttondown(ULong, Integer, Integer) {
  ib_lbuttonpressed = true;
  ib_rbuttonpressed = false;
  return Long(0);
}

Long pfc_n_cst_dwsrv_rowselection::pfc_lbuttonup(ULong, Integer, Integer) {
  of_buttonup();
  return Long(0);
}

Long pfc_n_cst_dwsrv_rowselection::pfc_rbuttonup(ULong, Integer, Integer) {
  of_buttonup();
  return Long(0);
}

}  // namespace rt
