#include "dw/paint/wmf_painter.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#include "core/strings.h"
#include "ui/display.h"
#include "ui/text_measurer.h"

namespace rt::dw::paint {

namespace {

enum Function : uint16_t {
  kSaveDc = 0x001E,
  kSetBkMode = 0x0102,
  kSetMapMode = 0x0103,
  kRestoreDc = 0x0127,
  kSelectObject = 0x012D,
  kDeleteObject = 0x01F0,
  kSetBkColor = 0x0201,
  kSetTextColor = 0x0209,
  kSetWindowOrg = 0x020B,
  kSetWindowExt = 0x020C,
  kLineTo = 0x0213,
  kMoveTo = 0x0214,
  kCreatePen = 0x02FA,
  kCreateFont = 0x02FB,
  kCreateBrush = 0x02FC,
  kIntersectClipRect = 0x0416,
  kEllipse = 0x0418,
  kRectangle = 0x041B,
  kRoundRect = 0x061C,
  kExtTextOut = 0x0A32,
  kStretchDib = 0x0F43,
};

constexpr uint32_t kPlaceableKey = 0x9AC6CDD7;
constexpr int kTransparentMode = 1, kOpaqueMode = 2;
constexpr int kAnisotropic = 8;
constexpr int kEtoClipped = 0x0004;
constexpr uint32_t kSrcCopy = 0x00CC0020;
constexpr int kBsSolid = 0, kBsNull = 1, kBsHatched = 2;
constexpr int kAnsiCharset = 0, kGb2312Charset = 134;
constexpr int kFaceBytes = 32;
constexpr size_t kMaxLineBytes = 4096;  // of one text record; more lies far past any box
constexpr int kMaxPictureSide = 32767;  // the record's 16-bit source size
// Saved states keep their objects alive; this keeps the object table
// within its 16-bit count.
constexpr size_t kMaxClipDepth = 1000;

void PutWord(std::string& out, int v) {
  out += static_cast<char>(v & 0xFF);
  out += static_cast<char>((v >> 8) & 0xFF);
}
void PutDword(std::string& out, uint32_t v) {
  PutWord(out, static_cast<int>(v & 0xFFFF));
  PutWord(out, static_cast<int>(v >> 16));
}

// One record: its function and the parameters that follow the size.
struct Record {
  explicit Record(Function f) : function(f) {}
  Record& Word(int v) {
    PutWord(params, v);
    return *this;
  }
  Record& Dword(uint32_t v) {
    PutDword(params, v);
    return *this;
  }
  // Raw bytes, padded to a whole word.
  Record& Bytes(std::string_view b) {
    params += b;
    if (params.size() % 2) params += '\0';
    return *this;
  }
  uint32_t Words() const { return static_cast<uint32_t>(3 + params.size() / 2); }
  std::string Encoded() const {
    std::string out;
    PutDword(out, Words());
    PutWord(out, function);
    out.append(params);
    return out;
  }
  // Identifies a drawing object by how it is created.
  std::string Key() const {
    std::string key;
    PutWord(key, function);
    key.append(params);
    return key;
  }

  Function function;
  std::string params;
};

uint32_t ColorRef(Color c) { return c & 0x00FFFFFF; }

int PenStyleNumber(PenStyle s) {
  const int n = static_cast<int>(s);
  return n >= 0 && n <= 5 ? n : 0;
}

// GDI's hatch numbers, which order the hatches differently.
int GdiHatch(Hatch h) {
  switch (h) {
    case Hatch::kHorizontal: return 0;
    case Hatch::kVertical: return 1;
    case Hatch::kFDiagonal: return 2;
    case Hatch::kBDiagonal: return 3;
    case Hatch::kCross: return 4;
    case Hatch::kDiagCross: return 5;
    default: return -1;
  }
}

std::vector<std::string_view> SplitLines(std::string_view utf8) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  while (true) {
    const size_t lf = utf8.find('\n', start);
    std::string_view line = utf8.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (lf == std::string_view::npos) return lines;
    start = lf + 1;
  }
}

// The face in code page 936, cut at a character to leave room for the NUL.
std::string FaceBytes(std::string_view face) {
  std::string out;
  for (size_t i = 0; i < face.size();) {
    const size_t n = std::max<size_t>(1, Utf8CharLength(face, i));
    const std::string code = ToCp936(face.substr(i, n));
    if (out.size() + code.size() > kFaceBytes - 1) break;
    out += code;
    i += n;
  }
  out.resize(kFaceBytes, '\0');
  return out;
}

}  // namespace

