/*
 * Cleans text in one pass over its bytes, so that what comes out is well-formed UTF-8 without
 * control characters other than tab and line feed. Bytes from 0x80 up go through SequenceLength,
 * which decides whether a whole character is copied or a single byte replaced.
 */
#include "ole/word/typed_text.h"

namespace rt::ole::word {

namespace {

// The length of the well-formed UTF-8 sequence at text[i], or 0.
size_t SequenceLength(std::string_view text, size_t i) {
  const auto b = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = b(i);
  size_t n = 0;
  unsigned char lo = 0x80, hi = 0xBF;  // the second byte's range
  // Leads C0 and C1 are left out, since they could only begin overlong forms of ASCII.
  if (lead >= 0xC2 && lead <= 0xDF) {
    n = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    n = 3;
    if (lead == 0xE0) lo = 0xA0;
    if (lead == 0xED) hi = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    n = 4;
    if (lead == 0xF0) lo = 0x90;
    if (lead == 0xF4) hi = 0x8F;
  } else {
    return 0;
  }
  // The length is tested first, so the later bytes are read only when they exist.
  if (i + n > text.size() || b(i + 1) < lo || b(i + 1) > hi) return 0;
  for (size_t k = 2; k < n; ++k) {
    if (b(i + k) < 0x80 || b(i + k) > 0xBF) return 0;
  }
  return n;
}

}  // namespace

std::string PlainText(std::string_view text, bool keep_line_breaks) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const auto u = static_cast<unsigned char>(c);
    if (c == '\r' || c == '\n') {
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      if (keep_line_breaks) out += '\n';
    } else if (c == '\t' || (u >= 0x20 && u < 0x7F)) {
      out += c;
    } else if (u >= 0x80) {
      const size_t n = SequenceLength(text, i);
      if (n == 0) {
        // Only this one byte is used up, so a cut-off sequence E4 BD gives two replacement
        // characters.
        out += "\xEF\xBF\xBD";  // the replacement character
      } else {
        out.append(text.substr(i, n));
        i += n - 1;
      }
    }
  }
  return out;
}

}  // namespace rt::ole::word
