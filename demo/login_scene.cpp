// An employee logs in: the main menu is enabled from the menu security
// rows, its report items come from the program table, and the employee's
// rights on vehicle sales are read.
#include <string>
#include <vector>

#include "app/u_button.h"
#include "core/application.h"
#include "core/binding.h"
#include "core/library.h"
#include "core/runtime.h"
#include "db/embedded_sql.h"
#include "db/transaction.h"
#include "scenes.h"
#include "ui/desktop.h"
#include "ui/edits.h"
#include "ui/menu.h"
#include "ui/message_box.h"
#include "ui/scripted_user.h"

namespace demo {

using rt::Long;
using rt::Ref;
using rt::String;

// The sample application's object; the menu security rows name it.
class dealer : public rt::Application {
  RT_DECLARE_CLASS(dealer)
};
RT_DEFINE_CLASS(dealer, "application") {}

// The main menu: three modules and the report items the program table fills.
class m_dealer_main : public rt::ui::Menu {
  RT_DECLARE_CLASS(m_dealer_main)

 public:
  m_dealer_main() {
    // These items are hidden placeholders until the rights service gives them a report. The sample
    // data fills two of the four, and the others stay invisible.
    for (int i = 1; i <= 4; ++i) {
      Menu& item = m_report.AddItem("m_report_" + std::to_string(i), String("?"));
      item.Visible = false;
    }
  }
  // The declaration order is the order in which the modules are added, and the scene's check on
  // the main menu expects that same order.
  Menu& m_sales = AddItem("m_sales", String("销售管理"));
  Menu& m_repair = AddItem("m_repair", String("维修管理"));
  Menu& m_system = AddItem("m_system", String("系统管理"));
  Menu& m_report = AddItem("m_report", String("报表"));
};
RT_DEFINE_CLASS(m_dealer_main, "menu") {}

// Asks for the employee number; closes with "ok" once it names an employee.
class w_login : public rt::ui::Window {
  RT_DECLARE_CLASS(w_login)

 public:
  class ok_button : public rt::u_button {
    RT_DECLARE_CLASS(ok_button)

   public:
    Long clicked() override {
      auto& w = dynamic_cast<w_login&>(*GetParent());
      String name;
      const String number = w.sle_no.Text;
      // The number is passed as a parameter and not pasted into the SQL text. Any result but 0,
      // whether no row or a database error, ends in the same message, and the window stays open:
      // E009 is refused, then E001 can be typed.
      const Long rc = rt::db::SelectIntoVars(rt::db::sqlca(), "SELECT emp_name FROM sys_employee WHERE emp_no = ?",
                                             {rt::Any(number)}, name);
      if (rc != Long(0) || name.IsNull()) {
        rt::ui::MessageBox("登录", "没有职员编号 " + number.str());
        return Long(0);
      }
      rt::Runtime& runtime = rt::Runtime::Get();
      // The globals are set before the window closes, since the scene reads the employee's name
      // from them when the window is gone.
      runtime.SetGlobal("gs_employee_no", number);
      runtime.SetGlobal("gs_employee_name", name);
      rt::ui::CloseWithReturn(w, String("ok"));
      return Long(0);
    }
  };

  w_login() {
    Title = "登录";
    WindowType = rt::ui::WindowType::kResponse;
    cb_ok.Text = "登录";
    cb_ok.Default = true;
  }

  rt::ui::SingleLineEdit& sle_no = AddControl<rt::ui::SingleLineEdit>("sle_no");
  ok_button& cb_ok = AddControl<ok_button>("cb_ok");
};
RT_DEFINE_CLASS(w_login, "window") {}
RT_DEFINE_NAMED_CLASS(w_login::ok_button, "w_login_cb_ok", "u_button") {}

namespace {

// Lists one level of a menu, leaving out hidden items and marking disabled ones, as in
// "销售管理、维修管理(不可用)". The checks thus notice a module that is visible but not enabled.
std::string Items(const rt::ui::Menu& menu) {
  std::string out;
  for (const rt::ui::Menu* item : menu.items()) {
    if (!item->Visible.value()) continue;
    out += (out.empty() ? "" : "、") + item->Caption() + (item->Enabled.value() ? "" : "(不可用)");
  }
  return out;
}

}  // namespace

bool RunLoginScene(std::ostream& out) {
  out << "-- scene: login\n";
  rt::Runtime& runtime = rt::Runtime::Get();
  dealer app;
  // The application object is a local variable, so the global reference to it has to be cleared on
  // both ways out of this function, before app is destroyed.
  rt::SetApplication(rt::RefOf(app));
  rt::ui::ScriptedUser user;
  Story story(out, user);
  user.When("w_login").Type("sle_no", "E009").Click("cb_ok").Type("sle_no", "E001").Click("cb_ok");
  if (!RunWindow(story, user, "w_login")) {
    rt::SetApplication(Ref<rt::Application>());
    return false;
  }
  const std::string employee = rt::ToString(runtime.GetGlobal("gs_employee_name")).str();
  story.Tell("logged in as " + employee);

  Ref<rt::ui::Menu> menu = Ref<rt::ui::Menu>::FromLife(runtime.Create("m_dealer_main").life());
  Ref<rt::PowerObject> rights = runtime.Create("u_xsv_privileges");
  bool ok = story.Check(menu.IsValid() && rights.IsValid(), "the menu and the rights service", "none");
  std::string modules, reports, flags;
  if (ok) {
    std::vector<rt::Any> args = {rt::Any(rt::RefOf<rt::PowerObject>(*menu))};
    rights->Call("uf_setmenu", args);
    args = {rt::Any(rt::RefOf<rt::PowerObject>(*menu)), rt::Any(String("001002"))};
    rights->Call("uf_setreportmenu", args);
    // The array goes in empty and the service fills it: the call changes the element in args, so
    // the rights are read back from args[1] and not from the array passed here.
    args = {rt::Any(String("001001")), rt::ArgTraits<rt::Array<rt::Boolean>>::To(rt::Array<rt::Boolean>())};
    rights->Call("uf_getright", args);
    const rt::Array<rt::Boolean> got = rt::ArgTraits<rt::Array<rt::Boolean>>::From(args[1]);
    const char* names[] = {"新增", "修改", "删除"};
    for (int i = 1; i <= 3; ++i) {
      // The array counts from 1 and names from 0. The length is tested before the element is read,
      // so a right the service did not return counts as not held.
      const bool held = got.UpperBound().value() >= i && got[i].value();
      flags += std::string(flags.empty() ? "" : "、") + names[i - 1] + (held ? "可以" : "不可以");
    }
    modules = Items(*menu);
    reports = Items(*menu->FindItem("m_report"));
    story.Tell("main menu: " + modules);
    story.Tell("report menu: " + reports);
    story.Tell("vehicle sales: " + flags);
  }
  // Everything needed later has been copied into strings, so the service and the menu can go
  // before the checks. If either was not created, those strings are empty and the checks below
  // fail too.
  runtime.Destroy(rights);
  runtime.Destroy(menu);
  rt::SetApplication(Ref<rt::Application>());
  ok &= story.Check(employee == "张伟", "张伟 logged in", employee);
  ok &= story.Check(modules == "销售管理、维修管理、系统管理、报表", "every module enabled", modules);
  ok &= story.Check(reports == "日销售报表、月销售报表", "the two sales reports", reports);
  ok &= story.Check(flags == "新增可以、修改可以、删除不可以", "add and modify, no delete", flags);
  return ok;
}

}  // namespace demo
