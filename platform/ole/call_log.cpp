#include "ole/call_log.h"

#include "core/convert.h"
#include "ole/automation_object.h"

namespace rt::ole {

CallLog& CallLog::Get() {
  static CallLog log;
  return log;
}

void CallLog::Add(std::string_view object, std::string_view member, Kind kind, std::vector<Any> args) {
  if (entries_.size() >= kMaxEntries) entries_.pop_front();
  entries_.push_back(Entry{std::string(object), std::string(member), kind, std::move(args)});
}

namespace {

std::string Text(const Any& a) {
  if (a.IsUnset()) return "(unset)";
  if (a.IsNull()) return "(null)";
  if (a.type() == Type::kObject) {
    auto* o = dynamic_cast<AutomationObject*>(a.object().get());
    return o ? "[" + std::string(o->kind()) + "]" : "[object]";
  }
  if (a.type() == Type::kString) return "\"" + a.as<String>().str() + "\"";
  if (a.type() == Type::kArray) return "[array]";
  return ToString(a).str();
}

}  // namespace

std::vector<std::string> CallLog::Lines() const {
  std::vector<std::string> lines;
  for (const Entry& e : entries_) {
    std::string line = e.object + "." + e.member;
    if (e.kind == kSet) {
      line += " = " + Text(e.args.empty() ? Any() : e.args.front());
    } else if (e.kind == kCall) {
      line += "(";
      for (size_t i = 0; i < e.args.size(); ++i) line += (i ? ", " : "") + Text(e.args[i]);
      line += ")";
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

}  // namespace rt::ole
