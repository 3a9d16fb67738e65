/*
 * Answers HTTP requests on a loopback socket from one thread, which the constructor starts and the
 * destructor stops. Serve accepts a connection, Handle reads and parses one request from it, and
 * Answer picks the reply, after which the connection closes. Accounts, sessions, queued replies
 * and recorded requests are shared with the test's threads and are touched only under mu_. A byte
 * written to the stop pipe ends the thread's waits for input.
 */
#include "testing/fake_gateway/fake_sms_gateway.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>

namespace rt::testing {

namespace {

constexpr size_t kMaxHead = 16 * 1024;
constexpr size_t kMaxBody = 64 * 1024;
// Limits each single wait for more bytes of a request; it starts again after every read.
constexpr int kReadMs = 2000;
constexpr int kStallMs = 10000;

// Waits for `fd` to be readable, or the stop pipe, for up to `ms`. True
// when `fd` is readable.
bool WaitReadable(int fd, int stop, int ms) {
  pollfd p[2] = {{fd, POLLIN, 0}, {stop, POLLIN, 0}};
  if (poll(p, 2, ms) <= 0) return false;
  // The stop pipe is looked at first, so stopping wins even when the client has data ready.
  if (p[1].revents) return false;
  // A hangup or an error counts as readable, so that the recv that follows reports it.
  return (p[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0;
}

// Decodes form encoding: "a+b%21" becomes "a b!". A "%" without two hex digits after it is kept as
// it stands.
std::string Decode(const std::string& s) {
  std::string out;
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '+') {
      out += ' ';
    } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit(static_cast<unsigned char>(s[i + 1])) &&
               std::isxdigit(static_cast<unsigned char>(s[i + 2]))) {
      out += static_cast<char>(std::strtol(s.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      out += s[i];
    }
  }
  return out;
}

std::map<std::string, std::string> Form(const std::string& body) {
  std::map<std::string, std::string> fields;
  size_t at = 0;
  while (at <= body.size() && !body.empty()) {
    size_t end = body.find('&', at);
    if (end == std::string::npos) end = body.size();
    const std::string pair = body.substr(at, end - at);
    const size_t eq = pair.find('=');
    // The pair is split before decoding, so an encoded "&" or "=" stays inside its value. A name
    // without "=" gets an empty value, and the last of several equal names wins.
    fields[Decode(pair.substr(0, eq))] = eq == std::string::npos ? "" : Decode(pair.substr(eq + 1));
    at = end + 1;
  }
  return fields;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

void SendAll(int fd, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return; otherwise SIGPIPE
    // could end the test process. send may take only part of the data, hence the loop.
    const ssize_t n = send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<size_t>(n);
  }
}

// Counts only non-empty pieces: "1;;2;" gives 2, and an empty string gives 0.
int NumberCount(const std::string& to) {
  int n = 0;
  size_t at = 0;
  while (at <= to.size()) {
    size_t end = to.find(';', at);
    if (end == std::string::npos) end = to.size();
    if (end > at) ++n;
    at = end + 1;
  }
  return n;
}

}  // namespace

FakeSmsGateway::FakeSmsGateway(size_t max_requests) : max_requests_(max_requests) {
  if (pipe2(stop_, O_CLOEXEC) != 0) return;
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t len = sizeof addr;
  // The port was left 0, so the kernel picks a free one and getsockname reads it back for
  // base_url.
  if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || listen(fd, 8) != 0 ||
      getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    close(fd);
    return;
  }
  port_ = ntohs(addr.sin_port);
  listener_ = fd;
  // Started last, because Serve reads listener_ and stop_ without a lock.
  thread_ = std::thread([this] { Serve(); });
}

FakeSmsGateway::~FakeSmsGateway() {
  if (stop_[1] >= 0) {
    const char c = 0;
    // The byte is never read back, so the pipe stays readable and each later wait ends at once as
    // well. The descriptors are closed only after the join, while nothing uses them any more.
    [[maybe_unused]] const ssize_t n = write(stop_[1], &c, 1);
  }
  if (thread_.joinable()) thread_.join();
  if (listener_ >= 0) close(listener_);
  for (int fd : stop_) {
    if (fd >= 0) close(fd);
  }
}

std::string FakeSmsGateway::base_url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/cgi/"; }

void FakeSmsGateway::AddAccount(const std::string& user, const std::string& password, int32_t balance) {
  std::lock_guard lock(mu_);
  // Adding a known user again replaces the password and balance. Open sessions carry on, since
  // they store only the user's name.
  accounts_[user] = Account{password, balance};
}

int32_t FakeSmsGateway::Balance(const std::string& user) const {
  std::lock_guard lock(mu_);
  auto it = accounts_.find(user);
  return it == accounts_.end() ? -1 : it->second.balance;
}

void FakeSmsGateway::Queue(Reply reply) {
  std::lock_guard lock(mu_);
  queued_.push_back(std::move(reply));
}

std::vector<FakeSmsGateway::Request> FakeSmsGateway::requests() const {
  std::lock_guard lock(mu_);
  return requests_;
}

std::string FakeSmsGateway::Paths() const {
  std::string out;
  // requests() takes mu_ and returns a copy. Don't hold mu_ around this call: std::mutex isn't
  // recursive, so the thread would lock itself out.
  for (const Request& r : requests()) {
    const size_t slash = r.path.rfind('/');
    out += (out.empty() ? "" : " ") + r.path.substr(slash == std::string::npos ? 0 : slash + 1);
  }
  return out;
}

size_t FakeSmsGateway::OpenSessions() const {
  std::lock_guard lock(mu_);
  return sessions_.size();
}

void FakeSmsGateway::Serve() {
  for (size_t served = 0; served < max_requests_;) {
    if (!WaitReadable(listener_, stop_[0], -1)) return;
    const int fd = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
    if (fd < 0) continue;
    Handle(fd);
    close(fd);
    // Counts connections, including those that Handle dropped without an answer.
    ++served;
  }
  shutdown(listener_, SHUT_RDWR);  // later clients are refused, not left waiting
}

void FakeSmsGateway::Handle(int fd) {
  std::string data;
  size_t head_end = std::string::npos;
  char buf[4096];
  while ((head_end = data.find("\r\n\r\n")) == std::string::npos) {
    if (data.size() > kMaxHead || !WaitReadable(fd, stop_[0], kReadMs)) return;
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    data.append(buf, static_cast<size_t>(n));
  }
  Request r;
  const std::string head = data.substr(0, head_end);
  const size_t line_end = head.find("\r\n");
  const std::string line = head.substr(0, line_end);
  const size_t sp1 = line.find(' ');
  const size_t sp2 = line.find(' ', sp1 == std::string::npos ? 0 : sp1 + 1);
  if (sp1 == std::string::npos || sp2 == std::string::npos) return;
  r.method = line.substr(0, sp1);
  r.path = line.substr(sp1 + 1, sp2 - sp1 - 1);
  size_t length = 0;
  // `at` stands on the line break before a header, so at + 2 is where the header starts. The head
  // was cut before its closing blank line, so the last header has no break after it and `next`
  // becomes npos, which ends the loop.
  for (size_t at = line_end; at != std::string::npos && at < head.size();) {
    const size_t next = head.find("\r\n", at + 2);
    const std::string h = head.substr(at + 2, next == std::string::npos ? std::string::npos : next - at - 2);
    const size_t colon = h.find(':');
    if (colon != std::string::npos) {
      const std::string name = Lower(h.substr(0, colon));
      std::string value = h.substr(colon + 1);
      while (!value.empty() && value.front() == ' ') value.erase(0, 1);
      if (name == "content-length") length = std::strtoul(value.c_str(), nullptr, 10);
      if (name == "content-type") r.content_type = value;
    }
    at = next;
  }
  if (length > kMaxBody) return;
  // The reads for the head may already have brought in part of the body.
  r.body = data.substr(head_end + 4);
  while (r.body.size() < length) {
    if (!WaitReadable(fd, stop_[0], kReadMs)) return;
    const ssize_t n = recv(fd, buf, sizeof buf, 0);
    if (n <= 0) return;
    r.body.append(buf, static_cast<size_t>(n));
  }
  // Drops bytes beyond the stated length. Without a Content-Length header the body, and so the
  // form, is empty.
  r.body.resize(length);
  r.fields = Form(r.body);
  const Reply reply = Answer(r);
  if (reply.stall) {
    // Until the client gives up (its end closes) or the server stops.
    while (WaitReadable(fd, stop_[0], kStallMs) && recv(fd, buf, sizeof buf, 0) > 0) {
    }
    return;
  }
  SendAll(fd, "HTTP/1.1 " + std::to_string(reply.status) + " Answer\r\nContent-Type: text/plain; charset=utf-8\r\n" +
                  "Content-Length: " + std::to_string(reply.body.size()) + "\r\nConnection: close\r\n\r\n" +
                  reply.body);
}

FakeSmsGateway::Reply FakeSmsGateway::Answer(const Request& r) {
  std::lock_guard lock(mu_);
  // Recorded before a reply is chosen, so requests that are refused or get a queued reply also
  // show up in requests().
  requests_.push_back(r);
  // A queued reply comes before all checks and changes neither sessions nor balances.
  if (!queued_.empty()) {
    Reply reply = queued_.front();
    queued_.pop_front();
    return reply;
  }
  const auto field = [&](const char* name) {
    auto it = r.fields.find(name);
    return it == r.fields.end() ? std::string() : it->second;
  };
  if (r.method != "POST") return {405, "ERR\nPOST only"};
  if (r.path == "/cgi/open") {
    auto it = accounts_.find(field("user"));
    // Refusals by the gateway's own rules come with status 200 and an "ERR" body; only a wrong
    // method or path gets an HTTP error status.
    if (it == accounts_.end() || it->second.password != field("password")) return {200, "ERR\n用户名或密码错误"};
    const std::string token = "s" + std::to_string(next_token_++);
    sessions_[token] = it->first;
    return {200, "OK\n" + token};
  }
  auto session = sessions_.find(field("token"));
  if (r.path == "/cgi/send" || r.path == "/cgi/balance" || r.path == "/cgi/close") {
    if (session == sessions_.end()) return {200, "ERR\n会话无效"};
    Account& account = accounts_[session->second];
    if (r.path == "/cgi/close") {
      sessions_.erase(session);
      return {200, "OK"};
    }
    if (r.path == "/cgi/balance") return {200, "OK\n" + std::to_string(account.balance)};
    const int n = NumberCount(field("to"));
    if (n == 0) return {200, "ERR\n没有目标号码"};
    // A send is taken whole or not at all: four numbers against a balance of 3 are refused and the
    // balance stays 3.
    if (account.balance < n) return {200, "ERR\n余额不足"};
    account.balance -= n;
    return {200, "OK\n" + std::to_string(n)};
  }
  return {404, "ERR\nno such function"};
}

}  // namespace rt::testing
