// Save as PSReport, in our own report form: the object source as
// Describe("DataWindow.Syntax") writes it, with the primary rows as its
// `data(...)` clause, in UTF-8. Loaded as a DataWindow object it shows the
// same rows. Headings do not apply.
#pragma once

namespace rt {
class AtomicFile;
}

namespace rt::dw {

class Engine;

class PsReportWriter {
 public:
  explicit PsReportWriter(Engine& engine) : engine_(engine) {}
  bool Write(AtomicFile& out) const;

 private:
  Engine& engine_;
};

}  // namespace rt::dw
