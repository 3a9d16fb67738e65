// The SMS gateway client behind the application's external functions
// wtsmsopen, wtsmssendex, wtsmsqueryaccount, wtsmsgeterrortext and
// wtsmsclose (library "wtsms"). It keeps a table of sessions, each the
// gateway's token for one login, and speaks to a base URL ending in
// "/cgi/" (the end of its path: no query or fragment) with form POSTs (see http_client.h for the transport's limits):
//
//   open     user, password        -> "OK\n<token>"
//   send     token, to, text, flags -> "OK\n<count>"
//   balance  token                  -> "OK\n<count>"
//   close    token                  -> "OK"
//   any                             -> "ERR\n<text>" for a refusal
//
// Every transport error, non-2xx status, timeout or answer that is not of
// that form is a negative result, and its readable reason is the session's
// error text (a failed open's under the session numbers below 1). No text
// it keeps or returns ever holds the password or a token.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/value.h"
#include "net/http_client.h"

namespace rt::net {

// At most this many sessions are open at once; a further open fails.
inline constexpr size_t kMaxSmsSessions = 16;

// A session number (1 or more), or -1 when no session was made.
Long SmsOpen(const String& base_url, const String& user, const String& password);
// The count the gateway answers, or -1.
Long SmsSend(const Long& session, const String& numbers, const String& text, const ULong& flags);
// The messages the account may still send, or -1.
Long SmsQueryAccount(const Long& session);
// Why the session's last call failed; "" when none did.
String SmsErrorText(const Long& session);
// 0 when the gateway confirmed; -1 otherwise. The session is gone either way.
Long SmsClose(const Long& session);

// Time and size limits of every call (tests shorten them).
void SetSmsGatewayLimits(const HttpLimits& limits);
const HttpLimits& SmsGatewayLimits();
// Forgets every session and error, and the limits go back to the defaults.
void ResetSmsGateway();
size_t OpenSmsSessions();

// An answer's body read: ok with the line after "OK" (CR LF taken as LF,
// trailing line ends dropped), or why it is a failure: the refusal's own
// text after "ERR" (each run of blanks, line breaks and other control
// characters one blank, cut to 200 characters), or that the answer is not of the protocol's form.
struct SmsAnswer {
  bool ok = false;
  std::string value;
  std::string error;
};
SmsAnswer ReadSmsAnswer(std::string_view body);

// Enters the five functions in the runtime's external table once.
void DeclareSmsGateway();

}  // namespace rt::net