// Turns the kept calls into records, keeping the device context's state
// as a player of the file would: the selected objects, the background mode
// and the colours, saved and restored with the clips.
class WmfPainter::RecordWriter {
 public:
  explicit RecordWriter(double scale) : scale_(scale) {}

  void SetPageTop(int64_t top) { page_top_ = top; }

  void Text(const Box& box, std::string_view utf8, const TextStyle& style) {
    if (box.width <= 0 || box.height <= 0) return;
    if (style.opaque) Fill(box, style.background);
    const ui::FontSpec& font = style.look.font;
    const ui::TextMeasurer& measurer = ui::CurrentTextMeasurer();
    const std::vector<std::string_view> lines =
        style.wrap ? ui::WrapLines(utf8, font, box.width, measurer) : SplitLines(utf8);
    const int64_t line_height = ui::LineHeight(font);
    const int64_t bottom = int64_t{box.y} + box.height;
    int64_t y = box.y;
    if (style.vcenter) y += (box.height - line_height * static_cast<int64_t>(lines.size())) / 2;
    for (std::string_view line : lines) {
      if (y >= bottom) break;
      // The blanks where a line was wrapped are not part of it, as in GDI.
      const size_t end = static_cast<size_t>(line.data() - utf8.data()) + line.size();
      if (style.wrap && end < utf8.size() && utf8[end] != '\r' && utf8[end] != '\n') {
        while (!line.empty() && line.back() == ' ') line.remove_suffix(1);
      }
      if (y + line_height > box.y && !line.empty()) TextLine(box, y, line, style, measurer);
      y += line_height;
    }
  }

  void Line(int x1, int y1, int x2, int y2, const Pen& pen) {
    if (pen.style == PenStyle::kNull) return;
    UsePen(pen);
    SetBkMode(kTransparentMode);
    Emit(Record(kMoveTo).Word(Y(y1)).Word(X(x1)));
    Emit(Record(kLineTo).Word(Y(y2)).Word(X(x2)));
  }

  void Shape(Function function, const Box& box, const Pen& pen, const Brush& brush, int corner_width = 0,
             int corner_height = 0) {
    if (box.width <= 0 || box.height <= 0) return;
    UsePen(pen);
    UseBrush(brush, pen);
    Record r(function);
    if (function == kRoundRect) r.Word(Length(corner_height)).Word(Length(corner_width));
    // Without a pen GDI fills a pixel less to the right and below.
    const int grow = pen.style == PenStyle::kNull ? 1 : 0;
    r.Word(Y(int64_t{box.y} + box.height) + grow).Word(X(int64_t{box.x} + box.width) + grow);
    Emit(r.Word(Y(box.y)).Word(X(box.x)));
  }

  void Image(const Box& box, const Picture& picture) {
    const int w = picture.width, h = picture.height;
    if (box.width <= 0 || box.height <= 0 || w <= 0 || h <= 0 || w > kMaxPictureSide || h > kMaxPictureSide ||
        picture.pixels.size() != static_cast<size_t>(w) * static_cast<size_t>(h))
      return;
    const size_t stride = (static_cast<size_t>(w) * 3 + 3) & ~size_t{3};
    std::string dib;
    dib.reserve(40 + stride * static_cast<size_t>(h));
    for (uint32_t v : {40u, static_cast<uint32_t>(w), static_cast<uint32_t>(h)}) PutDword(dib, v);
    PutWord(dib, 1);   // planes
    PutWord(dib, 24);  // bits per pixel
    PutDword(dib, 0);  // uncompressed
    PutDword(dib, static_cast<uint32_t>(stride * static_cast<size_t>(h)));
    for (int i = 0; i < 4; ++i) PutDword(dib, 0);  // resolution and palette
    for (int row = h - 1; row >= 0; --row) {
      const uint32_t* p = &picture.pixels[static_cast<size_t>(row) * static_cast<size_t>(w)];
      for (int col = 0; col < w; ++col) {
        dib += static_cast<char>((p[col] >> 16) & 0xFF);
        dib += static_cast<char>((p[col] >> 8) & 0xFF);
        dib += static_cast<char>(p[col] & 0xFF);
      }
      dib.append(stride - static_cast<size_t>(w) * 3, '\0');
    }
    const int left = X(box.x), top = Y(box.y);
    Record r(kStretchDib);
    r.Dword(kSrcCopy).Word(0).Word(h).Word(w).Word(0).Word(0);
    r.Word(Y(int64_t{box.y} + box.height) - top).Word(X(int64_t{box.x} + box.width) - left).Word(top).Word(left);
    Emit(r.Bytes(dib));
  }

