// A form POST over HTTP through libcurl, for the runtime's own clients.
// Every answer is treated as hostile: the whole exchange has a time limit,
// the answer body a size limit, redirects are not followed, and only
// https is spoken, or plain http to a loopback address (127.0.0.0/8, ::1,
// "localhost"). The call blocks the calling thread until it ends; it starts
// no thread of its own.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace rt::net {

struct HttpLimits {
  long connect_ms = 10000;
  long total_ms = 30000;
  size_t max_body = 4096;
};

struct HttpAnswer {
  bool ok = false;      // a complete answer with a 2xx status arrived
  long status = 0;      // the HTTP status, 0 when none arrived
  std::string body;     // the answer's body (within max_body)
  std::string error;    // why not ok; never holds a field's value
};

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Empty when `url` may be used: https, or http to a loopback host;
// otherwise the reason.
std::string CheckUrl(const std::string& url);

// Posts `fields` as application/x-www-form-urlencoded (UTF-8) to `url`.
HttpAnswer PostForm(const std::string& url, const FormFields& fields, const HttpLimits& limits);

// Runs on the calling thread once per request, after the request is under
// way and before its answer is read (tests give input there that arrives
// while a call runs). Answers the previous hook.
using WaitHook = std::function<void()>;
WaitHook SetWaitHook(WaitHook hook);

}  // namespace rt::net
