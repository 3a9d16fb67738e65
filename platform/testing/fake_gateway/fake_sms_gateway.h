// A fake SMS gateway on 127.0.0.1 for tests and the demo. One thread of its
// own serves one connection at a time (each answer closes it), records
// every request and answers as the gateway does (see net/sms_gateway.h),
// or with the replies a test queued. It is bounded: it serves at most
// `max_requests` requests and then stops listening; a request's head may
// take 16 KiB and its body 64 KiB, and each must arrive within 2 seconds;
// a stalled reply holds the connection until the client gives up, for at
// most 10 seconds. The destructor stops the thread.
//
// Accounts and their balances: open checks the user and password; send
// takes one message per number (numbers separated by ";") from the balance
// and answers the count; an empty number list, an unknown session or too
// small a balance is refused with an "ERR" answer.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace rt::testing {

class FakeSmsGateway {
 public:
  struct Request {
    std::string method;
    std::string path;          // "/cgi/open"
    std::string content_type;
    std::string body;          // as sent
    std::map<std::string, std::string> fields;  // the form, decoded
  };
  struct Reply {
    int status = 200;
    std::string body;
    bool stall = false;  // no answer at all
  };

  explicit FakeSmsGateway(size_t max_requests = 200);
  ~FakeSmsGateway();
  FakeSmsGateway(const FakeSmsGateway&) = delete;
  FakeSmsGateway& operator=(const FakeSmsGateway&) = delete;

  // False when no loopback socket could be made.
  bool started() const { return listener_ >= 0; }
  // "http://127.0.0.1:<port>/cgi/".
  std::string base_url() const;

  void AddAccount(const std::string& user, const std::string& password, int32_t balance);
  int32_t Balance(const std::string& user) const;
  // The next request, whatever it asks, gets `reply` (queued in order).
  void Queue(Reply reply);
  std::vector<Request> requests() const;
  // The paths of the requests so far, in order ("open send close").
  std::string Paths() const;
  size_t OpenSessions() const;

 private:
  void Serve();
  void Handle(int fd);
  Reply Answer(const Request& r);

  int listener_ = -1;
  int stop_[2] = {-1, -1};
  uint16_t port_ = 0;
  size_t max_requests_;
  mutable std::mutex mu_;
  struct Account {
    std::string password;
    int32_t balance;
  };
  std::map<std::string, Account> accounts_;
  std::map<std::string, std::string> sessions_;  // token -> user
  int next_token_ = 1;
  std::deque<Reply> queued_;
  std::vector<Request> requests_;
  std::thread thread_;
};

}  // namespace rt::testing
