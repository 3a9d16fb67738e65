// Saving a 20-page document as .docx: 2,000 text boxes, 500 lines and 20
// pictures spread over the pages, a paragraph of body text on each. Timed
// from the model to the file renamed in place; counters give the file's
// size.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "ole/word_document.h"

namespace {

using namespace rt::ole::word;

constexpr int kPages = 20;

// A 64 x 64 picture's worth of bytes behind a PNG signature.
std::string PictureBytes() {
  std::string bytes("\x89PNG\r\n\x1a\n", 8);
  for (int i = 0; i < 12288; ++i) bytes.push_back(static_cast<char>(i * 7));
  return bytes;
}

Document Sample() {
  Document doc;
  doc.background = {true, 0xF0F0F0};
  doc.body.clear();
  for (int page = 0; page < kPages; ++page) {
    if (page > 0) doc.body.push_back(Block{Block::kPageBreak, {}, {}});
    Block b;
    b.paragraph.runs.push_back({"第" + std::to_string(page + 1) + "页 vehicle sales summary & totals", {}});
    doc.body.push_back(b);
  }
  for (int i = 0; i < 2000; ++i) {
    Shape s;
    s.kind = ShapeKind::kTextBox;
    s.page = i % kPages;
    s.left = 40 + (i % 5) * 100;
    s.top = 60 + (i / kPages % 20) * 36;
    s.width = 90;
    s.height = 30;
    s.fill.visible = i % 3 != 0;
    Font font;
    font.bold = i % 2 == 0;
    s.paragraphs.push_back({{{"客户 " + std::to_string(i) + " <a&b>", font}}, i % 4, 0, 12});
    doc.shapes.push_back(std::move(s));
  }
  for (int i = 0; i < 500; ++i) {
    Shape s;
    s.kind = ShapeKind::kLine;
    s.page = i % kPages;
    s.left = 40;
    s.top = 60 + (i / kPages) * 30;
    s.width = 500;
    s.height = 0;
    s.line.dash_style = 1 + i % 5;
    doc.shapes.push_back(std::move(s));
  }
  const std::string picture = PictureBytes();
  for (int i = 0; i < 20; ++i) {
    Shape s;
    s.kind = ShapeKind::kPicture;
    s.page = i % kPages;
    s.left = 400;
    s.top = 700;
    s.width = s.height = 48;
    s.picture = picture;
    s.picture_format = "png";
    doc.shapes.push_back(std::move(s));
  }
  return doc;
}

void SaveDocx(benchmark::State& state) {
  const Document doc = Sample();
  const std::filesystem::path file =
      std::filesystem::temp_directory_path() / ("rt_docx_bench_" + std::to_string(getpid()) + ".docx");
  for (auto _ : state) {
    if (!WriteDocx(doc, file)) {
      state.SkipWithError("write failed");
      break;
    }
  }
  std::error_code ec;
  state.counters["file_kb"] = static_cast<double>(std::filesystem::file_size(file, ec)) / 1024.0;
  std::filesystem::remove(file, ec);
}
BENCHMARK(SaveDocx)->Unit(benchmark::kMillisecond);

}  // namespace
