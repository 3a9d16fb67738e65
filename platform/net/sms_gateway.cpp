#include "net/sms_gateway.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/runtime.h"
#include "core/strings.h"

namespace rt::net {

namespace {

struct Session {
  std::string base;
  std::string token;
  std::string error;
};

struct Gateway {
  std::map<int32_t, Session> sessions;
  int32_t next = 1;
  std::string open_error;  // the last failed open's reason
  HttpLimits limits;
};

Gateway& State() {
  static Gateway g;
  return g;
}

constexpr std::string_view kSuffix = "/cgi/";
constexpr size_t kMaxToken = 128;
constexpr size_t kMaxErrorCharacters = 200;

bool ValidUtf8(std::string_view s) {
  for (size_t i = 0; i < s.size();) {
    const Utf8Char c = Utf8At(s, i);
    if (c.bad || c.cp == 0) return false;
    i += c.len;
  }
  return true;
}

bool TokenChar(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '_' ||
         c == '.' || c == '~';
}

// A refusal's text as a window may show it: each run of blanks and
// control characters (line breaks and tabs too) one blank, none at the
// ends, at most kMaxErrorCharacters characters. `text` is valid UTF-8.
std::string Readable(std::string_view text) {
  std::string out;
  size_t characters = 0;
  bool gap = false;
  for (size_t i = 0; i < text.size(); i += Utf8At(text, i).len) {
    const Utf8Char c = Utf8At(text, i);
    if (c.cp <= 0x20 || (c.cp >= 0x7F && c.cp < 0xA0)) {
      gap = !out.empty();
      continue;
    }
    if (characters + (gap ? 2 : 1) > kMaxErrorCharacters) break;
    if (gap) {
      out += ' ';
      ++characters;
      gap = false;
    }
    out.append(text.substr(i, c.len));
    ++characters;
  }
  return out;
}

SmsAnswer Read(const HttpAnswer& answer) {
  if (!answer.ok) {
    SmsAnswer r;
    r.error = answer.error;
    return r;
  }
  return ReadSmsAnswer(answer.body);
}

// A count of 1 to 10 digits that fits a long, or -1.
int32_t Count(const std::string& text) {
  if (text.empty() || text.size() > 10) return -1;
  int64_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    n = n * 10 + (c - '0');
  }
  return n > INT32_MAX ? -1 : static_cast<int32_t>(n);
}

Session* Find(const Long& session) {
  if (session.IsNull()) return nullptr;
  auto it = State().sessions.find(session.value());
  return it == State().sessions.end() ? nullptr : &it->second;
}

std::string Text(const String& s) { return s.IsNull() ? std::string() : s.str(); }

// One call on an open session that answers a count.
Long CountCall(const Long& session, const char* path, FormFields fields) {
  Session* s = Find(session);
  if (!s) return Long(-1);
  fields.insert(fields.begin(), {"token", s->token});
  const SmsAnswer r = Read(PostForm(s->base + path, fields, State().limits));
  s = Find(session);  // the wait hook ran other code meanwhile
  if (!s) return Long(-1);
  if (!r.ok) {
    s->error = r.error;
    return Long(-1);
  }
  const int32_t n = Count(r.value);
  if (n < 0) {
    s->error = "短信网关的答复无法识别";
    return Long(-1);
  }
  s->error.clear();
  return Long(n);
}

Long OpenFailed(std::string why) {
  State().open_error = std::move(why);
  return Long(-1);
}

}  // namespace

SmsAnswer ReadSmsAnswer(std::string_view text) {
  SmsAnswer r;
  if (!ValidUtf8(text)) {
    r.error = "短信网关的答复无法识别";
    return r;
  }
  std::string body;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' || i + 1 == text.size() || text[i + 1] != '\n') body += text[i];
  }
  while (!body.empty() && body.back() == '\n') body.pop_back();
  const size_t nl = body.find('\n');
  const std::string head = body.substr(0, nl);
  const std::string rest = nl == std::string::npos ? "" : body.substr(nl + 1);
  if (head == "OK" && rest.find('\n') == std::string::npos) {
    r.ok = true;
    r.value = rest;
  } else if (head == "ERR") {
    r.error = Readable(rest);
    if (r.error.empty()) r.error = "短信网关拒绝了请求";
  } else {
    r.error = "短信网关的答复无法识别";
  }
  return r;
}

Long SmsOpen(const String& base_url, const String& user, const String& password) {
  Gateway& g = State();
  const std::string base = Text(base_url);
  // The suffix must end the path, not a query or a fragment after it.
  if (base.size() < kSuffix.size() || base.compare(base.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0 ||
      base.find_first_of("?#") != std::string::npos) {
    return OpenFailed("短信网关地址必须以 /cgi/ 结尾");
  }
  if (const std::string why = CheckUrl(base); !why.empty()) return OpenFailed("短信网关地址不可用：" + why);
  if (g.sessions.size() >= kMaxSmsSessions) return OpenFailed("打开的短信会话过多");
  const SmsAnswer r = Read(PostForm(base + "open", {{"user", Text(user)}, {"password", Text(password)}}, g.limits));
  if (!r.ok) return OpenFailed(r.error);
  if (r.value.empty() || r.value.size() > kMaxToken) return OpenFailed("短信网关的答复无法识别");
  for (char c : r.value) {
    if (!TokenChar(c)) return OpenFailed("短信网关的答复无法识别");
  }
  while (g.sessions.count(g.next) || g.next < 1) g.next = g.next < 1 || g.next == INT32_MAX ? 1 : g.next + 1;
  const int32_t id = g.next++;
  g.sessions[id] = Session{base, r.value, ""};
  g.open_error.clear();
  return Long(id);
}

Long SmsSend(const Long& session, const String& numbers, const String& text, const ULong& flags) {
  const std::string f = std::to_string(flags.IsNull() ? 0u : flags.value());
  return CountCall(session, "send", {{"to", Text(numbers)}, {"text", Text(text)}, {"flags", f}});
}

Long SmsQueryAccount(const Long& session) { return CountCall(session, "balance", {}); }

String SmsErrorText(const Long& session) {
  if (session.IsNull()) return String::Null();
  if (session.value() < 1) return String(State().open_error);
  const Session* s = Find(session);
  return String(s ? s->error : "无效的短信会话");
}

Long SmsClose(const Long& session) {
  Session* s = Find(session);
  if (!s) return Long(-1);
  const Session gone = *s;
  State().sessions.erase(session.value());
  const SmsAnswer r = Read(PostForm(gone.base + "close", {{"token", gone.token}}, State().limits));
  return Long(r.ok ? 0 : -1);
}

void SetSmsGatewayLimits(const HttpLimits& limits) { State().limits = limits; }
const HttpLimits& SmsGatewayLimits() { return State().limits; }

void ResetSmsGateway() { State() = Gateway(); }
size_t OpenSmsSessions() { return State().sessions.size(); }

void DeclareSmsGateway() {
  static bool declared = false;
  if (declared) return;
  declared = true;
  // An entry the application declared itself is kept.
  const auto declare = [](std::string_view entry, auto fn) {
    if (!Runtime::Get().HasExternal("wtsms", entry)) Runtime::Get().DeclareExternal("wtsms", entry, fn);
  };
  declare("wtsmsopen", &SmsOpen);
  declare("wtsmssendex", &SmsSend);
  declare("wtsmsqueryaccount", &SmsQueryAccount);
  declare("wtsmsgeterrortext", &SmsErrorText);
  declare("wtsmsclose", &SmsClose);
}

}  // namespace rt::net
