#include "ole/word_document.h"

namespace rt::ole::word {

bool WriteDocx(const Document&, const std::filesystem::path&) { return false; }

}  // namespace rt::ole::word
