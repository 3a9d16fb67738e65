// The database error report (uf_db_error).
#include <regex>

#include "app/u_xsv_string.h"
#include "core/convert.h"
#include "ui/desktop.h"
#include "u_xsv_dwserver.h"

using rt::Integer;
using rt::String;

namespace {

// Password items of a connection text ("PWD=...", "Password='...'", also
// inside a quoted connect string) keep their names; their values are left
// out.
String WithoutPasswords(const String& dbparm) {
  static const std::regex password(R"(((?:^|[^A-Za-z_])(?:pwd|password|passwd|pass|dbpass|logpass)\s*=\s*)('[^']*'|"[^"]*"|[^;,'"]*))",
                                   std::regex::icase);
  return String(std::regex_replace(dbparm.str(), password, "$1***"));
}

// A null value shows as nothing rather than emptying the whole report.
String Text(const rt::Any& value) {
  const String s = rt::ToString(value);
  return s.IsNull() ? String("") : s;
}

}  // namespace

Integer u_xsv_dwserver::uf_db_error(const rt::Ref<rt::db::Transaction>& atr_trans, const String& as_sqlerror) {
  rt::db::Transaction& t = *atr_trans;
  if (t.SQLCode == rt::Long(0)) return 0;
  rt::u_xsv_string strings;
  const String crlf = "\r\n";
  String report = (as_sqlerror.IsNull() ? String("") : as_sqlerror) + crlf + crlf;
  report += "事务错误代码 : " + Text(t.SQLCode) + crlf;
  report += "数据库错误代码 : " + Text(t.SQLDBCode) + crlf;
  report += "数据库管理系统 : " + Text(t.DBMS) + crlf;
  report += "数据库    : " + Text(t.Database) + crlf;
  report += "用户标识号 : " + Text(t.UserID) + crlf;
  report += "DBParm  : " + Text(WithoutPasswords(t.DBParm)) + crlf;
  report += "注册标识号 : " + Text(t.LogID) + crlf;
  report += "服务器名  : " + Text(t.ServerName) + crlf;
  report += "自动提交  : " + Text(strings.uf_boolean_to_string(t.AutoCommit)) + crlf;
  report += "数据库错误信息 : " + Text(t.SQLErrText) + crlf;
  rt::Ref<rt::ui::Window> window;
  rt::ui::OpenWithParm(window, report, "w_system_error");
  return 1;
}
