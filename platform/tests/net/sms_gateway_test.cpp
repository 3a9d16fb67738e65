/*
 * Runs the SMS client functions of rt::net against a local fake HTTP gateway and checks both ends:
 * the value and error text the caller gets, and the requests the gateway recorded. Sessions, the
 * text of a failed open and the wait hook are state behind free functions, so the fixture resets
 * them around a test, and numbering starts at 1 again. A queued reply replaces the gateway's own
 * answer to the next request, so the order of queueing and calling decides which call receives it.
 * Failures come back as -1 and the reason is fetched separately.
 */
#include "net/sms_gateway.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/runtime.h"
#include "net/http_client.h"
#include "testing/fake_gateway/fake_sms_gateway.h"
#include "testing/runtime_fixture.h"

namespace {

using rt::Any;
using rt::Long;
using rt::String;
using rt::ULong;
using rt::testing::FakeSmsGateway;

constexpr const char* kPassword = "Pw-9s3cr3t";

// Takes a string because the std::string(n, c) constructor repeats a single byte, and a Chinese
// character is three bytes in UTF-8.
std::string Repeat(const std::string& s, size_t n) {
  std::string out;
  for (size_t i = 0; i < n; ++i) out += s;
  return out;
}

class SmsGatewayTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    rt::net::ResetSmsGateway();
    ASSERT_TRUE(server_.started());
    // 100 is the starting balance that the tests count down from; a message costs one per
    // recipient.
    server_.AddAccount("dealer", kPassword, 100);
  }
  void TearDown() override {
    // The hook goes first: a test may have set one that captures its own locals by reference, and
    // those are gone by now.
    rt::net::SetWaitHook(nullptr);
    rt::net::ResetSmsGateway();
    RuntimeTest::TearDown();
  }
  Long Open(const std::string& password = kPassword) {
    return rt::net::SmsOpen(String(server_.base_url()), String("dealer"), String(password));
  }
  // A positive number reads that session's last error. 0 and -1 read the text of the last open,
  // which has no session to hang it on when it fails.
  std::string Error(int32_t session) { return rt::net::SmsErrorText(Long(session)).str(); }
  // A session whose next answer is `reply`.
  int32_t SessionAnswering(const FakeSmsGateway::Reply& reply) {
    // Opens before queueing, since a reply queued earlier would answer the open instead. The check
    // below is an EXPECT because ASSERT macros cannot be used in a function that returns a value.
    const int32_t s = Open().value();
    EXPECT_GE(s, 1);
    server_.Queue(reply);
    return s;
  }

  FakeSmsGateway server_;
};

TEST_F(SmsGatewayTest, OpensSendsQueriesAndCloses) {
  const Long s = Open();
  ASSERT_EQ(s.value(), 1);
  EXPECT_EQ(rt::net::SmsSend(s, String("13800000001;13800000002"), String("您好 a&b=c"), ULong(0u)).value(), 2);
  // Two recipients were charged: 100 - 2 = 98.
  EXPECT_EQ(rt::net::SmsQueryAccount(s).value(), 98);
  EXPECT_EQ(Error(1), "");
  EXPECT_EQ(rt::net::SmsClose(s).value(), 0);
  EXPECT_EQ(rt::net::OpenSmsSessions(), 0u);
  EXPECT_EQ(server_.OpenSessions(), 0u);

  const std::vector<FakeSmsGateway::Request> r = server_.requests();
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(server_.Paths(), "open send balance close");
  for (const auto& q : r) {
    EXPECT_EQ(q.method, "POST");
    EXPECT_EQ(q.content_type, "application/x-www-form-urlencoded; charset=UTF-8");
  }
  EXPECT_EQ(r[0].path, "/cgi/open");
  EXPECT_EQ(r[0].fields, (std::map<std::string, std::string>{{"user", "dealer"}, {"password", kPassword}}));
  // The token is the one the gateway handed out, "s1", not the caller's session number 1.
  EXPECT_EQ(r[1].fields, (std::map<std::string, std::string>{
                             {"token", "s1"}, {"to", "13800000001;13800000002"}, {"text", "您好 a&b=c"}, {"flags", "0"}}));
  // The decoded fields would hide how the text was escaped, so the raw body is compared too. ";"
  // must be %3B, a space %20 rather than "+", and "&" and "=" must be escaped or the text would
  // split into further fields.
  EXPECT_EQ(r[1].body,
            "token=s1&to=13800000001%3B13800000002&text=%E6%82%A8%E5%A5%BD%20a%26b%3Dc&flags=0");
  EXPECT_EQ(r[2].fields, (std::map<std::string, std::string>{{"token", "s1"}}));
  EXPECT_EQ(r[3].fields, (std::map<std::string, std::string>{{"token", "s1"}}));
}

