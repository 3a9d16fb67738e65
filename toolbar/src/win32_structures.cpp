#include "win32_structures.h"

#include "core/library.h"

RT_DEFINE_CLASS(us_rect, "nonvisualobject") {
  c.Property("left", &us_rect::left)
      .Property("top", &us_rect::top)
      .Property("right", &us_rect::right)
      .Property("bottom", &us_rect::bottom);
}

RT_DEFINE_CLASS(us_point, "nonvisualobject") { c.Property("x", &us_point::x).Property("y", &us_point::y); }

RT_DEFINE_CLASS(us_font, "nonvisualobject") {
  c.Property("lfheight", &us_font::lfheight)
      .Property("lfwidth", &us_font::lfwidth)
      .Property("lfescapement", &us_font::lfescapement)
      .Property("lforientation", &us_font::lforientation)
      .Property("lfweight", &us_font::lfweight)
      .Property("lfitalic", &us_font::lfitalic)
      .Property("lfunderline", &us_font::lfunderline)
      .Property("lfstrikeout", &us_font::lfstrikeout)
      .Property("lfcharset", &us_font::lfcharset)
      .Property("lfoutprecision", &us_font::lfoutprecision)
      .Property("lfclipprecision", &us_font::lfclipprecision)
      .Property("lfquality", &us_font::lfquality)
      .Property("lfpitchandfamily", &us_font::lfpitchandfamily)
      .Property("lffacename", &us_font::lffacename);
}

RT_DEFINE_CLASS(us_bitmap, "nonvisualobject") {
  c.Property("bmtype", &us_bitmap::bmtype)
      .Property("bmwidth", &us_bitmap::bmwidth)
      .Property("bmheight", &us_bitmap::bmheight)
      .Property("bmwidthbytes", &us_bitmap::bmwidthbytes)
      .Property("bmplanes", &us_bitmap::bmplanes)
      .Property("bmbitspixel", &us_bitmap::bmbitspixel)
      .Property("bmbits", &us_bitmap::bmbits);
}
