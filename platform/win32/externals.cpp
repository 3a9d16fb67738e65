#include "win32/externals.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <vector>

#include "core/convert.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "win32/bitmap_file.h"
#include "win32/common_controls.h"
#include "win32/code_page.h"
#include "win32/draw_text.h"
#include "win32/edge_drawing.h"
#include "win32/external_args.h"
#include "win32/path_map.h"
#include "win32/raster.h"
#include "win32/script_record.h"
#include "win32/shell.h"
#include "win32/text_output.h"
#include "win32/tooltip_control.h"

namespace rt::win32 {

namespace {

// A record, an array of records or a text goes as the script's value
// itself: the window's class decodes it.
int32_t SendTo(Args& a) {
  // The size is tested first because a[3] is indexed directly. Anything else, a missing argument
  // included, goes as a 32-bit number, with 0 for null.
  const bool record = a.size() > 3 && (IsRecord(a[3]) || a[3].type() == Type::kArray || a[3].is<String>());
  const MessageParam lparam = record ? MessageParam::Script(a[3]) : MessageParam(I(a, 3));
  return SendMessage(U(a, 0), U(a, 1), U(a, 2), lparam);
}

std::string HostName() {
  // The buffer is zeroed and one byte is held back, so the name ends in a NUL even if gethostname
  // cuts it short.
  char buf[256] = {};
  if (gethostname(buf, sizeof buf - 1) != 0) return "LOCALHOST";
  std::string name(buf);
  if (auto dot = name.find('.'); dot != std::string::npos) name.resize(dot);
  // Through unsigned char, because toupper is undefined for negative values.
  for (char& ch : name) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  // Cut to 15 characters, the length limit of a NetBIOS computer name. A host called "desk.lan"
  // comes out as "DESK".
  return name.substr(0, 15);
}

// Handles, colours and raster codes are read unsigned with U, coordinates and sizes signed with I,
// so a negative position survives. Positions in the argument list follow the Win32 signatures. A
// bool result becomes 1 or 0 through UL.
void DeclareGdi() {
  Declare("gdi32", "BitBlt", [](Args& a) {
    return UL(BitBlt(U(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4), U(a, 5), I(a, 6), I(a, 7), U(a, 8)));
  });
  Declare("gdi32", "CreateCompatibleBitmap", [](Args& a) { return UL(CreateCompatibleBitmap(U(a, 0), I(a, 1), I(a, 2))); });
  Declare("gdi32", "CreateCompatibleDC", [](Args& a) { return UL(CreateCompatibleDC(U(a, 0))); });
  Declare("gdi32", "CreatePen", [](Args& a) { return UL(CreatePen(I(a, 0), I(a, 1), U(a, 2))); });
  Declare("gdi32", "CreateSolidBrush", [](Args& a) { return UL(CreateSolidBrush(U(a, 0))); });
  Declare("gdi32", "DeleteDC", [](Args& a) { return UL(DeleteDC(U(a, 0))); });
  Declare("gdi32", "DeleteObject", [](Args& a) { return UL(DeleteObject(U(a, 0))); });
  Declare("gdi32", "GetBkColor", [](Args& a) { return UL(GetBkColor(U(a, 0))); });
  Declare("gdi32", "GetBkMode", [](Args& a) { return UL(static_cast<uint32_t>(GetBkMode(U(a, 0)))); });
  Declare("gdi32", "IntersectClipRect", [](Args& a) {
    return UL(static_cast<uint32_t>(IntersectClipRect(U(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4))));
  });
  Declare("gdi32", "MoveToEx", [](Args& a) {
    Point old;
    const int r = MoveToEx(U(a, 0), I(a, 1), I(a, 2), &old);
    // The old position is delivered only into an object; a script that passes null for the point
    // still gets the move itself.
    if (Arg(a, 3).type() == Type::kObject) {
      SetRecordField(a[3], "x", Long(old.x));
      SetRecordField(a[3], "y", Long(old.y));
    }
    return UL(static_cast<uint32_t>(r));
  });
  Declare("gdi32", "LineTo", [](Args& a) { return UL(static_cast<uint32_t>(LineTo(U(a, 0), I(a, 1), I(a, 2)))); });
  Declare("gdi32", "PatBlt", [](Args& a) {
    return UL(static_cast<uint32_t>(PatBlt(U(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4), U(a, 5))));
  });
  Declare("gdi32", "SelectObject", [](Args& a) { return UL(SelectObject(U(a, 0), U(a, 1))); });
  Declare("gdi32", "SetBkMode", [](Args& a) { return UL(static_cast<uint32_t>(SetBkMode(U(a, 0), I(a, 1)))); });
  Declare("gdi32", "SetBkColor", [](Args& a) { return UL(SetBkColor(U(a, 0), U(a, 1))); });
  Declare("gdi32", "CreateBitmap", [](Args& a) {
    const int32_t width = I(a, 0), height = I(a, 1);
    // The depth is checked against 32 and the area against the pixel limit before the buffer size
    // is worked out, which bounds the allocation below.
    const uint32_t depth = U(a, 3);
    // Without bits, or a size that is refused anyway.
    if (!Arg(a, 4).is<Blob>() || width <= 0 || height <= 0 || depth > 32 ||
        int64_t{width} * height > kMaxBitmapPixels)
      return UL(CreateBitmap(width, height, U(a, 2), depth));
    // The bits as given, a short buffer read as zeros beyond its end.
    const std::string& given = Arg(a, 4).as<Blob>().bytes();
    std::vector<uint8_t> bits(given.begin(), given.end());
    // Rows are padded to whole 16-bit words: 17 pixels at depth 1 give (17 + 15) / 16 * 2 = 4
    // bytes, and 10 pixels give 2.
    const int64_t stride = (int64_t{width} * depth + 15) / 16 * 2;
    // Grows the copy to at least stride times height and never shrinks it, so a script's short
    // blob cannot lead to a read past its end.
    bits.resize(std::max(bits.size(), static_cast<size_t>(stride * height)), 0);
    return UL(CreateBitmap(width, height, U(a, 2), depth, bits.data()));
  });
  Declare("gdi32", "CreatePatternBrush", [](Args& a) { return UL(CreatePatternBrush(U(a, 0))); });
  Declare("gdi32", "GetPixel", [](Args& a) { return UL(GetPixel(U(a, 0), I(a, 1), I(a, 2))); });
  Declare("gdi32", "GetObjectA", [](Args& a) {
    BitmapInfo info;
    const int n = GetObjectBitmap(U(a, 0), I(a, 1), &info);
    // The record is filled only when GetObjectBitmap reports something; otherwise the script's
    // fields keep their values. The field names are spelled in lower case, as in the other records
    // here.
    if (n && Arg(a, 2).type() == Type::kObject) {
      SetRecordField(a[2], "bmtype", Long(info.type));
      SetRecordField(a[2], "bmwidth", Long(info.width));
      SetRecordField(a[2], "bmheight", Long(info.height));
      SetRecordField(a[2], "bmwidthbytes", Long(info.width_bytes));
      SetRecordField(a[2], "bmplanes", Long(info.planes));
      SetRecordField(a[2], "bmbitspixel", Long(info.bits_pixel));
    }
    return UL(static_cast<uint32_t>(n));
  });
  Declare("gdi32", "Rectangle", [](Args& a) {
    return UL(static_cast<uint32_t>(Rectangle(U(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4))));
  });
  Declare("gdi32", "RectVisible", [](Args& a) { return UL(RectVisible(U(a, 0), RecordRect(Arg(a, 1)))); });
  Declare("gdi32", "StretchBlt", [](Args& a) {
    return UL(static_cast<uint32_t>(StretchBlt(U(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4), U(a, 5), I(a, 6), I(a, 7),
                                               I(a, 8), I(a, 9), U(a, 10))));
  });
  Declare("gdi32", "GetStockObject", [](Args& a) { return UL(GetStockObject(I(a, 0))); });
  Declare("gdi32", "TextOutA", [](Args& a) {
    const std::string bytes = ToCp936(Text(a, 3));
    // The count is in code page 936 bytes, not characters: for two Chinese characters, 4 bytes
    // long, a count of 2 draws the first. A count of -1 reads as 4294967295 and so takes the whole
    // text.
    const size_t n = U(a, 4) < bytes.size() ? U(a, 4) : bytes.size();
    return UL(TextOut(U(a, 0), I(a, 1), I(a, 2), std::string_view(bytes).substr(0, n)));
  });
  Declare("gdi32", "CreateFontIndirectA", [](Args& a) {
    const Any& rec = Arg(a, 0);
    LogFont lf;
    lf.height = RecordInt(rec, "lfheight");
    lf.width = RecordInt(rec, "lfwidth");
    lf.weight = RecordInt(rec, "lfweight");
    // The byte fields keep the low eight bits, so a charset that a script holds as -122 arrives as
    // 134.
    lf.italic = static_cast<uint8_t>(RecordInt(rec, "lfitalic"));
    lf.underline = static_cast<uint8_t>(RecordInt(rec, "lfunderline"));
    lf.strikeout = static_cast<uint8_t>(RecordInt(rec, "lfstrikeout"));
    lf.charset = static_cast<uint8_t>(RecordInt(rec, "lfcharset"));
    const Any face = RecordField(rec, "lffacename");
    // A face that is missing or no string gives an empty name.
    lf.face = face.is<String>() ? ToCp936(face.as<String>().str()) : "";
    return UL(CreateFontIndirect(lf));
  });
  Declare("gdi32", "GetDeviceCaps", [](Args& a) { return UL(static_cast<uint32_t>(GetDeviceCaps(U(a, 0), I(a, 1)))); });
  Declare("gdi32", "GetTextColor", [](Args& a) { return UL(GetTextColor(U(a, 0))); });
  Declare("gdi32", "SetTextColor", [](Args& a) { return UL(SetTextColor(U(a, 0), U(a, 1))); });
}

// The result types differ from entry to entry: GetCapture gives an unsigned long, IsWindow a
// boolean, DestroyWindow an integer and SendMessageA a long. Scripts see these types, so keep them
// when changing a handler.
void DeclareUser() {
  // No popup menus are modelled at this level: nothing is chosen.
  Declare("user32", "TrackPopupMenu", [](Args&) { return UL(0); });
  Declare("user32", "ClientToScreen", [](Args& a) {
    Point p{RecordInt(Arg(a, 1), "x"), RecordInt(Arg(a, 1), "y")};
    const bool ok = ClientToScreen(U(a, 0), &p);
    // On failure the script's point is left as it was.
    if (ok) {
      SetRecordField(a[1], "x", Long(p.x));
      SetRecordField(a[1], "y", Long(p.y));
    }
    return UL(ok);
  });
  Declare("user32", "DrawEdge", [](Args& a) {
    Rect r = RecordRect(Arg(a, 1));
    const bool ok = DrawEdge(U(a, 0), &r, U(a, 2), U(a, 3));
    // DrawEdge changes r only under kBfAdjust, so in other cases the script's record is not
    // touched.
    if (ok && (U(a, 3) & kBfAdjust)) SetRecordRect(a[1], r);
    return Ok(ok);
  });
  Declare("user32", "DrawStateA", [](Args& a) {
    // Argument 2, the callback in the Win32 signature, is skipped, so the indexes jump from 1 to
    // 3.
    return Ok(DrawState(U(a, 0), U(a, 1), U(a, 3), U(a, 4), I(a, 5), I(a, 6), I(a, 7), I(a, 8), U(a, 9)));
  });
  Declare("user32", "DrawTextA", [](Args& a) {
    std::string bytes = ToCp936(Text(a, 1));
    // The length counts code page 936 bytes. 0 leaves an empty text, and a length beyond the end
    // changes nothing.
    if (I(a, 2) >= 0 && U(a, 2) < bytes.size()) bytes.resize(U(a, 2));  // -1: the whole text
    Rect r = RecordRect(Arg(a, 3));
    // Without a record the rectangle goes as null, and DrawText then returns 0 without drawing.
    const int height = DrawText(U(a, 0), bytes, IsRecord(Arg(a, 3)) ? &r : nullptr, U(a, 4));
    // The rectangle goes back only for a measuring call; plain drawing leaves the record alone.
    if ((U(a, 4) & kDtCalcRect) && IsRecord(Arg(a, 3))) SetRecordRect(a[3], r);
    return Any(Long(height));
  });
  Declare("user32", "FillRect", [](Args& a) { return UL(static_cast<uint32_t>(FillRect(U(a, 0), RecordRect(Arg(a, 1)), U(a, 2)))); });
  Declare("user32", "GetDC", [](Args& a) { return UL(GetDC(U(a, 0))); });
  Declare("user32", "GetSysColor", [](Args& a) { return UL(GetSysColor(I(a, 0))); });
  Declare("user32", "GetSysColorBrush", [](Args& a) { return UL(GetSysColorBrush(I(a, 0))); });
  Declare("user32", "GetWindowDC", [](Args& a) { return UL(GetWindowDC(U(a, 0))); });
  Declare("user32", "InvalidateRect", [](Args& a) {
    const Any& rec = Arg(a, 1);
    Rect r = RecordRect(rec);
    // A missing or null record is passed as a null pointer and not as an empty rectangle, so
    // InvalidateRect can tell the two apart. In Win32 null means the whole client area.
    return UL(InvalidateRect(U(a, 0), rec.type() == Type::kObject && !rec.IsNull() ? &r : nullptr, U(a, 2) != 0));
  });
  Declare("user32", "LoadImageA", [](Args& a) { return UL(LoadImage(U(a, 0), Text(a, 1), U(a, 2), I(a, 3), I(a, 4), U(a, 5))); });
  Declare("user32", "ReleaseDC", [](Args& a) { return UL(static_cast<uint32_t>(ReleaseDC(U(a, 0), U(a, 1)))); });
  Declare("user32", "WindowFromPoint", [](Args& a) { return UL(WindowFromPoint(I(a, 0), I(a, 1))); });
  Declare("user32", "SetCapture", [](Args& a) { return UL(SetCapture(U(a, 0))); });
  Declare("user32", "ReleaseCapture", [](Args&) { return UL(ReleaseCapture()); });
  Declare("user32", "GetCapture", [](Args&) { return UL(GetCapture()); });
  Declare("user32", "CreateWindowExA", [](Args& a) {
    // Argument 2, the window name in the Win32 signature, is not passed on. The handle returns as
    // a signed long with its bit pattern kept, and U turns it back into the same handle in later
    // calls.
    return Any(Long(static_cast<int32_t>(CreateWindowEx(U(a, 0), Text(a, 1), U(a, 3), I(a, 4), I(a, 5), I(a, 6), I(a, 7),
                                                         U(a, 8), U(a, 9), U(a, 10), U(a, 11)))));
  });
  Declare("user32", "DestroyWindow", [](Args& a) { return Any(Integer(DestroyWindow(U(a, 0)) ? 1 : 0)); });
  Declare("user32", "GetWindowRect", [](Args& a) {
    Rect r;
    const bool ok = GetWindowRect(U(a, 0), &r);
    // Both conditions matter: a failed call must not overwrite the script's rectangle, and an
    // argument that is no record has no fields to set.
    if (ok && IsRecord(Arg(a, 1))) SetRecordRect(a[1], r);
    return Ok(ok);
  });
  Declare("user32", "GetClientRect", [](Args& a) {
    Rect r;
    const bool ok = GetClientRect(U(a, 0), &r);
    if (ok && IsRecord(Arg(a, 1))) SetRecordRect(a[1], r);
    return Ok(ok);
  });
  Declare("user32", "MoveWindow", [](Args& a) {
    return Ok(MoveWindow(U(a, 0), I(a, 1), I(a, 2), I(a, 3), I(a, 4), U(a, 5) != 0));
  });
  Declare("user32", "IsWindow", [](Args& a) { return Ok(IsWindow(U(a, 0))); });
  Declare("user32", "IsWindowVisible", [](Args& a) { return Ok(IsWindowVisible(U(a, 0))); });
  Declare("user32", "GetWindowLongA", [](Args& a) { return Any(Long(GetWindowLong(U(a, 0), I(a, 1)))); });
  Declare("user32", "SendMessageA", [](Args& a) { return Any(Long(SendTo(a))); });
  Declare("comctl32", "InitCommonControls", [](Args&) {
    InitCommonControls();
    return Any();
  });
  Declare("comctl32", "InitCommonControlsEx", [](Args& a) { return Ok(InitCommonControlsEx(Arg(a, 0))); });
}

// The entries that return text follow the Win32 buffer protocol: the script states a capacity, and
// when that is too small it is told the size needed and the text argument stays unchanged.
void DeclareKernel() {
  Declare("kernel32", "LoadLibraryA", [](Args& a) { return UL(LoadLibrary(Text(a, 0))); });
  Declare("kernel32", "FreeLibrary", [](Args& a) { return UL(FreeLibrary(U(a, 0))); });
  Declare("kernel32", "GetComputerNameA", [](Args& a) {
    const std::string name = HostName();
    if (a.size() < 2) return UL(0);
    // The capacity must include the terminator. For "DESK" a capacity of 4 fails and sets the size
    // to 5; a capacity of 5 succeeds and sets it to 4, the length without the terminator.
    if (U(a, 1) < name.size() + 1) {
      a[1] = ULong(static_cast<uint32_t>(name.size() + 1));
      return UL(0);
    }
    a[0] = String(name);
    a[1] = ULong(static_cast<uint32_t>(name.size()));
    return UL(1);
  });
  Declare("kernel32", "GetCurrentDirectoryA", [](Args& a) {
    const std::string dir = PathMap::Get().CurrentDirectory();
    // Measured in code page 936 bytes, as an ANSI caller counts them, though the script receives
    // the string itself. "C:\data" has 7 bytes: a capacity of 7 returns 8 and stores nothing, a
    // capacity of 8 stores the path and returns 7.
    const uint32_t bytes = static_cast<uint32_t>(ToCp936(dir).size());
    if (U(a, 0) < bytes + 1) return UL(bytes + 1);
    if (a.size() > 1) a[1] = String(dir);
    return UL(bytes);
  });
  Declare("kernel32", "GetTempPathA", [](Args& a) {
    const std::optional<std::string> path = TempPath();
    // 0 says that there is no temporary folder, which differs from a short buffer, where the
    // needed size comes back.
    if (!path) return Any(Long(0));
    const uint32_t bytes = static_cast<uint32_t>(ToCp936(*path).size());
    if (U(a, 0) < bytes + 1) return Any(Long(static_cast<int32_t>(bytes + 1)));
    if (a.size() > 1) a[1] = String(*path);
    return Any(Long(static_cast<int32_t>(bytes)));
  });
  Declare("kernel32", "MultiByteToWideChar", [](Args& a) {
    // Starts from the text now in the output argument, or a null string when that is no string,
    // and works on this copy.
    String out = Arg(a, 4).is<String>() ? Arg(a, 4).as<String>() : String::Null();
    const int32_t n = MultiByteToWideChar(U(a, 0), U(a, 1), Arg(a, 2).is<String>() ? Arg(a, 2).as<String>() : String::Null(),
                                          U(a, 3), &out, U(a, 5));
    // The argument is replaced only if something was converted and the stated capacity is above 0.
    // A call with capacity 0 asks for the length, so its buffer must stay as it is.
    if (a.size() > 4 && n > 0 && U(a, 5) > 0) a[4] = out;
    return Any(Long(n));
  });
  Declare("kernel32", "SetCurrentDirectoryA", [](Args& a) {
    // ChangeDirectory signals success with exactly 1; any other value becomes 0 here.
    return UL(PathMap::Get().ChangeDirectory(Text(a, 0)) == 1 ? 1u : 0u);
  });
}

void DeclareShell() {
  Declare("shell32", "FindExecutableA", [](Args& a) {
    std::string result;
    const int32_t code = FindExecutable(Text(a, 0), Text(a, 1), &result);
    // Stored whatever the code is, so after a failure the script finds what FindExecutable left in
    // result, or an empty text if it left nothing.
    if (a.size() > 2) a[2] = String(result);
    return Any(Long(code));
  });
}

}  // namespace

// Bind calls this ahead of each external call, so it has to be cheap and harmless to repeat.
void DeclareExternals() {
  // Not at load time: the runtime must not be made while the platform's
  // classes are still registering.
  static bool declared = false;
  if (declared) return;
  // Set before the groups run, so a call that comes back here while they are declaring returns at
  // once.
  declared = true;
  // Declare keeps an entry that already exists. An application's own declaration therefore wins if
  // made before this point, and between two groups with the same entry the earlier one would.
  DeclareGdi();
  DeclareUser();
  DeclareKernel();
  DeclareFileExternals();
  DeclareShell();
}

}  // namespace rt::win32
