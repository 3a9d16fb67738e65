// A running instance of an in-process automation server, and the registry
// of server classes by name ("word.application", without regard to case)
// with the instances that run. An instance runs while a connection holds it
// or while it keeps itself running (a visible application, as the user now
// has it); released by its last connection otherwise, it quits.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ole/automation_object.h"

namespace rt::ole {

class AutomationServer {
 public:
  virtual ~AutomationServer() = default;
  // The object a connection's calls go to (the application).
  virtual AutomationObject& root() = 0;
  // A connection went (before the instance may quit).
  virtual void Disconnected() {}
  virtual bool KeepsRunning() const { return false; }
};

class AutomationServers {
 public:
  using Factory = std::function<std::unique_ptr<AutomationServer>()>;
  static AutomationServers& Get();

  void Register(std::string_view class_name, Factory factory);
  bool Knows(std::string_view class_name) const;

  // Connections, by instance id (0 for none).
  // The most recently started running instance of the class, or 0.
  uint64_t Attach(std::string_view class_name);
  // A new instance of a known class, or 0.
  uint64_t Start(std::string_view class_name);
  void Release(uint64_t id);
  // The running instance, or nullptr when it has quit.
  AutomationServer* Find(uint64_t id) const;
  // Running instances of a class, oldest first.
  std::vector<AutomationServer*> Running(std::string_view class_name) const;

  // Every instance quits, nothing written; for tests (the windows layer's
  // reset).
  void Reset();

 private:
  struct Instance {
    uint64_t id;
    std::string class_name;
    int connections = 0;
    std::unique_ptr<AutomationServer> server;
  };
  std::map<std::string, Factory, std::less<>> factories_;
  std::vector<Instance> running_;
  uint64_t next_id_ = 1;
};

}  // namespace rt::ole
