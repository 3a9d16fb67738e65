/*
 * Keeps one engine per report name and parent row key in a map, and fills it in two stages.
 * NoteArguments evaluates the nest arguments for the owner's rows and marks the entries due,
 * without making engines. A later ForRow or EngineFor goes through For, which makes the missing
 * engine, and RetrieveDue, which runs the noted retrieval. Where an entry is dropped or replaced,
 * the owner's data events hear of its engine through ChildDropped while the engine still exists.
 */
#include "dw/nested_reports.h"

#include <optional>

#include "core/names.h"
#include "core/runtime.h"
#include "db/transaction.h"
#include "dw/engine.h"
#include "dw/data/grid_context.h"

namespace rt::dw {

namespace {

bool InDetail(const Clause& report) { return EqualsIgnoreCase(report.Get("band"), "detail"); }

// The expressions of `nest_arguments=(("a"),("b"))`; nullopt when the text
// is no list. A bare item counts as one expression too.
std::optional<std::vector<std::string>> NestExpressions(std::string_view text) {
  // No text means no arguments, which still lets the report be noted and retrieved; nullopt would
  // make NoteArguments skip it.
  if (text.empty()) return std::vector<std::string>();
  std::optional<std::vector<std::string>> items = ListItems(text);
  if (!items) return std::nullopt;
  for (std::string& item : *items) {
    // An item that still starts with a parenthesis is read as a list of its own and must hold
    // exactly one expression, or the whole text is refused.
    if (item.empty() || item[0] != '(') continue;
    std::optional<std::vector<std::string>> inner = ListItems(item);
    if (!inner || inner->size() != 1) return std::nullopt;
    item = std::move(inner->front());
  }
  return items;
}

}  // namespace

NestedReports::~NestedReports() = default;

const Clause* NestedReports::Find(std::string_view name) const {
  const Clause* object = name.empty() ? nullptr : owner_.definition().FindObject(name);
  return object && object->kind == "report" ? object : nullptr;
}

NestedReports::Nested* NestedReports::For(const Clause& report, uint64_t row) {
  if (nesting_ >= Engine::kReportDepth) return nullptr;
  const std::string object = report.Get("dataobject");
  if (object.empty()) return nullptr;
  Key key{ToLowerAscii(report.name()), row};
  auto it = reports_.find(key);
  // An entry made from another dataobject counts as missing. One with the right object but no
  // engine keeps its iterator, so that its noted arguments survive when the engine is added below.
  if (it != reports_.end() && EqualsIgnoreCase(it->second.object, object)) {
    if (it->second.engine) return &it->second;
  } else {
    it = reports_.end();
  }
  const std::string_view* source = Runtime::Get().FindObjectSource(object);
  if (!source) return nullptr;
  auto engine = std::make_unique<Engine>();
  // The depth is set before SetDefinition, so whatever that call asks of the nested reports
  // already counts from the right level.
  engine->reports_.nesting_ = nesting_ + 1;
  if (engine->SetDefinition(*source) < 0) return nullptr;
  if (it != reports_.end()) {  // noted by Retrieve, not yet made
    it->second.engine = std::move(engine);
    return &it->second;
  }
  // This finds either a new entry or the outdated one. Assigning a fresh Nested also clears
  // `retrieved`, so the next NoteArguments notes the row again.
  Nested& nested = reports_[std::move(key)];
  if (nested.engine) owner_.data().events().ChildDropped(*nested.engine);
  nested = Nested();
  nested.object = object;
  nested.engine = std::move(engine);
  return &nested;
}

void NestedReports::RetrieveDue(Nested& entry) {
  // Cleared first, so a request for the same report during the retrieval gets the engine instead
  // of starting a second retrieval.
  entry.due = false;
  Engine& nested = *entry.engine;
  std::vector<Any> values(nested.definition().arguments.size());
  // With three declared arguments and two noted, the third value stays null. Noted arguments
  // beyond the declared ones are ignored, even bad ones.
  for (size_t k = 0; k < values.size() && k < entry.args.size(); ++k) {
    if (entry.bad[k]) return;
    values[k] = entry.args[k];
  }
  db::Transaction* own = nested.transaction();
  db::Transaction* trans = own ? own : entry.trans.get();
  if (trans) nested.RetrieveThrough(trans, values, 0);
}

Engine* NestedReports::EngineFor(const Clause& report, uint64_t row) {
  Nested* nested = For(report, row);
  if (!nested || !nested->due) return nested ? nested->engine.get() : nullptr;
  // Built before the retrieval, so that nothing after it reads `report` or `nested`, which events
  // may have invalidated.
  const Key key{ToLowerAscii(report.name()), row};
  const GridData::Lifeline life(owner_.data());
  RetrieveDue(*nested);
  // Once the owner's data is gone, reports_ must not be touched either.
  if (life.gone()) return nullptr;
  const auto it = reports_.find(key);  // the retrieval's events may have changed the reports
  return it != reports_.end() ? it->second.engine.get() : nullptr;
}

Engine* NestedReports::ForRow(std::string_view report, int64_t row) {
  const Clause* object = Find(report);
  if (!object) return nullptr;
  if (!InDetail(*object)) return EngineFor(*object, 0);
  uint32_t slot = 0;
  if (!owner_.data().SlotOf(row, Buffer::kPrimary, &slot)) return nullptr;
  // Entries are filed by storage key, not by row number, and NoteArguments files them the same
  // way.
  return EngineFor(*object, owner_.storage().key(slot));
}

void NestedReports::Drop(bool all) {
  for (auto it = reports_.begin(); it != reports_.end();) {
    // With `all` the object stays null, so no entry passes the test below and each one is erased.
    const Clause* object = all ? nullptr : Find(it->first.first);
    if (object && EqualsIgnoreCase(object->Get("dataobject"), it->second.object)) {
      ++it;
      continue;
    }
    if (it->second.engine) owner_.data().events().ChildDropped(*it->second.engine);
    it = reports_.erase(it);
  }
}

// A report's rows are retrieved when it is first asked for (EngineFor),
// so a report nested in itself costs what is shown of it, not its rows to
// the power of the depth.
void NestedReports::NoteArguments(db::Transaction& trans) {
  if (nesting_ >= Engine::kReportDepth) return;
  GridContext& context = owner_.data().context();
  std::vector<const Clause*> objects;
  for (const Clause& object : owner_.definition().objects) {
    if (object.kind == "report" && !object.name().empty() && !object.Get("dataobject").empty()) {
      objects.push_back(&object);
    }
  }
  for (const Clause* object : objects) {
    const std::string name = ToLowerAscii(object->name());
    const std::string dataobject = object->Get("dataobject");
    const bool detail = InDetail(*object);
    const std::optional<std::vector<std::string>> texts = NestExpressions(object->Get("nest_arguments"));
    // A report whose arguments cannot be read gets no entry here; its engine can still be made,
    // but has no retrieval due.
    if (!texts) continue;
    std::vector<std::unique_ptr<Expression>> args;
    for (const std::string& text : *texts) {
      args.push_back(owner_.data().ParseExpression(text, nullptr));
      // Stopping at the first failure leaves the null last, where the check after the loop looks
      // for it.
      if (!args.back()) break;
    }
    if (!args.empty() && !args.back()) continue;
    // Rows of both buffers, each evaluated within its own buffer.
    for (Buffer buffer : {Buffer::kPrimary, Buffer::kFilter}) {
      const std::vector<uint32_t> slots = owner_.rows(buffer);
      std::optional<GridContext::ViewScope> view;
      if (buffer != Buffer::kPrimary) view.emplace(context, slots);
      // A detail report with 3 primary and 2 filtered rows gets 5 entries. A report elsewhere gets
      // one, in the primary pass, even when there are no rows.
      const size_t count = detail ? slots.size() : (buffer == Buffer::kPrimary ? 1 : 0);
      for (size_t i = 0; i < count; ++i) {
        const Key key{name, detail ? owner_.storage().key(slots[i]) : 0};  // 0: one for all rows
        auto it = reports_.find(key);
        if (it != reports_.end() && !EqualsIgnoreCase(it->second.object, dataobject)) {
          if (it->second.engine) owner_.data().events().ChildDropped(*it->second.engine);
          reports_.erase(it);
          it = reports_.end();
        }
        Nested& entry = it != reports_.end() ? it->second : reports_[key];
        if (entry.retrieved) continue;
        entry.object = dataobject;
        // `retrieved` stays set and keeps later calls from noting the entry again; `due` lasts
        // until the first request.
        entry.retrieved = entry.due = true;
        entry.trans = Ref<db::Transaction>(&trans);
        entry.args.assign(args.size(), Any());
        entry.bad.assign(args.size(), false);
        for (size_t k = 0; k < args.size(); ++k) {
          std::string error;
          entry.args[k] = args[k]->Evaluate(context, static_cast<int64_t>(i) + 1, &error);
          entry.bad[k] = !error.empty();
        }
      }
    }
  }
}

}  // namespace rt::dw
