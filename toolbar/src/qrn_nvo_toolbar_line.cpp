#include "qrn_nvo_toolbar_line.h"

#include "core/library.h"
#include "qrn_nvo_api.h"

using rt::Boolean;
using rt::Long;

Long qrn_nvo_toolbar_line::of_paint(rt::ULong dc) {
  g_api().drawedge(dc, hus_r, ToULong(qrn_nvo_api::bdr_sunkenouter), ToULong(qrn_nvo_api::bf_rect));
  return Long(0);
}

Long qrn_nvo_toolbar_line::of_getrect(us_rect& r) {
  r.left = hus_r.left - Long(2);
  r.right = r.left + Long(6);
  r.top = hus_r.top - Long(3);
  r.bottom = hus_r.bottom + Long(3);
  return Long(0);
}

Long qrn_nvo_toolbar_line::of_setrect(us_rect r) {
  hus_r.left = r.left + Long(2);
  hus_r.right = hus_r.left + Long(2);
  hus_r.top = r.top + Long(3);
  hus_r.bottom = r.bottom - Long(3);
  return Long(0);
}

Boolean qrn_nvo_toolbar_line::of_isbutton() { return false; }
Boolean qrn_nvo_toolbar_line::of_mousein() { return false; }

RT_DEFINE_CLASS(qrn_nvo_toolbar_line, "qrn_nvo_toolbar_object") {
  c.Function<Boolean()>("of_mousein", &qrn_nvo_toolbar_line::of_mousein);
}
