// The four Win32 records that cross the toolbar's Win32 wrapper: us_rect
// (RECT, right and bottom exclusive), us_point (POINT), us_font (LOGFONT
// with an ANSI face name) and us_bitmap (what GetObject fills for a
// bitmap). They are values: declaring one makes it, copies are
// independent. The LOGFONT's byte fields are integers and its face name a
// string, the runtime having no character type of their width.
#pragma once

#include <cstdint>

#include "core/message.h"

class us_rect : public rt::NonVisualObject {
  RT_DECLARE_CLASS(us_rect)

 public:
  us_rect() = default;
  us_rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
  RT_VARIABLE(rt::Long, left) = 0;
  RT_VARIABLE(rt::Long, top) = 0;
  RT_VARIABLE(rt::Long, right) = 0;
  RT_VARIABLE(rt::Long, bottom) = 0;
};

class us_point : public rt::NonVisualObject {
  RT_DECLARE_CLASS(us_point)

 public:
  RT_VARIABLE(rt::Long, x) = 0;
  RT_VARIABLE(rt::Long, y) = 0;
};

class us_font : public rt::NonVisualObject {
  RT_DECLARE_CLASS(us_font)

 public:
  RT_VARIABLE(rt::Long, lfheight) = 0;
  RT_VARIABLE(rt::Long, lfwidth) = 0;
  RT_VARIABLE(rt::Long, lfescapement) = 0;
  RT_VARIABLE(rt::Long, lforientation) = 0;
  RT_VARIABLE(rt::Long, lfweight) = 0;
  RT_VARIABLE(rt::Integer, lfitalic) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, lfunderline) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, lfstrikeout) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, lfcharset) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, lfoutprecision) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, lfclipprecision) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, lfquality) = rt::Integer(0);
  RT_VARIABLE(rt::Integer, lfpitchandfamily) = rt::Integer(0);
  RT_VARIABLE(rt::String, lffacename) = "";
};

class us_bitmap : public rt::NonVisualObject {
  RT_DECLARE_CLASS(us_bitmap)

 public:
  RT_VARIABLE(rt::Long, bmtype) = 0;
  RT_VARIABLE(rt::Long, bmwidth) = 0;
  RT_VARIABLE(rt::Long, bmheight) = 0;
  RT_VARIABLE(rt::Long, bmwidthbytes) = 0;
  RT_VARIABLE(rt::Long, bmplanes) = 0;
  RT_VARIABLE(rt::Long, bmbitspixel) = 0;
  RT_VARIABLE(rt::Blob, bmbits);
};
