// The string service's token functions: never a crash or an endless loop,
// and the pieces of a text joined by their delimiter give the text back.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>

#include "app/u_xsv_string.h"

using namespace rt;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  const String separator(in.ConsumeRandomLengthString(8));
  const String other(in.ConsumeRandomLengthString(8));
  const String source(in.ConsumeRemainingBytesAsString());
  u_xsv_string svc;

  Array<String> pieces;
  const Long n = svc.uf_parsetoarray(source, separator, pieces);
  if (n.value() != pieces.UpperBound().value()) __builtin_trap();
  if (!separator.empty()) {
    std::string joined;
    for (int64_t i = 1; i <= pieces.UpperBound().value(); ++i) {
      if (i > 1) joined += separator.str();
      joined += pieces[i].str();
    }
    if (joined != source.str()) __builtin_trap();
  }

  for (String rest = source; !rest.empty();) {
    const size_t before = rest.str().size();
    svc.uf_gettoken(rest, separator);
    if (rest.str().size() >= before) __builtin_trap();
  }

  svc.uf_globalreplace(source, separator, other);
  svc.uf_getkeyvalue(source, separator, other);
  svc.uf_getstringkey(source, separator);
  svc.uf_getstringkey(source, other);
  return 0;
}