  void PushClip(const Box& box) {
    if (saved_.size() >= kMaxClipDepth) {
      ++ignored_clips_;
      return;
    }
    saved_.push_back(state_);
    Emit(Record(kSaveDc));
    const int left = X(box.x), top = Y(box.y);
    const int right = box.width > 0 ? X(int64_t{box.x} + box.width) : left;
    const int bottom = box.height > 0 ? Y(int64_t{box.y} + box.height) : top;
    Emit(Record(kIntersectClipRect).Word(bottom).Word(right).Word(top).Word(left));
  }

  void PopClip() {
    if (ignored_clips_ > 0) {
      --ignored_clips_;
      return;
    }
    if (saved_.empty()) return;
    Emit(Record(kRestoreDc).Word(-1));
    const DcState left = state_;
    state_ = saved_.back();
    saved_.pop_back();
    for (int slot : {left.pen, left.brush, left.font}) Release(slot);
  }

  void Finish() {
    while (!saved_.empty()) PopClip();
  }

  // A coordinate or a length in the file's units.
  int Scaled(int64_t v) const {
    const double s = std::round(static_cast<double>(v) * scale_);
    return static_cast<int>(std::clamp(s, -32768.0, 32767.0));
  }

  const std::string& records() const { return records_; }
  uint32_t largest_record() const { return largest_; }
  size_t objects() const { return slots_.size(); }

 private:
  struct DcState {
    int pen = -1, brush = -1, font = -1;  // object table slots
    int bk_mode = kTransparentMode;
    Color text_color = 0;
    Color bk_color = 0xFFFFFF;
  };

  int X(int64_t x) const { return Scaled(x); }
  int Y(int64_t y) const { return Scaled(y + page_top_); }
  int Length(int64_t v) const { return v > 0 ? std::max(1, Scaled(v)) : 0; }

  void Emit(const Record& r) {
    records_ += r.Encoded();
    largest_ = std::max(largest_, r.Words());
  }

