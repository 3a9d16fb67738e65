// The word processor server "word.application": its application object,
// with "visible", "documents", "activedocument" (the document added last)
// and "selection" (the active document's). Becoming visible, and every
// connection that goes, writes the documents changed since they were last
// written (word_output.h); a visible application keeps running without
// connections, as the user now has it.
#pragma once

#include <memory>
#include <vector>

#include "ole/automation_server.h"
#include "ole/word/document_object.h"
#include "ole/word/documents_object.h"

namespace rt::ole::word {

class ApplicationObject : public AutomationObject, public AutomationServer {
 public:
  ApplicationObject();
  ~ApplicationObject() override;
  ApplicationObject(const ApplicationObject&) = delete;
  ApplicationObject& operator=(const ApplicationObject&) = delete;
  const char* kind() const override { return "application"; }

  AutomationObject& root() override { return *this; }
  void Disconnected() override { SaveAll(); }
  bool KeepsRunning() const override { return visible_; }

  bool visible() const { return visible_; }
  void SetVisible(bool visible);
  // A new empty document, made the active one.
  DocumentObject& AddDocument();
  // nullptr when no document is open.
  DocumentObject* active() const { return documents_.empty() ? nullptr : documents_.back().get(); }
  const std::vector<std::unique_ptr<DocumentObject>>& documents() const { return documents_; }
  DocumentsObject& documents_object() { return documents_object_; }
  void SaveAll();

 protected:
  std::span<const AutomationMember> members() const override;

 private:
  bool visible_ = false;
  std::vector<std::unique_ptr<DocumentObject>> documents_;
  DocumentsObject documents_object_;
};

}  // namespace rt::ole::word
