// The toolbar's image strip and the items that take their images from it.
#include "qrn_nvo_api.h"
#include "qrn_vo_toolbar.h"

using rt::Long;
using rt::String;
using rt::ULong;
using T = qrn_vo_toolbar;

Long T::of_loadimagelist(String bmpname, Long bmpnum) {
  // Fewer than one image would divide by zero; the old strip stays.
  if (bmpnum.IsNull() || bmpnum < Long(1)) return Long(-1);
  of_freeimagelist();
  ULong w = ULong(0u), h = ULong(0u);
  hl_imagelist = g_api().of_loadbitmap(bmpname, w, h);
  if (hl_imagelist.IsNull() || hl_imagelist.value() == 0) {
    // No stale sizes outlive a failed load.
    hl_imagelist = ULong(0u);
    hl_imagew = hl_imageh = ULong(0u);
    hl_imagecount = 0;
    return Long(-1);
  }
  hl_imagew = ToULong(static_cast<int64_t>(w.value() / static_cast<uint64_t>(bmpnum.value())));
  hl_imageh = h;
  hl_imagecount = bmpnum;
  return Long(0);
}

Long T::of_setimagelist(Long index, Long bmpindex) {
  const Long i = of_getindex(index);
  if (i.IsNull() || i == Long(0)) return Long(-1);
  if (hl_imagelist.IsNull() || hl_imagelist.value() == 0) return Long(-1);
  if (bmpindex.IsNull() || bmpindex < Long(1) || bmpindex > hl_imagecount) return Long(-1);
  const auto w = static_cast<int32_t>(hl_imagew.value());
  return h_button[i.value()]->of_copybmp(hl_imagelist, Long((bmpindex.value() - 1) * w), Long(0), Long(w),
                                         Long(static_cast<int32_t>(hl_imageh.value())));
}

namespace {

// The added item takes its strip image; the index is returned regardless.
Long TakeImage(T& tb, Long index, Long bmpindex) {
  if (index > Long(0)) tb.of_setimagelist(tb.of_getbuttonindex(index), bmpindex);
  return index;
}

}  // namespace

Long T::of_add(Long bmpindex, String atext, String atips, rt::Ref<rt::ui::Menu> amenu) {
  return TakeImage(*this, of_add(String(""), atext, atips, amenu), bmpindex);
}

Long T::of_add(Long bmpindex, String atext, String aevent, String atips) {
  return TakeImage(*this, of_add(String(""), atext, aevent, atips), bmpindex);
}

Long T::of_add(Long bmpindex, String atext, String aevent, String atips, rt::Ref<rt::ui::Menu> amenu) {
  return TakeImage(*this, of_add(String(""), atext, aevent, atips, amenu), bmpindex);
}
