// Captions as the toolbar measures and matches them.
#pragma once

#include <cstdint>

#include "core/strings.h"
#include "qrn_nvo_toolbar_object.h"
#include "qrn_vo_toolbar.h"

namespace toolbar_internal {

// A caption byte's width and a caption line's height, in pixels.
inline constexpr int32_t kCharWidth = qrn_vo_toolbar::tb_textwidth;
inline constexpr int32_t kLineHeight = qrn_vo_toolbar::tb_textheight;

// The toolbar's text mode; -1 when null.
inline int64_t TextMode(const qrn_vo_toolbar& tb) { return tb.hl_textmode.IsNull() ? -1 : tb.hl_textmode.value(); }

// Bytes of the caption in code page 936; 0 for none.
inline int64_t ByteLength(const rt::String& s) { return s.IsNull() ? 0 : rt::Len(s).value(); }

// The trimmed caption starts with `prefix`; false when either is null.
inline bool StartsWith(const rt::String& caption, const rt::String& prefix) {
  if (caption.IsNull() || prefix.IsNull()) return false;
  const rt::String c = rt::Trim(caption);
  const rt::Long n = rt::Len(prefix);
  return rt::Len(c) >= n && rt::Left(c, n) == prefix;
}

// The exit item ("退出"), which stays where it is put.
inline bool IsExit(const qrn_nvo_toolbar_object& item) { return StartsWith(item.hs_text, rt::String("退出")); }

}  // namespace toolbar_internal
