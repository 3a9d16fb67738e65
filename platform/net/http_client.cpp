/*
 * Posts form fields to a web address and reports the outcome as an HttpAnswer, with failures told
 * in its error text and not thrown. The address is checked before any connection is made: https to
 * any host, plain http only to this machine, and no user name or password in it. The fields are
 * then encoded, curl runs the transfer under time and size limits, and the body is handed over
 * only for a 2xx status. A process-wide hook, replaceable by the caller, runs just before the
 * blocking transfer.
 */
#include "net/http_client.h"

#include <arpa/inet.h>
#include <curl/curl.h>

#include <memory>
#include <mutex>

#include "core/names.h"

namespace rt::net {

namespace {

WaitHook& Hook() {
  static WaitHook hook;
  return hook;
}

bool LoopbackHost(const std::string& host) {
  if (ToLowerAscii(host) == "localhost") return true;
  in_addr v4{};
  if (inet_pton(AF_INET, host.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
  return host == "[::1]";
}

// Copies one part out of a parsed URL and frees curl's string at once. The present flag tells a
// missing part from an empty one.
struct UrlPart {
  CURLU* url;
  CURLUPart part;
  std::string value;
  bool present = false;
  UrlPart(CURLU* u, CURLUPart p) : url(u), part(p) {
    char* text = nullptr;
    if (curl_url_get(url, part, &text, 0) == CURLUE_OK && text) {
      value = text;
      present = true;
    }
    curl_free(text);
  }
};

struct Body {
  std::string text;
  size_t max = 0;
  bool too_long = false;
};

// Returning fewer bytes than were offered makes curl abort. With max 10 and 8 bytes held, 2 more
// fit, while 3 set too_long and none of them is kept.
size_t Collect(char* data, size_t size, size_t count, void* user) {
  Body& body = *static_cast<Body*>(user);
  const size_t n = size * count;
  if (body.text.size() + n > body.max) {
    body.too_long = true;
    return 0;  // ends the transfer
  }
  body.text.append(data, n);
  return n;
}

void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Escaping keeps separators inside values apart from those between fields: a = "1&2" and b = "x y"
// become a=1%262&b=x%20y.
std::string Encode(CURL* curl, const FormFields& fields) {
  std::string out;
  for (const auto& [name, value] : fields) {
    char* n = curl_easy_escape(curl, name.data(), static_cast<int>(name.size()));
    char* v = curl_easy_escape(curl, value.data(), static_cast<int>(value.size()));
    if (!out.empty()) out += '&';
    out += n ? n : "";
    out += '=';
    out += v ? v : "";
    curl_free(n);
    curl_free(v);
  }
  return out;
}

}  // namespace

// Returns an empty string for an acceptable address, otherwise the reason, which PostForm puts
// into its error.
std::string CheckUrl(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> u(curl_url(), curl_url_cleanup);
  if (!u || curl_url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) return "地址无法解析";
  if (UrlPart(u.get(), CURLUPART_USER).present || UrlPart(u.get(), CURLUPART_PASSWORD).present) {
    return "地址中不能带用户名或密码";
  }
  const std::string scheme = ToLowerAscii(UrlPart(u.get(), CURLUPART_SCHEME).value);
  if (scheme == "https") return "";
  if (scheme != "http") return "只支持 https 地址";
  if (!LoopbackHost(UrlPart(u.get(), CURLUPART_HOST).value)) return "http 地址只能指向本机";
  return "";
}

HttpAnswer PostForm(const std::string& url, const FormFields& fields, const HttpLimits& limits) {
  HttpAnswer answer;
  if (const std::string why = CheckUrl(url); !why.empty()) {
    answer.error = "短信网关地址不可用：" + why;
    return answer;
  }
  GlobalInit();
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    answer.error = "无法建立网络连接";
    return answer;
  }
  CURL* c = curl.get();
  const std::string form = Encode(c, fields);
  Body body;
  body.max = limits.max_body;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(
      curl_slist_append(nullptr, "Content-Type: application/x-www-form-urlencoded; charset=UTF-8"),
      curl_slist_free_all);
  // An empty Expect header stops curl from sending "Expect: 100-continue" and waiting for the
  // reply before a larger body. The append returns the list's head, so ownership is released and
  // taken back.
  if (headers) headers.reset(curl_slist_append(headers.release(), "Expect:"));
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect would lead to an address CheckUrl never saw. A 302 therefore ends in the status
  // branch below as an error.
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  // Keeps requests to this machine from going through a proxy set in the environment, which would
  // carry plain http off it.
  curl_easy_setopt(c, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, limits.connect_ms);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, limits.total_ms);
  curl_easy_setopt(c, CURLOPT_HTTPHEADER, headers.get());
  // curl keeps only the pointer, so form must live until the transfer ends.
  curl_easy_setopt(c, CURLOPT_POSTFIELDS, form.c_str());
  curl_easy_setopt(c, CURLOPT_POSTFIELDSIZE, static_cast<long>(form.size()));
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);
  if (Hook()) Hook()();
  const CURLcode rc = curl_easy_perform(c);
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &answer.status);
  // Tested before rc, because the abort by Collect also comes back as a curl error and would be
  // reported as a failed connection.
  if (body.too_long) {
    answer.error = "短信网关的答复过长";
  } else if (rc == CURLE_OPERATION_TIMEDOUT) {
    answer.error = "短信网关没有在限定时间内答复";
  } else if (rc != CURLE_OK) {
    answer.error = std::string("无法连接短信网关：") + curl_easy_strerror(rc);
  } else if (answer.status < 200 || answer.status > 299) {
    answer.error = "短信网关答复了 HTTP 状态 " + std::to_string(answer.status);
  } else {
    answer.ok = true;
    answer.body = std::move(body.text);
  }
  return answer;
}

// Hands back the earlier hook so the caller can restore it. No lock guards the hook, so change it
// only while no PostForm is running.
WaitHook SetWaitHook(WaitHook hook) {
  WaitHook previous = std::move(Hook());
  Hook() = std::move(hook);
  return previous;
}

}  // namespace rt::net
