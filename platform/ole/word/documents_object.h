// The application's documents: "add"() a new empty document, which becomes
// the active one; "count" and "item"(n) in the order added.
#pragma once

#include "ole/automation_object.h"

namespace rt::ole::word {

class ApplicationObject;

class DocumentsObject : public AutomationObject {
 public:
  explicit DocumentsObject(ApplicationObject& app) : app_(app) {}
  const char* kind() const override { return "documents"; }
  ApplicationObject& application() const { return app_; }

 protected:
  std::span<const AutomationMember> members() const override;

 private:
  ApplicationObject& app_;
};

}  // namespace rt::ole::word
