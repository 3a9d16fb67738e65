#include "ole/automation_server.h"

#include <algorithm>

#include "core/names.h"
#include "ole/call_log.h"
#include "ui/reset.h"

namespace rt::ole {

AutomationServers& AutomationServers::Get() {
  static AutomationServers* servers = [] {
    ui::AddResetHook([] {
      AutomationServers::Get().Reset();
      CallLog::Get().Clear();
    });
    return new AutomationServers();  // lives as long as the process
  }();
  return *servers;
}

void AutomationServers::Register(std::string_view class_name, Factory factory) {
  factories_[ToLowerAscii(class_name)] = std::move(factory);
}

bool AutomationServers::Knows(std::string_view class_name) const {
  return factories_.count(ToLowerAscii(class_name)) > 0;
}

uint64_t AutomationServers::Attach(std::string_view class_name) {
  const std::string name = ToLowerAscii(class_name);
  for (auto it = running_.rbegin(); it != running_.rend(); ++it) {
    if (it->class_name == name) {
      ++it->connections;
      return it->id;
    }
  }
  return 0;
}

uint64_t AutomationServers::Start(std::string_view class_name) {
  const std::string name = ToLowerAscii(class_name);
  auto f = factories_.find(name);
  if (f == factories_.end()) return 0;
  std::unique_ptr<AutomationServer> server = f->second();
  if (!server) return 0;
  running_.push_back(Instance{next_id_, name, 1, std::move(server)});
  return next_id_++;
}

void AutomationServers::Release(uint64_t id) {
  auto it = std::find_if(running_.begin(), running_.end(), [id](const Instance& i) { return i.id == id; });
  if (it == running_.end()) return;
  --it->connections;
  it->server->Disconnected();
  // Disconnected may have changed the list; look again.
  it = std::find_if(running_.begin(), running_.end(), [id](const Instance& i) { return i.id == id; });
  if (it != running_.end() && it->connections <= 0 && !it->server->KeepsRunning()) {
    std::unique_ptr<AutomationServer> quitting = std::move(it->server);
    running_.erase(it);
  }
}

AutomationServer* AutomationServers::Find(uint64_t id) const {
  for (const Instance& i : running_) {
    if (i.id == id) return i.server.get();
  }
  return nullptr;
}

std::vector<AutomationServer*> AutomationServers::Running(std::string_view class_name) const {
  const std::string name = ToLowerAscii(class_name);
  std::vector<AutomationServer*> out;
  for (const Instance& i : running_) {
    if (i.class_name == name) out.push_back(i.server.get());
  }
  return out;
}

void AutomationServers::Reset() {
  std::vector<Instance> quitting = std::move(running_);
  running_.clear();
  // Ids keep counting, so a connection that outlived the reset names no new instance.
}

}  // namespace rt::ole
