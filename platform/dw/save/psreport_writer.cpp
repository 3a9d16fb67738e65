#include "dw/save/psreport_writer.h"

#include "dw/engine.h"
#include "dw/syntax/properties.h"
#include "win32/atomic_file.h"

namespace rt::dw {

// Not through Engine::Describe, so that a traced grid records only what
// scripts sent; in pieces, so that the rows never stand in memory as text.
bool PsReportWriter::Write(AtomicFile& out) const {
  return engine_.WriteSyntax([&](std::string_view piece) { return out.Write(piece); });
}

}  // namespace rt::dw
