// Nested reports: the engines that report objects show, one per parent row
// for a report in the detail band, and their retrieval with arguments taken
// from the parent row.
#include <optional>

#include "core/names.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/engine.h"
#include "dw/engine_context.h"

namespace rt::dw {

namespace {

bool InDetail(const Clause& report) { return EqualsIgnoreCase(report.Get("band"), "detail"); }

// The expressions of `nest_arguments=(("a"),("b"))`; nullopt when the text
// is no list. A bare item counts as one expression too.
std::optional<std::vector<std::string>> NestExpressions(std::string_view text) {
  // No text means no arguments, an empty list, which callers must tell from nullopt for malformed
  // text.
  if (text.empty()) return std::vector<std::string>();
  std::optional<std::vector<std::string>> items = ListItems(text);
  if (!items) return std::nullopt;
  for (std::string& item : *items) {
    // The example above splits into ("a") and ("b"), and each is opened once more to give a and b.
    // An item such as ("a","b") holds two and spoils the whole list.
    if (item.empty() || item[0] != '(') continue;
    std::optional<std::vector<std::string>> inner = ListItems(item);
    if (!inner || inner->size() != 1) return std::nullopt;
    item = std::move(inner->front());
  }
  return items;
}

}  // namespace

// Null also when the name belongs to an object of another kind, which lets GetChild go on to try
// it as a drop-down column.
const Clause* Engine::FindReport(std::string_view name) const {
  const Clause* object = name.empty() ? nullptr : def_->FindObject(name);
  return object && object->kind == "report" ? object : nullptr;
}

// Finds or makes the engine for a report and row key, without retrieving. An entry can exist
// without an engine: NoteReportArguments stores the arguments and the engine is added here on
// first use. Null means the depth limit is reached, the report names no object, or its source is
// missing or does not parse.
Engine::Nested* Engine::ReportFor(const Clause& report, uint64_t row) {
  if (nesting_ >= kReportDepth) return nullptr;
  const std::string object = report.Get("dataobject");
  if (object.empty()) return nullptr;
  NestedKey key{ToLowerAscii(report.name()), row};
  auto it = reports_.find(key);
  if (it != reports_.end() && EqualsIgnoreCase(it->second.object, object)) {
    if (it->second.engine) return &it->second;
  } else {
    // The entry was made for another object. It stays in the map until the new engine has its
    // definition, so a failure below leaves it untouched.
    it = reports_.end();
  }
  const std::string_view* source = Runtime::Get().FindObjectSource(object);
  if (!source) return nullptr;
  auto engine = std::make_unique<Engine>();
  // Set before the definition is loaded, so the new engine already knows its depth and a report
  // nested in itself stops at kReportDepth.
  engine->nesting_ = nesting_ + 1;
  if (engine->SetDefinition(*source) < 0) return nullptr;
  if (it != reports_.end()) {  // noted by Retrieve, not yet made
    it->second.engine = std::move(engine);
    return &it->second;
  }
  Nested& nested = reports_[std::move(key)];
  // Announced while the old engine still exists; the assignment below destroys it, together with
  // arguments noted for the old object.
  if (nested.engine) events().ChildDropped(*nested.engine);
  nested = Nested();
  nested.object = object;
  nested.engine = std::move(engine);
  return &nested;
}

void Engine::RetrieveDue(Nested& entry) {
  // Cleared before retrieving, so an event that asks for this report meanwhile gets the engine and
  // does not start the retrieval again.
  entry.due = false;
  Engine& nested = *entry.engine;
  // Sized by the nested definition: surplus noted arguments are ignored and missing ones stay
  // empty. An argument that failed to evaluate leaves the report without rows.
  std::vector<Any> values(nested.def_->arguments.size());
  for (size_t k = 0; k < values.size() && k < entry.args.size(); ++k) {
    if (entry.bad[k]) return;
    values[k] = entry.args[k];
  }
  // The nested engine's own transaction goes before the one noted from the parent's retrieval.
  db::Transaction* own = nested.transaction();
  db::Transaction* trans = own ? own : entry.trans.get();
  if (trans) nested.RetrieveThrough(trans, values, 0);
}

Engine* Engine::ReportEngine(const Clause& report, uint64_t row) {
  Nested* nested = ReportFor(report, row);
  if (!nested || !nested->due) return nested ? nested->engine.get() : nullptr;
  // Both the key and the lifeline are taken before the retrieval, whose events may destroy this
  // engine or the entry. After it, life is tested before reports_ is touched, and nested is not
  // used again.
  const NestedKey key{ToLowerAscii(report.name()), row};
  const Lifeline life(*this);
  RetrieveDue(*nested);
  if (life.gone()) return nullptr;
  const auto it = reports_.find(key);  // the retrieval's events may have changed the reports
  return it != reports_.end() ? it->second.engine.get() : nullptr;
}

Engine* Engine::NestedReport(std::string_view report, int64_t row) {
  const Clause* object = FindReport(report);
  if (!object) return nullptr;
  // Outside the detail band one engine under key 0 serves every row, so the row is not even
  // checked. In the detail band the key comes from the row's slot in storage, not from its number.
  if (!InDetail(*object)) return ReportEngine(*object, 0);
  uint32_t slot = 0;
  if (!SlotOf(row, Buffer::kPrimary, &slot)) return nullptr;
  return ReportEngine(*object, storage_->key(slot));
}

std::string Engine::DescribeReport(std::string_view report, std::string_view request) {
  Engine* nested = FindReport(report) && !request.empty() ? GetChild(report) : nullptr;
  return nested ? dw::Describe(*nested, request) : "!";
}

void Engine::DropReports(bool all) {
  for (auto it = reports_.begin(); it != reports_.end();) {
    // Keys hold the report name first. An entry survives if its report is still defined and still
    // shows the same object; with all set, none does.
    const Clause* object = all ? nullptr : FindReport(it->first.first);
    if (object && EqualsIgnoreCase(object->Get("dataobject"), it->second.object)) {
      ++it;
      continue;
    }
    if (it->second.engine) events().ChildDropped(*it->second.engine);
    it = reports_.erase(it);
  }
}

// A report's rows are retrieved when it is first asked for (ReportEngine),
// so a report nested in itself costs what is shown of it, not its rows to
// the power of the depth.
void Engine::NoteReportArguments(db::Transaction& trans) {
  if (nesting_ >= kReportDepth) return;
  std::vector<const Clause*> objects;
  for (const Clause& object : def_->objects) {
    if (object.kind == "report" && !object.name().empty() && !object.Get("dataobject").empty()) {
      objects.push_back(&object);
    }
  }
  for (const Clause* object : objects) {
    const std::string name = ToLowerAscii(object->name());
    const std::string dataobject = object->Get("dataobject");
    const bool detail = InDetail(*object);
    const std::optional<std::vector<std::string>> texts = NestExpressions(object->Get("nest_arguments"));
    if (!texts) continue;
    std::vector<std::unique_ptr<Expression>> args;
    for (const std::string& text : *texts) {
      args.push_back(ParseExpression(text, nullptr));
      // Parsing stops at the first failure and leaves a null at the back, which the test below
      // looks for. Such a report is skipped and gets no arguments noted.
      if (!args.back()) break;
    }
    if (!args.empty() && !args.back()) continue;
    // Rows of both buffers, each evaluated within its own buffer.
    for (Buffer buffer : {Buffer::kPrimary, Buffer::kFilter}) {
      // A copy, declared before view so that it outlives it: ViewScope keeps a pointer to this
      // vector until its destructor runs.
      const std::vector<uint32_t> slots = rows(buffer);
      std::optional<EngineContext::ViewScope> view;
      if (buffer != Buffer::kPrimary) view.emplace(*context_, slots);
      // With 3 primary and 2 filtered rows, a detail report gets 5 entries and another report 1,
      // evaluated at row 1 of the primary buffer.
      const size_t count = detail ? slots.size() : (buffer == Buffer::kPrimary ? 1 : 0);
      for (size_t i = 0; i < count; ++i) {
        const NestedKey key{name, detail ? storage_->key(slots[i]) : 0};  // 0: one for all rows
        auto it = reports_.find(key);
        if (it != reports_.end() && !EqualsIgnoreCase(it->second.object, dataobject)) {
          if (it->second.engine) events().ChildDropped(*it->second.engine);
          reports_.erase(it);
          it = reports_.end();
        }
        Nested& entry = it != reports_.end() ? it->second : reports_[key];
        // Entries already noted keep their arguments and rows, so a further call adds just the
        // rows that are new.
        if (entry.retrieved) continue;
        entry.object = dataobject;
        entry.retrieved = entry.due = true;
        entry.trans = Ref<db::Transaction>(&trans);
        entry.args.assign(args.size(), Any());
        entry.bad.assign(args.size(), false);
        for (size_t k = 0; k < args.size(); ++k) {
          std::string error;
          // The row counts from 1 within the buffer in view. A failure is recorded per argument,
          // so RetrieveDue can ignore one that the nested definition does not take.
          entry.args[k] = args[k]->Evaluate(*context_, static_cast<int64_t>(i) + 1, &error);
          entry.bad[k] = !error.empty();
        }
      }
    }
  }
}

// index counts from 0. Arguments not supplied and array arguments both read as an empty value.
Any Engine::ArgumentValue(size_t index) const {
  if (index >= retrieve_args_.size() || retrieve_args_[index].type() == Type::kArray) return Any();
  return retrieve_args_[index];
}

}  // namespace rt::dw
