/*
 * Keeps one process-wide measurer pointer and looks it up on each call; while it is null, the font
 * library's measurer answers, so installing one takes effect at once.
 */
#include "ui/text_measurer.h"

#include "ui/text_renderer.h"

namespace rt::ui {

namespace {

const TextMeasurer*& Installed() {
  static const TextMeasurer* m = nullptr;
  return m;
}

}  // namespace

const TextMeasurer& CurrentTextMeasurer() { return Installed() ? *Installed() : FontLibraryTextMeasurer(); }

void SetTextMeasurer(const TextMeasurer* m) { Installed() = m; }

int WrappedLineCount(std::string_view utf8, const FontSpec& font, int width) {
  return WrappedLineCount(utf8, font, width, CurrentTextMeasurer());
}

}  // namespace rt::ui
