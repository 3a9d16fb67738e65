/*
 * Answers its members from the application's own document list and keeps none here, so the results
 * follow each addition at once.
 */
#include "ole/word/documents_object.h"

#include "ole/word/application_object.h"

namespace rt::ole::word {

std::span<const AutomationMember> DocumentsObject::members() const {
  static const AutomationMember kMembers[] = {
      {"add", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) -> Any {
         CheckCount(args, 0, 0, "documents.add");
         return ObjectValue(Self<DocumentsObject>(o).application().AddDocument());
       }},
      {"count", [](AutomationObject& o) -> Any {
         return Long(static_cast<int32_t>(Self<DocumentsObject>(o).application().documents().size()));
       }},
      {"item", nullptr, nullptr,
       [](AutomationObject& o, std::vector<Any>& args) -> Any {
         CheckCount(args, 1, 1, "item");
         const auto& docs = Self<DocumentsObject>(o).application().documents();
         // Script numbers start at 1 and the vector at 0, so with 3 documents item 3 reads
         // docs[2]. The upper bound is the count at the time of the call.
         const int32_t n = WholeArg(args[0], "item", 1, static_cast<int32_t>(docs.size()));
         return ObjectValue(*docs[static_cast<size_t>(n - 1)]);
       }},
  };
  return kMembers;
}

}  // namespace rt::ole::word
