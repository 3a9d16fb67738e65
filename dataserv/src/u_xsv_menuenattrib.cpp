/*
 * Reads and sets the enabled flags of menu actions by the action's name. Lookups go through Flag,
 * which searches kActions, a table that pairs a lower-case name with the member holding its flag,
 * and the reset walks the same table. An action without a row there can be neither read, set nor
 * cleared by name.
 */
#include "u_xsv_menuenattrib.h"

#include <string_view>

#include "core/library.h"
#include "core/strings.h"

using rt::Boolean;
using rt::String;

RT_DEFINE_CLASS(u_xsv_menuenattrib, "nonvisualobject") {
  using T = u_xsv_menuenattrib;
  c.Function("uf_getmenuenabled", &T::uf_getmenuenabled)
      .Function("uf_setmenuenabled", &T::uf_setmenuenabled)
      .Function("uf_setmenuitemfalse", &T::uf_setmenuitemfalse);
}

namespace {

// The flag is a pointer to member, not an address, so one constant table serves every object.
struct Action {
  std::string_view name;
  Boolean u_xsv_menuenattrib::*flag;
};

constexpr Action kActions[] = {
    {"save", &u_xsv_menuenattrib::ib_savemenu},         {"saveas", &u_xsv_menuenattrib::ib_saveasmenu},
    {"insert", &u_xsv_menuenattrib::ib_insertmenu},     {"delete", &u_xsv_menuenattrib::ib_deletemenu},
    {"update", &u_xsv_menuenattrib::ib_updatemenu},     {"filter", &u_xsv_menuenattrib::ib_filtermenu},
    {"sort", &u_xsv_menuenattrib::ib_sortmenu},         {"find", &u_xsv_menuenattrib::ib_findmenu},
    {"replace", &u_xsv_menuenattrib::ib_replacemenu},   {"query", &u_xsv_menuenattrib::ib_querymenu},
    {"retrieve", &u_xsv_menuenattrib::ib_retrievemenu}, {"page", &u_xsv_menuenattrib::ib_pagemenu},
    {"print", &u_xsv_menuenattrib::ib_printmenu},
};

}  // namespace

// Case is ignored, so "SaveAs" finds "saveas". Null comes back for a null or unknown name, and
// callers have to test for it.
Boolean* u_xsv_menuenattrib::Flag(const String& as_menuitem) {
  if (as_menuitem.IsNull()) return nullptr;
  const std::string name = rt::Lower(as_menuitem).str();
  for (const Action& a : kActions) {
    if (name == a.name) return &(this->*a.flag);
  }
  return nullptr;
}

Boolean u_xsv_menuenattrib::uf_getmenuenabled(const String& as_menuitem) {
  const Boolean* flag = Flag(as_menuitem);
  // An unknown name reads as disabled; the setter ignores one silently.
  return flag ? *flag : Boolean(false);
}

void u_xsv_menuenattrib::uf_setmenuenabled(const String& as_menuitem, Boolean ab_switch) {
  if (Boolean* flag = Flag(as_menuitem)) *flag = ab_switch;
}

void u_xsv_menuenattrib::uf_setmenuitemfalse() {
  for (const Action& a : kActions) this->*a.flag = Boolean(false);
}
