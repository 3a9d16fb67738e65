// The page export: the entry checks and the pre-pass, the Word connection
// and the document's pages, and the walk that places every object on each
// of its pages and rows.
#include "core/convert.h"
#include "core/names.h"
#include "core/runtime.h"
#include "core/strings.h"
#include "dw/paint/grid_colors.h"
#include "nvo_dwtoword_frame.h"
#include "ole/member_path.h"
#include "ui/display.h"
#include "ui/message_box.h"

using rt::Any;
using rt::Boolean;
using rt::Decimal;
using rt::Long;
using rt::Ref;
using rt::String;

namespace {

Long L(long n) { return Long(static_cast<int32_t>(n)); }

// The largest margin a page takes (22 inches), in pixels.
constexpr long kMaxMarginPixels = 2117;

}  // namespace

// --- what every export shares ---

OwnedStore::OwnedStore() : store_(rt::Runtime::Get().Create<rt::dw::DataStore>()) {}

OwnedStore::~OwnedStore() {
  // A destructor may not let an exception out: one escaping from Destroy would terminate the
  // program, so it is swallowed here.
  try {
    rt::Runtime::Get().Destroy(store_);
  } catch (...) {  // its destructor script's failure ends nothing here
  }
}

// Each step has its own flag or optional, set only by the method that made the change, so an early
// return from uf_datawindow_to_word undoes just what had been done by then.
nvo_dwtoword::ExportScope::~ExportScope() {
  const auto quietly = [](auto&& step) {
    try {
      step();
    } catch (...) {  // each step runs, whatever the one before did
    }
  };
  if (connection_) quietly([&] { exporter_.Release(*connection_); });
  exporter_.exporting_ = false;
  if (pointer_) quietly([&] { rt::ui::SetPointer(*pointer_); });
  if (progress_) quietly([&] { exporter_.CloseProgress(); });
  if (grid_ && redraw_) quietly([&] { grid_->SetRedraw(Boolean(*redraw_)); });
  if (grid_ && preview_) quietly([&] { grid_->Modify(String("DataWindow.Print.Preview=no")); });
}

void nvo_dwtoword::ExportScope::BusyPointer() { pointer_ = rt::ui::SetPointer(rt::ui::PointerShape::kHourGlass); }

// Needs a grid, although the destructor copes with none. A preview that was already on leaves
// preview_ false, so the destructor does not switch it off.
void nvo_dwtoword::ExportScope::Preview() {
  if (DescribeText(*grid_, "DataWindow.Print.Preview") == "yes") return;
  grid_->Modify(String("DataWindow.Print.Preview=yes"));
  preview_ = true;
}

void nvo_dwtoword::ExportScope::RedrawOff() {
  // The old state is read before redraw goes off, so a grid that had it off already stays that way
  // at the end.
  redraw_ = grid_->redraw();
  grid_->SetRedraw(Boolean(false));
}

// Tries a running Word first and starts a new one only if that fails; the failure text gets the
// second attempt's code. On false the connection still holds an unconnected object, which Release
// destroys without touching Word.
bool nvo_dwtoword::Connect(Ref<rt::ole::OLEObject>& connection, std::string (*failure)(int result)) {
  if (connection) rt::Runtime::Get().Destroy(connection);
  connection = rt::Runtime::Get().Create<rt::ole::OLEObject>();
  int result = connection->ConnectToObject(String(""), String("word.application")).value();
  const bool attached = result == 0;
  if (!attached) result = connection->ConnectToNewObject(String("word.application")).value();
  if (result != 0) {
    rt::ui::MessageBox(String("OLE错误"), String(failure(result)));
    return false;
  }
  // Hidden while the document is built, unless the user had it open.
  if (!attached) rt::ole::SetPath(connection, "visible", Any(Boolean(false)));
  return true;
}

std::string nvo_dwtoword::NoOffice(int result) {
  return "OLE无法连接!错误号：" + std::to_string(result) + "\r\n请确认您是否装了OFFICE!";
}

// Takes the caller's own reference and clears it, so a second call does nothing. Word has to be
// made visible before the disconnect, while the object can still pass the setting on.
void nvo_dwtoword::Release(Ref<rt::ole::OLEObject>& connection) {
  if (!connection) return;
  if (connection->connected()) {
    try {
      rt::ole::SetPath(connection, "visible", Any(Boolean(true)));
    } catch (...) {  // shown or not, it is let go
    }
    connection->DisconnectObject();
  }
  rt::Runtime::Get().Destroy(connection);
  connection = nullptr;
}

// --- the page export ---

void nvo_dwtoword::uf_datawindow_to_word(Ref<rt::dw::DataWindow> adw) {
  rt::dw::DataWindow& dw = *adw;
  OwnedStore children;
  Frame page(dw, false);
  page.grid = adw;
  page.children = children.get();
  page.units = DescribeText(dw, "DataWindow.Units");
  const std::string processing = DescribeText(dw, "DataWindow.Processing");
  // Other presentation styles leave here, before the scope exists and before the grid or pointer
  // has been changed.
  if (processing != "0" && processing != "1") {
    uf_to_word_other(adw);
    return;
  }
  rt::ui::Environment env;
  if (rt::ui::GetEnvironment(env).value() != 1) {
    rt::ui::MessageBox(String("提示"), String("取版本号时发生错误"));
    return;
  }

  // Declared after children and page, so it is destroyed before them: Word is shown and let go
  // while the child data store still exists.
  ExportScope scope(*this, &dw);
  scope.BusyPointer();
  if (dw.RowCount().value() == 0) return;
  scope.Preview();
  scope.ClosesProgress();
  uf_setposition(adw);
  page.footer = TextToLong(DescribeText(dw, "DataWindow.Footer.Height"));
  ListObjects(page);
  page.detail_autosize = rt::ToLowerAscii(DescribeText(dw, "DataWindow.Detail.Height.AutoSize"));
  // Fills the band table that MeasureDetail is handed next and that FrontBand later adds up.
  uf_bandsheight(adw);
  MeasureDetail(page, PageBands());
  scope.RedrawOff();

  // Registered before Connect, by address, so the scope sees the object Connect assigns and also
  // cleans up after a failed connection.
  scope.Holds(&ole_object);
  if (!Connect(ole_object, &nvo_dwtoword::NoOffice)) return;
  exporting_ = true;
  SetUpDocument(dw, page);
  WalkPage(dw, page);
}

