// Shared by the toolbar tests: the application's g_api, toolbars made as
// the runtime makes them (border and style set before their constructor
// runs), small BMP files written to a fresh folder, the pixels of a
// toolbar's client area, and the live GDI object counts.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "core/runtime.h"
#include "core/strings.h"
#include "qrn_nvo_api.h"
#include "qrn_nvo_toolbar_button.h"
#include "qrn_vo_toolbar.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"
#include "ui/display.h"
#include "win32/device_context.h"
#include "win32/gdi_objects.h"
#include "win32/raster.h"
#include "win32/handle_table.h"
#include "win32/path_map.h"
#include "win32/tooltip_control.h"
#include "win32/window_manager.h"

namespace toolbar_testing {

using rt::win32::ColorRef;
using rt::win32::Rgb;

// Counts of the GDI objects a caller can create.
struct LiveCounts {
  size_t bitmaps, dcs, pens, brushes, fonts, windows;
  static LiveCounts Now() {
    auto& t = rt::win32::HandleTable::Get();
    using K = rt::win32::HandleKind;
    return {t.Live(K::kBitmap), t.Live(K::kDC), t.Live(K::kPen), t.Live(K::kBrush), t.Live(K::kFont), t.Live(K::kWindow)};
  }
  friend bool operator==(const LiveCounts&, const LiveCounts&) = default;
};

// Pixels to layout units across and down.
inline rt::Integer UnitsX(int px) {
  return rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(px)), rt::ui::ConvertType::kXPixelsToUnits);
}
inline rt::Integer UnitsY(int px) {
  return rt::ui::PixelsToUnits(rt::Integer(static_cast<int16_t>(px)), rt::ui::ConvertType::kYPixelsToUnits);
}

inline std::string Le(uint32_t v, int bytes) {
  std::string s;
  for (int i = 0; i < bytes; ++i) s += static_cast<char>(v >> (8 * i) & 0xFF);
  return s;
}

// A 24-bit BMP of the given pixels.
inline std::string Bmp24(int w, int h, const std::function<ColorRef(int, int)>& px) {
  const int stride = (w * 3 + 3) / 4 * 4;
  std::string pixels;
  for (int y = h - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      const ColorRef c = px(x, y);
      row += static_cast<char>(c >> 16 & 0xFF);
      row += static_cast<char>(c >> 8 & 0xFF);
      row += static_cast<char>(c & 0xFF);
    }
    row.resize(static_cast<size_t>(stride), '\0');
    pixels += row;
  }
  std::string header = "BM" + Le(static_cast<uint32_t>(54 + pixels.size()), 4) + Le(0, 4) + Le(54, 4);
  header += Le(40, 4) + Le(static_cast<uint32_t>(w), 4) + Le(static_cast<uint32_t>(h), 4) + Le(1, 2) + Le(24, 2) +
            Le(0, 4) + Le(static_cast<uint32_t>(pixels.size()), 4) + Le(2835, 4) + Le(2835, 4) + Le(0, 4) + Le(0, 4);
  return header + pixels;
}

class ToolbarTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(rt::testing::LoadLibraries({"toolbar"}));
    runtime().SetGlobal("g_api", rt::Any(runtime().Create<qrn_nvo_api>()));
    temp_.AllowHostAccess();
    start_ = LiveCounts::Now();
  }

  // A toolbar made by the runtime, its constructor run.
  template <class T = qrn_vo_toolbar>
  rt::Ref<T> Make(bool border = true, rt::ui::BorderStyle style = rt::ui::BorderStyle::kLowered) {
    auto object = std::make_unique<T>();
    object->Border = border;
    object->BorderStyle = style;
    return rt::Ref<T>::FromLife(runtime().Adopt(std::move(object)).life());
  }

  std::string WriteBmp(const std::string& name, int w, int h, const std::function<ColorRef(int, int)>& px) {
    return temp_.Write(name, Bmp24(w, h, px));
  }
  // A 16 x 16 image: magenta background (the top-left pixel) with a blue
  // square from (4, 4) to (11, 11).
  std::string Icon(const std::string& name = "icon.bmp") {
    return WriteBmp(name, 16, 16, [](int x, int y) {
      return x >= 4 && x < 12 && y >= 4 && y < 12 ? Rgb(0, 0, 255) : Rgb(255, 0, 255);
    });
  }

  // The toolbar's item at `index`, as the class it was made in.
  template <class I = qrn_nvo_toolbar_button>
  static rt::Ref<I> ItemAt(qrn_vo_toolbar& tb, int64_t index) {
    return rt::Ref<I>::FromLife(tb.h_button[index].life());
  }
  static ColorRef Client(qrn_vo_toolbar& tb, int x, int y) {
    const rt::win32::Handle h = rt::win32::HandleOf(tb);
    const rt::win32::Rect c = rt::win32::ClientArea(h);
    return rt::win32::SurfaceOf(h)->Get(x + c.left, y + c.top);
  }
  static ColorRef Sys(int index) { return rt::win32::GetSysColor(index); }

  rt::testing::TempFolder temp_{"rt_toolbar"};
  const std::filesystem::path& folder_ = temp_.path();
  LiveCounts start_{};
};

}  // namespace toolbar_testing
