// Captions as the toolbar measures and matches them.
#pragma once

#include <cstdint>

#include "core/strings.h"
#include "qrn_nvo_toolbar_object.h"

namespace toolbar_internal {

// Bytes of the caption in code page 936; 0 for none.
inline int64_t ByteLength(const pb::String& s) { return s.IsNull() ? 0 : pb::Len(s).value(); }

// The trimmed caption starts with `prefix`; false when either is null.
inline bool StartsWith(const pb::String& caption, const pb::String& prefix) {
  if (caption.IsNull() || prefix.IsNull()) return false;
  const pb::String c = pb::Trim(caption);
  const pb::Long n = pb::Len(prefix);
  return pb::Len(c) >= n && pb::Left(c, n) == prefix;
}

// The exit item ("退出"), which stays where it is put.
inline bool IsExit(const qrn_nvo_toolbar_object& item) { return StartsWith(item.hs_text, pb::String("退出")); }

}  // namespace toolbar_internal
