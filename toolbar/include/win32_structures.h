// The four Win32 records that cross the toolbar's Win32 wrapper: us_rect
// (RECT, right and bottom exclusive), us_point (POINT), us_font (LOGFONT
// with an ANSI face name) and us_bitmap (what GetObject fills for a
// bitmap). They are values: declaring one makes it, copies are
// independent. The LOGFONT's byte fields are integers and its face name a
// string, the runtime having no character type of their width.
#pragma once

#include <cstdint>

#include "core/message.h"

class us_rect : public pb::NonVisualObject {
  PB_DECLARE_CLASS(us_rect)

 public:
  us_rect() = default;
  us_rect(int32_t l, int32_t t, int32_t r, int32_t b) : left(l), top(t), right(r), bottom(b) {}
  pb::Long left = 0;
  pb::Long top = 0;
  pb::Long right = 0;
  pb::Long bottom = 0;
};

class us_point : public pb::NonVisualObject {
  PB_DECLARE_CLASS(us_point)

 public:
  pb::Long x = 0;
  pb::Long y = 0;
};

class us_font : public pb::NonVisualObject {
  PB_DECLARE_CLASS(us_font)

 public:
  pb::Long lfheight = 0;
  pb::Long lfwidth = 0;
  pb::Long lfescapement = 0;
  pb::Long lforientation = 0;
  pb::Long lfweight = 0;
  pb::Integer lfitalic = pb::Integer(0);
  pb::Integer lfunderline = pb::Integer(0);
  pb::Integer lfstrikeout = pb::Integer(0);
  pb::Integer lfcharset = pb::Integer(0);
  pb::Integer lfoutprecision = pb::Integer(0);
  pb::Integer lfclipprecision = pb::Integer(0);
  pb::Integer lfquality = pb::Integer(0);
  pb::Integer lfpitchandfamily = pb::Integer(0);
  pb::String lffacename = "";
};

class us_bitmap : public pb::NonVisualObject {
  PB_DECLARE_CLASS(us_bitmap)

 public:
  pb::Long bmtype = 0;
  pb::Long bmwidth = 0;
  pb::Long bmheight = 0;
  pb::Long bmwidthbytes = 0;
  pb::Long bmplanes = 0;
  pb::Long bmbitspixel = 0;
  pb::Blob bmbits;
};
