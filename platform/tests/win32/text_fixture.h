// Shared by the text output tests: memory contexts on small bitmaps in a
// Song font, and the text renderer's own drawing to compare with.
#pragma once

#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/strings.h"
#include "testing/runtime_fixture.h"
#include "ui/text_measurer.h"
#include "ui/text_renderer.h"
#include "win32/raster.h"
#include "win32/text_output.h"

namespace rt::win32::text_testing {

constexpr int kW = 120, kH = 40;
constexpr ColorRef kWhite = 0xFFFFFF, kBlue = Rgb(0, 0, 255), kGreen = Rgb(0, 255, 0);

// Coverage (0..255) of each pixel of a kW x kH picture.
using Coverage = std::vector<int>;

// What the renderer itself draws: black on a white RGB24 surface.
inline Coverage Reference(int x, int y, std::string_view utf8, const ui::TextLook& look) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_RGB24, kW, kH);
  cairo_t* cr = cairo_create(s);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  ui::TextLook black = look;
  black.color = 0;
  ui::DrawTextLine(cr, x, y, utf8, black);
  cairo_destroy(cr);
  cairo_surface_flush(s);
  Coverage out(kW * kH);
  const unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      const uint32_t px = *reinterpret_cast<const uint32_t*>(data + j * stride + i * 4);
      out[static_cast<size_t>(j * kW + i)] = 255 - static_cast<int>(px >> 16 & 0xFF);
    }
  }
  cairo_surface_destroy(s);
  return out;
}

inline ui::TextLook Song(int em) {
  ui::TextLook look;
  look.font.face = "宋体";
  look.font.size = em;
  return look;
}

struct Ink {
  int left = -1, right = -1, count = 0;  // columns, right inclusive
};
inline Ink InkOf(const Coverage& c, int threshold = 1) {
  Ink ink;
  for (int j = 0; j < kH; ++j) {
    for (int i = 0; i < kW; ++i) {
      if (c[static_cast<size_t>(j * kW + i)] < threshold) continue;
      ++ink.count;
      if (ink.left < 0 || i < ink.left) ink.left = i;
      if (i > ink.right) ink.right = i;
    }
  }
  return ink;
}

class TextOutput : public testing::RuntimeTest {
 protected:
  void SetUp() override {
    testing::RuntimeTest::SetUp();
    ui::SetTextMeasurer(nullptr);
  }
  void TearDown() override {
    ui::SetTextMeasurer(nullptr);
    for (auto [dc, bm] : made_) {
      SelectObject(dc, DefaultBitmap());
      DeleteDC(dc);
      DeleteObject(bm);
    }
    for (Handle f : fonts_) DeleteObject(f);
    testing::RuntimeTest::TearDown();
  }
  // A memory context on a new kW x kH bitmap filled with `fill`.
  Handle Memory(int bits, ColorRef fill) {
    const Handle dc = CreateCompatibleDC(0);
    const Handle bm = CreateBitmap(kW, kH, 1, static_cast<uint32_t>(bits));
    SelectObject(dc, bm);
    const Handle brush = CreateSolidBrush(fill);
    FillRect(dc, Rect{0, 0, kW, kH}, brush);
    DeleteObject(brush);
    made_.push_back({dc, bm});
    return dc;
  }
  Handle Font(const std::string& face, int height, int weight = 400) {
    LogFont lf;
    lf.height = height;
    lf.weight = weight;
    lf.face = ToCp936(face);
    fonts_.push_back(CreateFontIndirect(lf));
    return fonts_.back();
  }
  Handle Font(const LogFont& lf) {
    fonts_.push_back(CreateFontIndirect(lf));
    return fonts_.back();
  }
  // A Song context: white 32-bit bitmap, em 12, black, transparent.
  Handle SongContext(int bits = 32, ColorRef fill = kWhite) {
    const Handle dc = Memory(bits, fill);
    SelectObject(dc, Font("宋体", -12));
    SetBkMode(dc, kTransparent);
    return dc;
  }
  // The selected bitmap's pixel, inside the clip or not.
  static uint32_t Pixel(Handle dc, int x, int y) { return HandleTable::Get().Find<Bitmap>(FindDC(dc)->bitmap)->Get(x, y); }
  // Coverage read back from a context drawn black on white.
  static Coverage Read(Handle dc) {
    Coverage out(kW * kH);
    for (int j = 0; j < kH; ++j) {
      for (int i = 0; i < kW; ++i) out[static_cast<size_t>(j * kW + i)] = 255 - static_cast<int>(GetPixel(dc, i, j) & 0xFF);
    }
    return out;
  }
  std::vector<std::pair<Handle, Handle>> made_;
  std::vector<Handle> fonts_;
};

inline int MaxDifference(const Coverage& a, const Coverage& b) {
  int most = 0;
  for (size_t k = 0; k < a.size(); ++k) most = std::max(most, std::abs(a[k] - b[k]));
  return most;
}

}  // namespace rt::win32::text_testing
