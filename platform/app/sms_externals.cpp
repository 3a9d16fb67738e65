// The global external functions the application declares for its SMS
// dialogs: the SMS gateway library "wtsms" and kernel32's
// MultiByteToWideChar, called by name.
#include <utility>

#include "core/library.h"
#include "core/value.h"
#include "net/sms_gateway.h"
#include "win32/external_call.h"

namespace {

using rt::Long;
using rt::String;
using rt::ULong;
using rt::win32::Bind;

// Each wtsms wrapper declares the gateway before it binds, so none of them depends on another
// having been called first.
Long wtsmsopen(String url, String user, String password) {
  rt::net::DeclareSmsGateway();
  return Bind<Long>("wtsms", "wtsmsopen", url, user, password);
}
Long wtsmssendex(Long session, String numbers, String text, ULong flags) {
  rt::net::DeclareSmsGateway();
  return Bind<Long>("wtsms", "wtsmssendex", session, numbers, text, flags);
}
Long wtsmsqueryaccount(Long session) {
  rt::net::DeclareSmsGateway();
  return Bind<Long>("wtsms", "wtsmsqueryaccount", session);
}
String wtsmsgeterrortext(Long session) {
  rt::net::DeclareSmsGateway();
  return Bind<String>("wtsms", "wtsmsgeterrortext", session);
}
Long wtsmsclose(Long session) {
  rt::net::DeclareSmsGateway();
  return Bind<Long>("wtsms", "wtsmsclose", session);
}
// std::as_const makes `text` a const argument, unlike `out`, which is passed as the caller's own
// modifiable string and so can receive the result. The length and capacity go through as given, so
// the caller must make them fit the two strings.
Long multibytetowidechar(ULong codepage, ULong flags, String text, ULong length, String& out, ULong capacity) {
  return Bind<Long>("kernel32", "MultiByteToWideChar", codepage, flags, std::as_const(text), length, out, capacity);
}

}  // namespace

// The functions above are local to this file, so these registered names are the only way to reach
// them.
RT_GLOBAL_FUNCTION("wtsmsopen", wtsmsopen)
RT_GLOBAL_FUNCTION("wtsmssendex", wtsmssendex)
RT_GLOBAL_FUNCTION("wtsmsqueryaccount", wtsmsqueryaccount)
RT_GLOBAL_FUNCTION("wtsmsgeterrortext", wtsmsgeterrortext)
RT_GLOBAL_FUNCTION("wtsmsclose", wtsmsclose)
RT_GLOBAL_FUNCTION("multibytetowidechar", multibytetowidechar)
