// The logged-in employee's rights. The application creates the service
// after the login and keeps it while the employee works. Its constructor
// loads the employee's top-level and second-level programs once (from
// d_right_02 for the super user, d_right_01 for anybody else); the rights
// on one program are read from the database on every call. The menu
// functions change the application's menus in place and keep no reference
// to them. Everything goes through sqlca.
//
// The super user is the employee whose upper-cased gs_employee_name equals
// the application's setting gs_superuser_name, read when the service is
// created; an empty setting names nobody. The service owns its four stores.
#pragma once

#include <memory>

#include "core/message.h"
#include "dw/datastore.h"
#include "ui/menu.h"

class u_xsv_privileges : public rt::NonVisualObject {
  RT_DECLARE_CLASS(u_xsv_privileges)

 public:
  using Store = rt::Ref<rt::dw::DataStore>;
  using MenuRef = rt::Ref<rt::ui::Menu>;

  u_xsv_privileges();
  ~u_xsv_privileges() override;

  RT_VARIABLE(rt::String, is_app) = rt::String("");
  RT_VARIABLE(rt::String, is_menu) = rt::String("");
  RT_VARIABLE(Store, ids_privil);
  RT_VARIABLE(Store, ids_group);
  RT_VARIABLE(Store, ids_program);
  RT_VARIABLE(Store, ids_content);

  rt::Long constructor();

  // Sets element 1 (add), 2 (modify) and 3 (delete) of ab_ret to true for
  // the rights the employee holds on as_program_id; never sets one false.
  // The super user gets every element of the array set.
  void uf_getright(const rt::String& as_program_id, rt::Array<rt::Boolean>& ab_ret);

  // Loads the current user's and group's menu security rows and applies
  // them to am_menu and all its descendants. 1.
  rt::Integer uf_setmenu(MenuRef am_menu);
  // Applies the loaded rows below am_menu; a user row wins over a group row.
  void uf_scanmenu(MenuRef am_menu);

  // Hides every sub-item of the items of am_menu whose lower-case class
  // name begins with as_flag.
  void uf_setmenuitemfalse(MenuRef am_menu, const rt::String& as_flag);
  // Shows, with the text as_text, the sub-items numbered ai_seq of those
  // items (the number follows the prefix and one separator character).
  void uf_setmenuitemtext(MenuRef am_menu, const rt::String& as_flag, rt::Integer ai_seq, const rt::String& as_text);
  // The group "m_report", or as_menuitem, filled with the 9-character
  // children of as_program_id in sys_program, by id; then commits sqlca.
  void uf_setreportmenu(MenuRef am_menu, const rt::String& as_program_id);
  void uf_setsubmenu(MenuRef am_menu, const rt::String& as_menuitem, const rt::String& as_program_id);
  // The group "m_content" filled with the employee's second-level programs
  // under gs_program_id (the filter stays on ids_content); as_program_id is
  // not used.
  void uf_setworkcontent(MenuRef am_menu, const rt::String& as_program_id);
  // The group "m_item" filled with the employee's top-level programs;
  // as_program_id is not used.
  void uf_setworkitem(MenuRef am_menu, const rt::String& as_program_id);

 private:
  bool IsSuperUser() const;
  // A fresh store in `holder` with the object, bound to sqlca.
  Store NewStore(std::unique_ptr<rt::dw::DataStore>& holder, const char* dataobject);
  // 1 enabled, 0 disabled, -1 when no row of `rows` names the item.
  int Security(const Store& rows, const rt::String& item);
  // Fills a group from the 9-character children of a program.
  void FillFromProgramTable(const MenuRef& am_menu, const rt::String& as_flag, const rt::String& as_program_id);
  // Fills a group from a store's program_name column, row by row.
  void FillFromStore(const MenuRef& am_menu, const char* flag, const Store& programs);

  rt::String superuser_;
  std::unique_ptr<rt::dw::DataStore> privil_, group_, program_, content_;
};