// A new document with the grid's print margins, its background and one
// page for each printed page; the insertion point back on the first.
void nvo_dwtoword::SetUpDocument(rt::dw::DataWindow& dw, Frame& page) {
  WordCall("documents.add");
  struct Margin {
    const char* property;
    const char* axis;
    const char* word;
    long* pixels;
  };
  long right_px = 0;
  const Margin margins[] = {
      {"DataWindow.Print.Margin.Top", "Y", "activedocument.pagesetup.topmargin", &page.top_px},
      {"DataWindow.Print.Margin.Left", "X", "activedocument.pagesetup.leftmargin", &page.left_px},
      {"DataWindow.Print.Margin.Bottom", "Y", "activedocument.pagesetup.bottommargin", &page.bottom_px},
      {"DataWindow.Print.Margin.Right", "X", "activedocument.pagesetup.rightmargin", &right_px},
  };
  for (const Margin& m : margins) {
    // The clamp keeps each margin within 0 to 2117 pixels: 2117 * 0.748 is 1583.516 points, just
    // under 22 inches (1584), while 2118 would pass it. The clamped pixels are kept in the frame,
    // so Line offsets its objects by the same left margin Word gets.
    const long units = rt::ToInteger(String(DescribeText(dw, m.property))).value();
    *m.pixels = std::clamp(PixelsOf(page, units, m.axis), 0L, kMaxMarginPixels);
  }
  for (const Margin& m : margins) WordSet(m.word, Any(Decimal(*m.pixels) * kPointsPerPixel));

  // The grid's colour; one it holds no value for is the page's white.
  std::string back = DescribeText(dw, "DataWindow.Color");
  if (!rt::dw::paint::ParseColor(back)) back = "16777215";
  if (const std::optional<int32_t> color = ColorOf(back)) {
    WordSet("activedocument.background.fill.forecolor.rgb", Any(Long(*color)));
    WordSet("activedocument.background.fill.visible", Any(Boolean(true)));
    WordCall("activedocument.background.fill.solid");
  } else {
    WordSet("activedocument.background.fill.visible", Any(Boolean(false)));
  }

  // The new document already has its first page, so five printed pages take four breaks. The
  // breaks leave the insertion point on the last page; it must return to page 1 to agree with
  // ii_nowpage, because GoToPage skips the move when the two match.
  const long pages = static_cast<int16_t>(TextToLong(DescribeText(dw, "evaluate('pagecount()',1)")));
  for (long p = 2; p <= pages; ++p) WordCall("selection.insertbreak", {Any(Long(1))});
  if (pages > 1) WordCall("selection.goto", {Any(Long(1)), Any(Long(1)), Any(Long(1))});
  ii_nowpage = rt::Integer(1);
}

void nvo_dwtoword::WalkPage(rt::dw::DataWindow& dw, Frame& page) {
  uo_jdt->st_info.Text = "正在生成WORD文档....";
  int64_t placed = 0;
  for (const std::string& name : page.objects) {
    const std::string band = rt::ToLowerAscii(Property(dw, name, ".Band"));
    long first = 1, last = 1;
    ii_end = Long(1);
    // A repeating band gets one pass of the page loop and visits every row in it; other bands get
    // row 1 on each page, the summary on the last page alone. With 3 pages and 40 rows, a detail
    // object is drawn for rows 1 to 40, a header object on pages 1 to 3.
    if (RepeatsWithRows(band)) {
      ii_end = dw.RowCount();
    } else {
      const long pages = rt::ToInteger(String(DescribeText(dw, "evaluate('pagecount()',1)"))).value();
      last = pages;
      if (band == "summary") first = pages;
    }
    for (long page_no = first; page_no <= last; ++page_no) {
      if (page_no != ii_nowpage.value()) {
        WordCall("selection.goto", {Any(Long(1)), Any(Long(1)), Any(L(page_no))});
        ii_nowpage = rt::Integer(static_cast<int16_t>(page_no));
        dw.ScrollNextPage();
      }
      for (int64_t row = 1; row <= ii_end.value(); ++row) {
        // Counted on the first page only, since the total has one step for each object that does
        // not repeat. With 10 objects, 4 of them repeating, and 50 rows it is 6 + 50 * 4 = 206;
        // counting further pages would push the fraction past 1.
        if (page_no == first) {
          const int64_t repeating = page.repeating;
          const int64_t total = static_cast<int64_t>(page.objects.size()) - repeating + dw.RowCount().value() * repeating;
          Progress(static_cast<double>(++placed) / static_cast<double>(total));
        }
        DrawRow(page, name, row);
      }
    }
  }
}