TEST_F(SmsGatewayTest, RefusedLoginIsNoSessionWithTheGatewaysText) {
  EXPECT_EQ(Open("wrong").value(), -1);
  EXPECT_EQ(Error(0), "用户名或密码错误");
  EXPECT_EQ(Error(-1), "用户名或密码错误");
  EXPECT_EQ(rt::net::OpenSmsSessions(), 0u);
  EXPECT_EQ(server_.Paths(), "open");
  // A later good login clears it.
  EXPECT_EQ(Open().value(), 1);
  EXPECT_EQ(Error(0), "");
}

TEST_F(SmsGatewayTest, EveryBadAnswerIsAFailureWithAReadableText) {
  rt::net::HttpLimits limits;
  limits.connect_ms = 2000;
  limits.total_ms = 300;  // the stalling server
  rt::net::SetSmsGatewayLimits(limits);
  struct Case {
    FakeSmsGateway::Reply reply;
    std::string error;
  };
  // A bad status wins over a good body. A refusal's text must be valid UTF-8; runs of blanks and
  // control characters become one space, and the ends are trimmed. It is then cut at 200
  // characters, not bytes: 250 three-byte characters leave 200, and 199 letters plus " f" leave
  // 199 because the cut ends on a space. The explicit length 5 keeps the NUL in its case, and the
  // third Reply value makes the server stall.
  const std::vector<Case> cases = {
      {{500, "OK\n1"}, "短信网关答复了 HTTP 状态 500"},
      {{404, ""}, "短信网关答复了 HTTP 状态 404"},
      {{302, ""}, "短信网关答复了 HTTP 状态 302"},
      {{200, "ERR\n号码格式错误"}, "号码格式错误"},
      {{200, "ERR"}, "短信网关拒绝了请求"},
      {{200, "HELLO"}, "短信网关的答复无法识别"},
      {{200, ""}, "短信网关的答复无法识别"},
      {{200, "OK\nabc"}, "短信网关的答复无法识别"},
      {{200, "OK\n-1"}, "短信网关的答复无法识别"},
      {{200, "OK\n99999999999"}, "短信网关的答复无法识别"},
      {{200, "OK\n1\n2"}, "短信网关的答复无法识别"},
      {{200, std::string("OK\n1\0", 5)}, "短信网关的答复无法识别"},
      {{200, "ERR\n\xff\xfe"}, "短信网关的答复无法识别"},
      {{200, "ERR\n号码\t错误\r\n第二行\x1b[31m  红\x07\xc2\x9b色\x7f"}, "号码 错误 第二行 [31m 红 色"},
      {{200, "ERR\n \t\x01\n"}, "短信网关拒绝了请求"},
      {{200, "ERR\n" + std::string(300, 'e')}, std::string(200, 'e')},
      {{200, "ERR\n" + std::string(199, 'e') + " f"}, std::string(199, 'e')},
      {{200, "ERR\n" + Repeat("错", 250)}, Repeat("错", 200)},
      {{200, std::string(5000, 'x')}, "短信网关的答复过长"},
      {{200, "", true}, "短信网关没有在限定时间内答复"},
  };
  for (const Case& c : cases) {
    // A new session per case keeps one case's error from passing as the next one's. The close at
    // the end shows that a failed send leaves the session usable.
    const int32_t s = SessionAnswering(c.reply);
    EXPECT_EQ(rt::net::SmsSend(Long(s), String("13800000001"), String("x"), ULong(0u)).value(), -1) << c.error;
    EXPECT_EQ(Error(s), c.error);
    EXPECT_EQ(Error(s).find(kPassword), std::string::npos);
    EXPECT_EQ(rt::net::SmsClose(Long(s)).value(), 0) << c.error;
  }
  // The balance query reads its answer the same way.
  const int32_t s = SessionAnswering({200, "OK\n12x"});
  EXPECT_EQ(rt::net::SmsQueryAccount(Long(s)).value(), -1);
  EXPECT_EQ(Error(s), "短信网关的答复无法识别");
  // The queue is empty again, so the account itself answers. It still holds 100 because queued
  // replies stood in for the sends above.
  EXPECT_EQ(rt::net::SmsQueryAccount(Long(s)).value(), 100);
  EXPECT_EQ(Error(s), "");
}

