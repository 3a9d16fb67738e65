#include "dw/save/psreport_writer.h"

#include "dw/engine.h"
#include "dw/syntax/properties.h"
#include "win32/atomic_file.h"

namespace rt::dw {

// Through the property layer, not Engine::Describe, so that a traced
// grid records only what scripts sent.
bool PsReportWriter::Write(AtomicFile& out) const { return out.Write(dw::Describe(engine_, "DataWindow.Syntax")); }

}  // namespace rt::dw
