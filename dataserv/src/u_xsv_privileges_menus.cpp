// Menu security and the menu groups filled with program names.
#include <array>
#include <cstdint>
#include <string_view>

#include "core/application.h"
#include "core/convert.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "dw/expr/quoted_text.h"
#include "u_xsv_privileges.h"

using rt::Any;
using rt::Boolean;
using rt::Integer;
using rt::Long;
using rt::String;
using rt::ui::Menu;

namespace {

// Items that are never secured, nor anything below them.
constexpr std::array<std::string_view, 5> kUnsecured = {"m_file", "m_help", "m_window", "m_edit", "m_exit"};

// The comparison is exact, so the name has to be in lower case already.
bool IsUnsecured(const String& name) {
  for (std::string_view n : kUnsecured) {
    if (name.str() == n) return true;
  }
  return false;
}

String Quoted(const String& value) { return "\"" + rt::dw::QuotedText(value) + "\""; }

// The item's lower-case class name begins with the prefix.
bool IsGroup(const Menu& item, const String& as_flag) {
  // Only the class name is lowered, so the flag itself has to be given in lower case. A null flag
  // matches no item.
  if (as_flag.IsNull()) return false;
  return rt::Left(rt::Lower(item.ClassName()), rt::Len(as_flag)) == as_flag;
}

}  // namespace

// Loads the security rows of the user and of the groups, then applies them to the whole menu. The
// application and menu names have to be set before the scan, since Security builds its search from
// them.
Integer u_xsv_privileges::uf_setmenu(MenuRef am_menu) {
  rt::dw::DataStore lds_user;
  lds_user.SetDataObject(String("d_user_id"));
  lds_user.SetTransObject(rt::db::sqlca());
  lds_user.Retrieve();
  is_app = rt::GetApplication()->ClassName();
  is_menu = am_menu->ClassName();
  // Kept as the number read, so that no value of the database overflows.
  rt::Double ll_userid = rt::Double(0.0);
  // With no user row the id stays 0, and both security stores are retrieved for that.
  if (lds_user.RowCount().value() > 0) ll_userid = lds_user.GetItemNumber(Long(1), Any(String("user_id")));
  ids_privil = NewStore(privil_, "d_security");
  ids_privil->Retrieve({Any(ll_userid)});
  ids_group = NewStore(group_, "d_security_group");
  ids_group->Retrieve({Any(ll_userid)});
  uf_scanmenu(am_menu);
  return Integer(1);
}

// Answers 1 for enabled, 0 for disabled and -1 when there is no row for the item, which lets the
// caller tell a refusal from a missing entry. A row whose value is null counts as 0.
int u_xsv_privileges::Security(const Store& rows, const String& item) {
  const String find = "application = " + Quoted(is_app) + " and menu = " + Quoted(is_menu) +
                      " and menuitem = " + Quoted(item);
  const Long found = rows->Find(find, Long(1), rows->RowCount());
  // Find answers 0 for no match and a negative number for an error; both count as no row.
  if (!(found >= Long(1))) return -1;
  const rt::Double security = rows->GetItemNumber(found, Any(String("security")));
  return !security.IsNull() && security.value() == 1.0 ? 1 : 0;
}

void u_xsv_privileges::uf_scanmenu(MenuRef am_menu) {
  Menu& menu = *am_menu;
  // A script of an item may change the menu: the count is read each time.
  for (size_t i = 0; i < menu.items().size(); ++i) {
    Menu& item = *menu.items()[i];
    const String name = rt::Lower(item.ClassName());
    // Moving on here also skips the recursion below, so the whole branch under such an item is
    // left alone.
    if (IsUnsecured(name)) continue;
    if (item.Text == String("-")) continue;
    int security = Security(ids_privil, name);
    // The user's own row wins: the group is asked only when the user has none, so a user row of 0
    // disables an item that the group enables.
    if (security < 0) security = Security(ids_group, name);
    // With no row in either store the item keeps the state it had.
    if (security >= 0) item.Enabled = Boolean(security == 1);
    // The items below are scanned even when this one has just been disabled.
    if (!item.items().empty()) uf_scanmenu(rt::RefOf(item));
  }
}