TEST_F(SmsGatewayTest, AcceptsCountsUpToTheLongRangeAndCrLf) {
  struct Case {
    const char* body;
    int32_t count;
  };
  // Line ends may be CR LF and one may follow the count. The last row is the largest signed 32-bit
  // value; the query after the loop goes one above it and must fail instead of wrapping.
  for (const Case& c : std::vector<Case>{{"OK\n0", 0}, {"OK\r\n7\r\n", 7}, {"OK\n2147483647", 2147483647}}) {
    const int32_t s = SessionAnswering({200, c.body});
    EXPECT_EQ(rt::net::SmsQueryAccount(Long(s)).value(), c.count) << c.body;
    rt::net::SmsClose(Long(s));
  }
  const int32_t s = SessionAnswering({200, "OK\n2147483648"});
  EXPECT_EQ(rt::net::SmsQueryAccount(Long(s)).value(), -1);
}

TEST_F(SmsGatewayTest, BadOpenAnswersMakeNoSession) {
  struct Case {
    FakeSmsGateway::Reply reply;
    const char* error;
  };
  // An open expects a token where the other calls expect a count, so a missing one, one with a
  // space and one of 129 characters are refused.
  const std::vector<Case> cases = {
      {{503, "OK\ns1"}, "短信网关答复了 HTTP 状态 503"},
      {{200, "OK"}, "短信网关的答复无法识别"},
      {{200, "OK\nbad token"}, "短信网关的答复无法识别"},
      {{200, "OK\n" + std::string(129, 'a')}, "短信网关的答复无法识别"},
  };
  for (const Case& c : cases) {
    server_.Queue(c.reply);
    EXPECT_EQ(Open().value(), -1) << c.error;
    EXPECT_EQ(Error(0), c.error);
  }
  EXPECT_EQ(rt::net::OpenSmsSessions(), 0u);
}

TEST_F(SmsGatewayTest, OnlyHttpsOrLoopbackHttpUnderCgi) {
  const std::string port = server_.base_url().substr(std::string("http://127.0.0.1:").size());
  struct Case {
    std::string url;
    const char* error;  // "" when the open goes through
  };
  const std::vector<Case> cases = {
      {"http://localhost:" + port, ""},
      {"http://127.0.0.1:" + port, ""},
      {"http://example.com/cgi/", "短信网关地址不可用：http 地址只能指向本机"},
      {"http://10.0.0.1/cgi/", "短信网关地址不可用：http 地址只能指向本机"},
      {"http://127.0.0.1.example.com/cgi/", "短信网关地址不可用：http 地址只能指向本机"},
      {"ftp://127.0.0.1/cgi/", "短信网关地址不可用：只支持 https 地址"},
      {"http://dealer:x@127.0.0.1:" + port, "短信网关地址不可用：地址中不能带用户名或密码"},
      {"http://127.0.0.1:" + port.substr(0, port.size() - 5) + "/api/", "短信网关地址必须以 /cgi/ 结尾"},
      {"", "短信网关地址必须以 /cgi/ 结尾"},
      {"http://127.0.0.1:" + port.substr(0, port.size() - 5) + "/api?x=/cgi/", "短信网关地址必须以 /cgi/ 结尾"},
      {"http://127.0.0.1:" + port.substr(0, port.size() - 5) + "/api#/cgi/", "短信网关地址必须以 /cgi/ 结尾"},
      {"http://127.0.0.1:" + port.substr(0, port.size() - 5) + "/cgi/?/cgi/", "短信网关地址必须以 /cgi/ 结尾"},
  };
  for (const Case& c : cases) {
    const Long s = rt::net::SmsOpen(String(c.url), String("dealer"), String(kPassword));
    EXPECT_EQ(s.value() >= 1, *c.error == '\0') << c.url;
    EXPECT_EQ(Error(s.value() >= 1 ? 0 : -1), c.error) << c.url;
    if (s.value() >= 1) rt::net::SmsClose(s);
  }
  // The two accepted addresses account for these requests; the refused ones that name this
  // server's port sent it nothing.
  EXPECT_EQ(server_.Paths(), "open close open close");
  EXPECT_EQ(rt::net::CheckUrl("https://sms.example.com/cgi/"), "");
  EXPECT_EQ(rt::net::CheckUrl("HTTPS://sms.example.com/cgi/"), "");
  EXPECT_EQ(rt::net::CheckUrl("http://[::1]:8080/cgi/"), "");
  EXPECT_EQ(rt::net::CheckUrl("not a url"), "地址无法解析");
}

TEST_F(SmsGatewayTest, UnknownSessionsAskNothing) {
  for (int32_t s : {0, -1, 7}) {
    EXPECT_EQ(rt::net::SmsSend(Long(s), String("1"), String("x"), ULong(0u)).value(), -1);
    EXPECT_EQ(rt::net::SmsQueryAccount(Long(s)).value(), -1);
    EXPECT_EQ(rt::net::SmsClose(Long(s)).value(), -1);
  }
  EXPECT_EQ(Error(7), "无效的短信会话");
  // A null session gives a null text, which differs from the empty text that means no error.
  EXPECT_TRUE(rt::net::SmsErrorText(Long::Null()).IsNull());
  EXPECT_EQ(server_.Paths(), "");
  // A closed session is gone.
  const Long s = Open();
  rt::net::SmsClose(s);
  EXPECT_EQ(rt::net::SmsQueryAccount(s).value(), -1);
  EXPECT_EQ(server_.Paths(), "open close");
}