  void TextLine(const Box& box, int64_t y, std::string_view line, const TextStyle& style,
                const ui::TextMeasurer& measurer) {
    const ui::FontSpec& font = style.look.font;
    const int64_t right = int64_t{box.x} + box.width;
    int64_t x = box.x;
    if (style.align != ui::TextAlign::kLeft) {
      const int64_t room = box.width - int64_t{measurer.Width(line, font)};
      x += style.align == ui::TextAlign::kRight ? room : room / 2;
    }
    // Each character in code page 936 and where it ends, by the measurer;
    // what starts past the box is clipped away and left out.
    std::string bytes;
    std::vector<int> dx;
    int64_t end = 0;
    for (size_t i = 0; i < line.size() && x + end < right;) {
      const size_t n = std::max<size_t>(1, Utf8CharLength(line, i));
      std::string code = ToCp936(line.substr(i, n));
      if (code.empty() || code.size() > 2) code.assign(1, '?');
      if (code.size() == 1 && static_cast<unsigned char>(code[0]) < 0x20) code[0] = ' ';
      if (bytes.size() + code.size() > kMaxLineBytes) break;
      i += n;
      const int64_t start = end;
      end = measurer.Width(line.substr(0, i), font);
      bytes += code;
      // A double-byte character's advance rides on its lead byte.
      dx.push_back(X(x + end) - X(x + start));
      if (code.size() == 2) dx.push_back(0);
    }
    if (bytes.empty()) return;
    const bool wide = std::any_of(bytes.begin(), bytes.end(), [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    UseFont(style.look, wide || ui::IsChineseFace(font.face) ? kGb2312Charset : kAnsiCharset);
    SetTextColor(style.look.color);
    SetBkMode(kTransparentMode);
    Record r(kExtTextOut);
    r.Word(Y(y)).Word(X(x)).Word(static_cast<int>(bytes.size())).Word(kEtoClipped);
    r.Word(X(box.x)).Word(Y(box.y)).Word(X(right)).Word(Y(int64_t{box.y} + box.height));
    r.Bytes(bytes);
    for (int d : dx) r.Word(d);
    Emit(r);
  }

  void Fill(const Box& box, Color color) {
    Shape(kRectangle, box, Pen{PenStyle::kNull, 1, 0}, Brush{Hatch::kSolid, color, color, true});
  }

  void UsePen(const Pen& pen) {
    const int width = std::clamp(Length(pen.width), 1, 32767);
    Select(&DcState::pen, Record(kCreatePen).Word(PenStyleNumber(pen.style)).Word(width).Word(0).Dword(ColorRef(pen.color)));
  }

  void UseBrush(const Brush& brush, const Pen& pen) {
    const int hatch = GdiHatch(brush.hatch);
    Record r(kCreateBrush);
    if (brush.hatch == Hatch::kTransparent) {
      r.Word(kBsNull).Dword(0).Word(0);
    } else if (hatch < 0) {
      r.Word(kBsSolid).Dword(ColorRef(brush.color)).Word(0);
    } else {
      r.Word(kBsHatched).Dword(ColorRef(brush.color)).Word(hatch);
    }
    Select(&DcState::brush, r);
    // GDI minds the background mode only behind a hatch and in a styled
    // pen's gaps; libwmf also fills at half strength when it is
    // transparent, so it is opaque wherever GDI does not mind.
    const bool styled = pen.style != PenStyle::kSolid && pen.style != PenStyle::kNull;
    if (hatch >= 0 && !brush.transparent_background) {
      SetBkMode(kOpaqueMode);
      SetBkColor(brush.background);
    } else {
      SetBkMode(hatch >= 0 || styled ? kTransparentMode : kOpaqueMode);
    }
  }

  void UseFont(const ui::TextLook& look, int charset) {
    const ui::FontSpec& font = look.font;
    Record r(kCreateFont);
    r.Word(-std::clamp(Length(ui::EmPixels(font)), 1, 32767)).Word(0).Word(0).Word(0);
    r.Word(std::clamp(font.weight, 0, 1000));
    const char flags[8] = {font.italic ? '\1' : '\0', look.underline ? '\1' : '\0', look.strikeout ? '\1' : '\0',
                           static_cast<char>(charset), 0, 0, 0, 0};
    r.Bytes(std::string_view(flags, sizeof flags));
    Select(&DcState::font, r.Bytes(FaceBytes(font.face)));
  }

  // Selects the object that `create` makes, creating it in the lowest free
  // slot unless one like it lives; the one it replaces is deleted when
  // nothing selects it any more.
  void Select(int DcState::*which, const Record& create) {
    const std::string key = create.Key();
    const int current = state_.*which;
    if (current >= 0 && slots_[static_cast<size_t>(current)] == key) return;
    auto same = std::find(slots_.begin(), slots_.end(), key);
    if (same == slots_.end()) {
      same = std::find(slots_.begin(), slots_.end(), std::nullopt);
      if (same == slots_.end()) same = slots_.insert(slots_.end(), std::nullopt);
      Emit(create);
      *same = key;
    }
    const int slot = static_cast<int>(same - slots_.begin());
    Emit(Record(kSelectObject).Word(slot));
    state_.*which = slot;
    Release(current);
  }

  void Release(int slot) {
    if (slot < 0 || InUse(state_, slot)) return;
    for (const DcState& s : saved_) {
      if (InUse(s, slot)) return;
    }
    Emit(Record(kDeleteObject).Word(slot));
    slots_[static_cast<size_t>(slot)].reset();
  }

  static bool InUse(const DcState& s, int slot) { return s.pen == slot || s.brush == slot || s.font == slot; }

  void SetBkMode(int mode) {
    if (state_.bk_mode == mode) return;
    state_.bk_mode = mode;
    Emit(Record(kSetBkMode).Word(mode));
  }
  void SetTextColor(Color c) {
    if (state_.text_color == ColorRef(c)) return;
    state_.text_color = ColorRef(c);
    Emit(Record(kSetTextColor).Dword(ColorRef(c)));
  }
  void SetBkColor(Color c) {
    if (state_.bk_color == ColorRef(c)) return;
    state_.bk_color = ColorRef(c);
    Emit(Record(kSetBkColor).Dword(ColorRef(c)));
  }

  double scale_;
  int64_t page_top_ = 0;
  DcState state_;
  std::vector<DcState> saved_;
  size_t ignored_clips_ = 0;  // pushed past kMaxClipDepth
  std::vector<std::optional<std::string>> slots_;
  std::string records_;
  uint32_t largest_ = 0;
};

WmfPainter::WmfPainter() = default;
WmfPainter::~WmfPainter() = default;

void WmfPainter::BeginPage(int width, int height) {
  page_top_ = height_;
  height_ += std::max(0, height);
  width_ = std::max<int64_t>(width_, std::max(0, width));
  calls_.push_back([top = page_top_](RecordWriter& w) { w.SetPageTop(top); });
}

void WmfPainter::Text(const Box& box, std::string_view utf8, const TextStyle& style) {
  calls_.push_back([box, text = std::string(utf8), style](RecordWriter& w) { w.Text(box, text, style); });
}

void WmfPainter::Line(int x1, int y1, int x2, int y2, const Pen& pen) {
  calls_.push_back([=](RecordWriter& w) { w.Line(x1, y1, x2, y2, pen); });
}

void WmfPainter::Rectangle(const Box& box, const Pen& pen, const Brush& brush) {
  calls_.push_back([=](RecordWriter& w) { w.Shape(kRectangle, box, pen, brush); });
}

void WmfPainter::RoundRectangle(const Box& box, int corner_width, int corner_height, const Pen& pen,
                                const Brush& brush) {
  calls_.push_back([=](RecordWriter& w) { w.Shape(kRoundRect, box, pen, brush, corner_width, corner_height); });
}

void WmfPainter::Ellipse(const Box& box, const Pen& pen, const Brush& brush) {
  calls_.push_back([=](RecordWriter& w) { w.Shape(kEllipse, box, pen, brush); });
}

void WmfPainter::Image(const Box& box, const Picture& picture) {
  calls_.push_back([box, picture](RecordWriter& w) { w.Image(box, picture); });
}

void WmfPainter::PushClip(const Box& box) {
  calls_.push_back([box](RecordWriter& w) { w.PushClip(box); });
}

void WmfPainter::PopClip() {
  calls_.push_back([](RecordWriter& w) { w.PopClip(); });
}

std::string WmfPainter::Bytes() const {
  const int64_t extent = std::max(width_, height_);
  const double scale = extent > 32767 ? 32767.0 / static_cast<double>(extent) : 1.0;
  RecordWriter writer(scale);
  for (const Call& call : calls_) call(writer);
  writer.Finish();
  const int right = std::max(1, writer.Scaled(width_));
  const int bottom = std::max(1, writer.Scaled(height_));

  // The mapping and the state the writer assumes at the start.
  std::string records;
  uint32_t largest = std::max<uint32_t>(writer.largest_record(), 3);
  for (const Record& r : {Record(kSetMapMode).Word(kAnisotropic), Record(kSetWindowOrg).Word(0).Word(0),
                          Record(kSetWindowExt).Word(bottom).Word(right), Record(kSetBkMode).Word(kTransparentMode),
                          Record(kSetTextColor).Dword(0), Record(kSetBkColor).Dword(0xFFFFFF)}) {
    records += r.Encoded();
    largest = std::max(largest, r.Words());
  }
  records += writer.records();
  PutDword(records, 3);  // the end record
  PutWord(records, 0);

  std::string out;
  PutDword(out, kPlaceableKey);
  PutWord(out, 0);  // handle
  for (int v : {0, 0, right, bottom}) PutWord(out, v);
  PutWord(out, std::max(1, static_cast<int>(std::lround(ui::PixelsPerInch() * scale))));
  PutDword(out, 0);
  int checksum = 0;
  for (size_t i = 0; i < out.size(); i += 2)
    checksum ^= static_cast<unsigned char>(out[i]) | (static_cast<unsigned char>(out[i + 1]) << 8);
  PutWord(out, checksum);

  PutWord(out, 1);       // in memory
  PutWord(out, 9);       // header words
  PutWord(out, 0x0300);  // version
  PutDword(out, static_cast<uint32_t>(9 + records.size() / 2));
  PutWord(out, static_cast<int>(writer.objects()));
  PutDword(out, largest);
  PutWord(out, 0);
  out.append(records);
  return out;
}

}  // namespace rt::dw::paint
