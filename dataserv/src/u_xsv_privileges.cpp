/*
 * Loads the programs an employee may use and answers which rights the employee holds on one of
 * them. The constructor has to run first: it sets the name that IsSuperUser compares with and
 * fills the program and content stores, from which the menu functions later take their texts. The
 * super user's stores are loaded without an employee number. uf_getright does not use the stores;
 * it queries the database on each call, unless the super user asks.
 */
#include "u_xsv_privileges.h"

#include "core/library.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"

using rt::Any;
using rt::Boolean;
using rt::Long;
using rt::String;

RT_DEFINE_CLASS(u_xsv_privileges, "nonvisualobject") {
  using T = u_xsv_privileges;
  c.Event("constructor", &T::constructor)
      .Function("uf_getright", &T::uf_getright)
      .Function("uf_scanmenu", &T::uf_scanmenu)
      .Function("uf_setmenu", &T::uf_setmenu)
      .Function("uf_setmenuitemfalse", &T::uf_setmenuitemfalse)
      .Function("uf_setmenuitemtext", &T::uf_setmenuitemtext)
      .Function("uf_setreportmenu", &T::uf_setreportmenu)
      .Function("uf_setsubmenu", &T::uf_setsubmenu)
      .Function("uf_setworkcontent", &T::uf_setworkcontent)
      .Function("uf_setworkitem", &T::uf_setworkitem);
}

namespace {

String GlobalString(const char* name) { return rt::ArgTraits<String>::From(rt::runtime().GetGlobal(name)); }

// The children one level below the program, the program's id tested as a
// prefix by value: a "_" or "%" in it is an ordinary character. Byte
// lengths are written as the connection's database writes them.
std::string RightsSql(const rt::db::Dialect& sql) {
  // For "001002" this finds ids nine bytes long that begin with it, such as "001002003". The first
  // three parameters are all the program id and the fourth is the employee, so Open has to bind
  // them in that order.
  return "SELECT sys_program.program_name FROM sys_right, sys_program"
         " WHERE substr(sys_right.program_id, 1, length(?)) = ?"
         " AND " + sql.ByteLength("trim(sys_right.program_id)") + " = " + sql.ByteLength("trim(?)") + " + 3"
         " AND sys_right.program_id = sys_program.program_id"
         " AND sys_right.emp_id = ?";
}

}  // namespace

u_xsv_privileges::u_xsv_privileges() = default;
u_xsv_privileges::~u_xsv_privileges() = default;

bool u_xsv_privileges::IsSuperUser() const {
  const String name = GlobalString("gs_employee_name");
  // Without a configured name nobody is the super user; otherwise an empty employee name would
  // equal the empty setting.
  if (name.IsNull() || superuser_.empty()) return false;
  return rt::Upper(name) == superuser_;
}

// The holder owns the store, and the returned reference is made from the object inside it. Calling
// again with the same holder deletes the earlier store.
u_xsv_privileges::Store u_xsv_privileges::NewStore(std::unique_ptr<rt::dw::DataStore>& holder, const char* dataobject) {
  holder = std::make_unique<rt::dw::DataStore>();
  holder->SetDataObject(String(dataobject));
  holder->SetTransObject(rt::db::sqlca());
  return rt::RefOf(*holder);
}

Long u_xsv_privileges::constructor() {
  const String setting = GlobalString("gs_superuser_name");
  // Has to be set before IsSuperUser is asked; the name is kept in upper case because the test
  // compares upper-case texts.
  superuser_ = setting.IsNull() ? String("") : rt::Upper(setting);
  if (IsSuperUser()) {
    ids_program = NewStore(program_, "d_right_02");
    ids_content = NewStore(content_, "d_right_02");
    ids_program->Retrieve({Any(Long(3))});
    ids_content->Retrieve({Any(Long(6))});
  } else {
    const String emp_no = GlobalString("gs_employee_no");
    ids_program = NewStore(program_, "d_right_01");
    ids_content = NewStore(content_, "d_right_01");
    ids_program->Retrieve({Any(emp_no), Any(Long(3))});
    ids_content->Retrieve({Any(emp_no), Any(Long(6))});
  }
  return Long(0);
}

// The super user gets true in every element up to the array's upper bound, so the caller has to
// size it first. For others elements are only switched on, never off, so the caller also has to
// clear it.
void u_xsv_privileges::uf_getright(const String& as_program_id, rt::Array<Boolean>& ab_ret) {
  if (IsSuperUser()) {
    for (int64_t k = 1; k <= ab_ret.UpperBound().value(); ++k) ab_ret[k] = Boolean(true);
    return;
  }
  rt::db::Cursor cur_right(rt::db::sqlca(), RightsSql(rt::db::sqlca().dialect()));
  cur_right.Open({Any(as_program_id), Any(as_program_id), Any(as_program_id), Any(GlobalString("gs_employee_name"))});
  String ls_program_name;
  while (cur_right.FetchVars(ls_program_name).value() == 0) {
    // Element 1 stands for adding, 2 for modifying and 3 for deleting, recognised by the program's
    // name in the table. Other names are passed over.
    if (ls_program_name == String("新增")) ab_ret[1] = Boolean(true);
    if (ls_program_name == String("修改")) ab_ret[2] = Boolean(true);
    if (ls_program_name == String("删除")) ab_ret[3] = Boolean(true);
  }
  cur_right.Close();
}
