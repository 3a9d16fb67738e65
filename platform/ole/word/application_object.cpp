/*
 * Registers a factory for the application object during static initialisation and publishes its
 * members through a table of accessors. Documents sit in one vector whose last element is the
 * active one, so adding a document redirects "activedocument" and "selection" at once. Saving
 * walks the whole vector and skips documents that have not changed.
 */
#include "ole/word/application_object.h"

#include "ole/word/selection_object.h"

namespace rt::ole::word {

namespace {

// Documents are never closed here; a bound on how many one instance opens.
constexpr size_t kMaxDocuments = 1000;

const bool registered = [] {
  AutomationServers::Get().Register("word.application", [] { return std::make_unique<ApplicationObject>(); });
  return true;
}();

// Turns the null that active() gives for an empty list into a script error, so the getters below
// can use the result directly.
DocumentObject& Active(AutomationObject& o, std::string_view what) {
  DocumentObject* doc = Self<ApplicationObject>(o).active();
  if (!doc) throw RuntimeError(ErrorCode::kBadPropertyAccess, "application." + std::string(what) + ": no document is open");
  return *doc;
}

}  // namespace

ApplicationObject::ApplicationObject() : documents_object_(*this) {}

ApplicationObject::~ApplicationObject() = default;

void ApplicationObject::SetVisible(bool visible) {
  visible_ = visible;
  // Setting true again while already visible saves again; setting false writes nothing.
  if (visible_) SaveAll();
}

DocumentObject& ApplicationObject::AddDocument() {
  if (documents_.size() >= kMaxDocuments) Refuse("documents.add", "too many documents");
  // The unique_ptr keeps a document's address fixed when the vector grows, which the references
  // held by its parts rely on.
  documents_.push_back(std::make_unique<DocumentObject>());
  return *documents_.back();
}

void ApplicationObject::SaveAll() {
  for (auto& doc : documents_) doc->SaveIfChanged();
}

std::span<const AutomationMember> ApplicationObject::members() const {
  static const AutomationMember kMembers[] = {
      {"visible", [](AutomationObject& o) -> Any { return Boolean(Self<ApplicationObject>(o).visible()); },
       [](AutomationObject& o, const Any& v) { Self<ApplicationObject>(o).SetVisible(BoolArg(v, "visible")); }},
      {"documents", [](AutomationObject& o) { return ObjectValue(Self<ApplicationObject>(o).documents_object()); }},
      {"activedocument", [](AutomationObject& o) { return ObjectValue(Active(o, "activedocument")); }},
      {"selection", [](AutomationObject& o) { return ObjectValue(Active(o, "selection").selection()); }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