TEST_F(SmsGatewayTest, SessionsAreBounded) {
  std::vector<int32_t> sessions;
  for (size_t i = 0; i < rt::net::kMaxSmsSessions; ++i) sessions.push_back(Open().value());
  EXPECT_EQ(sessions.front(), 1);
  EXPECT_EQ(sessions.back(), static_cast<int32_t>(rt::net::kMaxSmsSessions));
  EXPECT_EQ(Open().value(), -1);
  EXPECT_EQ(Error(0), "打开的短信会话过多");
  // The open over the limit was refused before a request went out.
  EXPECT_EQ(server_.requests().size(), rt::net::kMaxSmsSessions);
  rt::net::SmsClose(Long(sessions[3]));
  // Closing the fourth session frees a slot but not its number: the next session is the maximum
  // plus one, and the refused open used up no number.
  EXPECT_EQ(Open().value(), static_cast<int32_t>(rt::net::kMaxSmsSessions) + 1);
}

TEST_F(SmsGatewayTest, AClosedCloseAnswerStillEndsTheSession) {
  const int32_t s = SessionAnswering({500, ""});
  // The caller hears of the failure, yet the local session is dropped, so a failing gateway cannot
  // keep slots occupied.
  EXPECT_EQ(rt::net::SmsClose(Long(s)).value(), -1);
  EXPECT_EQ(rt::net::OpenSmsSessions(), 0u);
}

TEST_F(SmsGatewayTest, NoServerIsAConnectionFailure) {
  std::string url;
  {
    // Lives just long enough to yield an address; after the block nothing of it is left to answer
    // there.
    FakeSmsGateway gone(0);
    url = gone.base_url();
  }
  EXPECT_EQ(rt::net::SmsOpen(String(url), String("dealer"), String(kPassword)).value(), -1);
  // rfind with position 0 is a starts-with test; the detail after the prefix is left open.
  EXPECT_EQ(Error(0).rfind("无法连接短信网关：", 0), 0u) << Error(0);
  EXPECT_EQ(Error(0).find(kPassword), std::string::npos);
}

TEST_F(SmsGatewayTest, TheFakeGatewayServesOnlyItsShare) {
  FakeSmsGateway small(2);
  small.AddAccount("dealer", kPassword, 1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_GE(rt::net::SmsOpen(String(small.base_url()), String("dealer"), String(kPassword)).value(), 1);
  }
  // The third request exceeds the fake's share of two and looks like a lost connection, not an
  // HTTP error.
  EXPECT_EQ(rt::net::SmsOpen(String(small.base_url()), String("dealer"), String(kPassword)).value(), -1);
  EXPECT_EQ(Error(0).rfind("无法连接短信网关：", 0), 0u) << Error(0);
  EXPECT_EQ(small.requests().size(), 2u);
}

TEST_F(SmsGatewayTest, TheWaitHookRunsOncePerRequest) {
  int calls = 0;
  rt::net::SetWaitHook([&] { ++calls; });
  const Long s = Open();
  rt::net::SmsQueryAccount(s);
  rt::net::SmsClose(s);
  EXPECT_EQ(calls, 3);
}

TEST_F(SmsGatewayTest, TheApplicationsFunctionsByName) {
  rt::Runtime& rt = runtime();
  const Any s = rt.CallGlobal("wtsmsopen", {Any(String(server_.base_url())), Any(String("dealer")), Any(String(kPassword))});
  ASSERT_EQ(s.as<Long>().value(), 1);
  // An empty recipient list is refused, and the balance read below is still 100.
  const Any sent = rt.CallGlobal("wtsmssendex", {s, Any(String("")), Any(String("x")), Any(ULong(0u))});
  EXPECT_EQ(sent.as<Long>().value(), -1);
  EXPECT_EQ(rt.CallGlobal("wtsmsgeterrortext", {s}).as<String>().str(), "没有目标号码");
  EXPECT_EQ(rt.CallGlobal("wtsmsqueryaccount", {s}).as<Long>().value(), 100);
  EXPECT_EQ(rt.CallGlobal("wtsmsclose", {s}).as<Long>().value(), 0);
  EXPECT_TRUE(rt.HasExternal("wtsms.dll", "WTSmsOpen"));
}

}  // namespace
