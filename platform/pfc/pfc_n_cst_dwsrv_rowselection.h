// The row-selection service: clicks on the requestor's rows select them by
// the service's style. Single (0) keeps one row selected, multiple (1)
// toggles the clicked row, extended (2) works like a list: a plain click
// selects only that row and anchors there, Ctrl toggles it, Shift selects
// from the anchor to it (Ctrl with Shift adds that range to the selection).
//
// The system's library replaces this class under the same runtime name with
// a descendant that adds its own button event.
#pragma once

#include "core/object.h"
#include "dw/dwobject.h"
#include "pfc/n_cst_dwsrv.h"

namespace rt {

class pfc_n_cst_dwsrv_rowselection : public n_cst_dwsrv {
  RT_DECLARE_CLASS(pfc_n_cst_dwsrv_rowselection)

 public:
  static constexpr int16_t kSingle = 0;
  static constexpr int16_t kMultiple = 1;
  static constexpr int16_t kExtended = 2;

  // 1; -1 for a style other than the three.
  Integer of_setstyle(Integer ai_style);
  Integer of_getstyle() const { return ii_style; }
  // Selects by the style (extended reads the Ctrl and Shift keys); 1, or -1
  // without a requestor or for a row outside its rows. Another style: 0.
  Integer of_rowselect(Long al_row);
  Integer of_rowselectsingle(Long al_row);
  Integer of_rowselectmulti(Long al_row);
  Integer of_rowselectext(Long al_row, Boolean ab_ctrl, Boolean ab_shift);
  // Releasing either button: neither is marked pressed.
  Integer of_buttonup();

  // The left click on a row: -1 without a requestor, a null object or a
  // row below 1, else the selection's result.
  Integer pfc_clicked(Integer xpos, Integer ypos, Long row, Ref<dw::DwObject> dwo);
  Long pfc_lbuttondown(ULong flags, Integer xpos, Integer ypos);
  Long pfc_lbuttonup(ULong flags, Integer xpos, Integer ypos);
  Long pfc_rbuttonup(ULong flags, Integer xpos, Integer ypos);

  // Instance variables (protected in the original; public for the tests).
  Integer ii_style = Integer(kSingle);
  Boolean ib_lbuttonpressed = false;
  Boolean ib_rbuttonpressed = false;
  Long il_currclickedrow = Long(0);
  Long il_anchorrow = Long(0);

 private:
  // The requestor when valid and `row` one of its rows.
  dw::DataWindow* GridFor(const Long& row) const;
};

}  // namespace rt
