// Which of a window's thirteen standard data actions its menu offers
// enabled, one flag per action, read and set by action name ("save",
// "saveas", ..., "print"; any letter case, nothing around it). The
// application creates, fills and reads the record; the libraries do not.
#pragma once

#include "core/message.h"

class u_xsv_menuenattrib : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_menuenattrib)

 public:
  RT_VARIABLE(rt::Boolean, ib_savemenu) = true;
  RT_VARIABLE(rt::Boolean, ib_saveasmenu) = true;
  RT_VARIABLE(rt::Boolean, ib_insertmenu) = true;
  RT_VARIABLE(rt::Boolean, ib_deletemenu) = true;
  RT_VARIABLE(rt::Boolean, ib_updatemenu) = true;
  RT_VARIABLE(rt::Boolean, ib_filtermenu) = false;
  RT_VARIABLE(rt::Boolean, ib_sortmenu) = false;
  RT_VARIABLE(rt::Boolean, ib_findmenu) = false;
  RT_VARIABLE(rt::Boolean, ib_replacemenu) = false;
  RT_VARIABLE(rt::Boolean, ib_querymenu) = false;
  RT_VARIABLE(rt::Boolean, ib_retrievemenu) = true;
  RT_VARIABLE(rt::Boolean, ib_pagemenu) = true;
  RT_VARIABLE(rt::Boolean, ib_printmenu) = true;

  // The flag of the action, null included; false for an unknown or null name.
  rt::Boolean uf_getmenuenabled(const rt::String& as_menuitem);
  // Stores ab_switch as it is; an unknown or null name changes nothing.
  void uf_setmenuenabled(const rt::String& as_menuitem, rt::Boolean ab_switch);
  // Every flag false.
  void uf_setmenuitemfalse();

 private:
  // The flag of an action name; nullptr when there is none.
  rt::Boolean* Flag(const rt::String& as_menuitem);
};