// Hides what lies under the matching items; the matching items themselves stay visible.
void u_xsv_privileges::uf_setmenuitemfalse(MenuRef am_menu, const String& as_flag) {
  for (Menu* item : am_menu->items()) {
    if (!IsGroup(*item, as_flag)) continue;
    for (Menu* sub : item->items()) sub->Visible = Boolean(false);
  }
}

// Names and shows the entry with the given number under each matching item. If no entry bears that
// number, nothing happens.
void u_xsv_privileges::uf_setmenuitemtext(MenuRef am_menu, const String& as_flag, Integer ai_seq,
                                          const String& as_text) {
  for (Menu* item : am_menu->items()) {
    if (!IsGroup(*item, as_flag)) continue;
    for (Menu* sub : item->items()) {
      // Mid counts from 1, and the flag's length plus 2 steps over the flag and one separator:
      // with "m_item" it starts at 8, so "m_item_12" gives 12.
      const Integer seq = rt::ToInteger(rt::Mid(rt::Lower(sub->ClassName()), rt::Len(as_flag) + Long(2)));
      if (!(seq == ai_seq)) continue;
      sub->Text = as_text;
      sub->Visible = Boolean(true);
    }
  }
}

// Row n goes to the menu entry numbered n, so the store's row order is the menu order. The bound
// keeps the row within the 16-bit sequence number.
void u_xsv_privileges::FillFromStore(const MenuRef& am_menu, const char* flag, const Store& programs) {
  const int64_t rows = programs->RowCount().value();
  for (int64_t row = 1; row <= rows && row <= INT16_MAX; ++row) {
    uf_setmenuitemtext(am_menu, String(flag), Integer(static_cast<int16_t>(row)),
                       programs->GetItemString(Long(static_cast<int32_t>(row)), Any(String("program_name"))));
  }
}

void u_xsv_privileges::uf_setworkitem(MenuRef am_menu, const String& as_program_id) {
  // Everything is hidden first, because filling only shows entries; ones left from a longer list
  // would otherwise stay visible.
  uf_setmenuitemfalse(am_menu, String("m_item"));
  FillFromStore(am_menu, "m_item", ids_program);
}

void u_xsv_privileges::uf_setworkcontent(MenuRef am_menu, const String& as_program_id) {
  uf_setmenuitemfalse(am_menu, String("m_content"));
  // The old filter is lifted before the new one is set, which brings all retrieved rows back in.
  ids_content->SetFilter(String(""));
  ids_content->Filter();
  const String program = rt::ArgTraits<String>::From(rt::runtime().GetGlobal("gs_program_id"));
  // Keeps the rows whose id begins with the current program's three characters: with "004", the id
  // "004001" stays.
  ids_content->SetFilter("Left(program_id,3) = '" + rt::dw::QuotedText(program) + "'");
  ids_content->Filter();
  FillFromStore(am_menu, "m_content", ids_content);
}

// Numbers the rows in program_id order as they are fetched and hands each name to the entry with
// that number. Only ids of length nine directly under the given parent are taken.
void u_xsv_privileges::FillFromProgramTable(const MenuRef& am_menu, const String& as_flag,
                                            const String& as_program_id) {
  rt::db::Transaction& sqlca = rt::db::sqlca();
  rt::db::Cursor cur_program(sqlca,
                             "SELECT program_name FROM sys_program"
                             " WHERE parent_id = ? AND length(program_id) = 9 ORDER BY program_id");
  uf_setmenuitemfalse(am_menu, as_flag);
  cur_program.Open({Any(as_program_id)});
  String ls_name;
  int counter = 0;
  while (cur_program.FetchVars(ls_name).value() == 0 && counter < INT16_MAX) {
    ++counter;
    uf_setmenuitemtext(am_menu, as_flag, Integer(static_cast<int16_t>(counter)), ls_name);
  }
  cur_program.Close();
  // This commits on the shared connection, so other changes still pending there are committed too.
  sqlca.Commit();
}

void u_xsv_privileges::uf_setreportmenu(MenuRef am_menu, const String& as_program_id) {
  // Differs from uf_setsubmenu only in its fixed flag.
  FillFromProgramTable(am_menu, String("m_report"), as_program_id);
}

void u_xsv_privileges::uf_setsubmenu(MenuRef am_menu, const String& as_menuitem, const String& as_program_id) {
  FillFromProgramTable(am_menu, as_menuitem, as_program_id);
}
