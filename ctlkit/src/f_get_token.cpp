/*
 * Cuts the text before the first separator off szsource and returns it, consuming the caller's
 * text, so repeated calls walk through a list.
 */
#include "f_get_token.h"

#include "core/library.h"
#include "core/strings.h"

rt::String f_get_token(rt::String& szsource, rt::String szseparator) {
  // The position is kept whole: a text longer than 32767 bytes splits too.
  const rt::Long nposition = rt::Pos(szsource, szseparator);
  rt::String szreturn;
  if (!nposition.IsNull() && nposition.value() == 0) {
    szreturn = szsource;
    szsource = rt::String("");
  } else {
    // For "10,205" and "," the position is 3: Left gives "10" and Right keeps 6 - 3 = 3
    // characters, "205".
    szreturn = rt::Left(szsource, nposition.IsNull() ? rt::Long::Null() : rt::Long(nposition.value() - 1));
    szsource = rt::Right(szsource, rt::Len(szsource).IsNull() || nposition.IsNull()
                                       ? rt::Long::Null()
                                       : rt::Long(rt::Len(szsource).value() - nposition.value()));
  }
  return szreturn;
}
RT_GLOBAL_FUNCTION("f_get_token", f_get_token)
