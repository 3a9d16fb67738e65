// The database error report (uf_db_error).
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "app/u_xsv_string.h"
#include "core/convert.h"
#include "core/names.h"
#include "ui/desktop.h"
#include "u_xsv_dwserver.h"

using rt::Integer;
using rt::String;

namespace {

bool IsSeparator(char c) { return c == ',' || c == ';'; }
bool IsKeyChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.'; }
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The character that closes a value opened by c, or 0.
char Closing(char c) { return c == '\'' || c == '"' ? c : c == '{' ? '}' : '\0'; }

// Inside an enclosed value a doubled closing character stands for itself.
bool Doubled(std::string_view s, size_t i) { return i + 1 < s.size() && s[i + 1] == s[i]; }

bool IsPasswordKey(std::string_view key) {
  while (!key.empty() && IsBlank(key.back())) key.remove_suffix(1);
  for (std::string_view suffix : {"pwd", "pass", "passwd", "password"}) {
    if (key.size() >= suffix.size() &&
        rt::EqualsIgnoreCase(key.substr(key.size() - suffix.size()), suffix)) {
      return true;
    }
  }
  return false;
}

// A "key=" item starts at i.
bool StartsItem(std::string_view s, size_t i) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  const size_t key = i;
  while (i < s.size() && IsKeyChar(s[i])) ++i;
  if (i == key) return false;
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i < s.size() && s[i] == '=';
}

// Just past the value enclosed from `open`; the text's end when it never closes.
size_t EndOfEnclosed(std::string_view s, size_t open) {
  const char close = Closing(s[open]);
  for (size_t i = open + 1; i < s.size(); ++i) {
    if (s[i] != close) continue;
    if (!Doubled(s, i)) return i + 1;
    ++i;
  }
  return s.size();
}

// Where a password value that goes on from i ends: at a separator that
// starts another item or at the end of the value around it (close), so no
// part of the secret stays.
size_t EndOfPassword(std::string_view s, size_t i, char close) {
  for (; i < s.size(); ++i) {
    if (close && s[i] == close) {
      if (!Doubled(s, i)) return i;
      ++i;
    } else if (IsSeparator(s[i]) && StartsItem(s, i + 1)) {
      return i;
    }
  }
  return s.size();
}

// Items of a connection text ("PWD=...", "DB_Password={...}", also inside a
// quoted or braced connect string) whose key ends in pwd, pass, passwd or
// password keep their keys; their values are left out. One pass, no
// recursion: the text is outside input of any length.
String WithoutPasswords(const String& dbparm) {
  if (dbparm.IsNull()) return dbparm;
  const std::string_view s = dbparm.str();
  std::string out;
  out.reserve(s.size());
  std::vector<char> closes;  // of the values the scan is inside
  bool in_key = true;
  size_t key = 0, i = 0;
  while (i < s.size()) {
    const char close = closes.empty() ? '\0' : closes.back();
    const char c = s[i];
    if (close && c == close) {
      const bool doubled = Doubled(s, i);
      out.append(s.substr(i, doubled ? 2 : 1));
      i += doubled ? 2 : 1;
      if (!doubled) {
        closes.pop_back();
        in_key = false;
      }
      continue;
    }
    out += c;
    ++i;
    if (IsSeparator(c)) {
      in_key = true;
      key = i;
      continue;
    }
    if (c != '=') continue;
    // A key inside a value is the name just before its '='.
    size_t from = key;
    if (!in_key) {
      for (from = i - 1; from > 0 && IsKeyChar(s[from - 1]); --from) {
      }
    }
    const bool secret = IsPasswordKey(s.substr(from, i - 1 - from));
    while (i < s.size() && IsBlank(s[i])) out += s[i++];
    if (secret) {
      size_t end = i;
      if (end < s.size() && Closing(s[end])) end = EndOfEnclosed(s, end);
      i = EndOfPassword(s, end, close);
      out += "***";
      in_key = false;
    } else if (in_key && i < s.size() && Closing(s[i])) {
      closes.push_back(Closing(s[i]));
      out += s[i++];
      key = i;
    } else {
      in_key = false;
    }
  }
  return String(std::move(out));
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
