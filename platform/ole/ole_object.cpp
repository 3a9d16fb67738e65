/*
 * Keeps one server connection as an instance id and looks the server up again on each use. The
 * connect functions log the attempt, check their arguments, obtain a new instance and only then
 * drop the old one. Properties and functions the class does not have are passed to the server's
 * root object.
 */
#include "ole/ole_object.h"

#include "core/library.h"
#include "ole/automation_server.h"
#include "ole/call_log.h"

namespace rt::ole {

RT_DEFINE_NAMED_CLASS(OLEObject, "oleobject", "nonvisualobject") {
  c.Function("connecttoobject", &OLEObject::ConnectToObject);
  c.Function("connecttonewobject", &OLEObject::ConnectToNewObject);
  c.Function("disconnectobject", &OLEObject::DisconnectObject);
}

OLEObject::~OLEObject() {
  try {
    Release();
  } catch (...) {  // a server's failure must not leave a destructor
  }
}

// Holding an id is not enough: once the server is no longer found, the object counts as
// unconnected.
bool OLEObject::connected() const { return instance_ && AutomationServers::Get().Find(instance_); }

Integer OLEObject::ConnectToObject(String file, String class_name) {
  // Logged before any check, so refused attempts appear too.
  CallLog::Get().Add("oleobject", "connecttoobject", CallLog::kCall, {file, class_name});
  if (class_name.IsNull() || class_name.empty() || file.IsNull()) return Integer(int16_t{-1});
  AutomationServers& servers = AutomationServers::Get();
  // The order of checks decides the code: an unknown class together with a file name gives -2, not
  // -8.
  if (!servers.Knows(class_name.str())) return Integer(int16_t{-2});
  if (!file.empty()) return Integer(int16_t{-8});
  const uint64_t id = servers.Attach(class_name.str());
  if (!id) return Integer(int16_t{-5});
  // The old connection goes only after the new one is there, so a failed attempt leaves it in
  // place.
  Release();
  instance_ = id;
  return Integer(int16_t{0});
}

Integer OLEObject::ConnectToNewObject(String class_name) {
  CallLog::Get().Add("oleobject", "connecttonewobject", CallLog::kCall, {class_name});
  if (class_name.IsNull() || class_name.empty()) return Integer(int16_t{-1});
  AutomationServers& servers = AutomationServers::Get();
  if (!servers.Knows(class_name.str())) return Integer(int16_t{-2});
  const uint64_t id = servers.Start(class_name.str());
  if (!id) return Integer(int16_t{-3});
  Release();
  instance_ = id;
  return Integer(int16_t{0});
}

Integer OLEObject::DisconnectObject() {
  CallLog::Get().Add("oleobject", "disconnectobject", CallLog::kCall, {});
  return Integer(static_cast<int16_t>(Release() ? 0 : -1));
}

bool OLEObject::Release() {
  const bool was_connected = connected();
  const uint64_t id = instance_;
  // Cleared before the server is told, so the object is already detached if that call throws.
  instance_ = 0;
  if (was_connected) AutomationServers::Get().Release(id);
  return was_connected;
}

// The caller picks the error code, as a missing property and a missing function are reported
// differently.
PowerObject& OLEObject::Server(std::string_view name, ErrorCode missing) const {
  AutomationServer* server = instance_ ? AutomationServers::Get().Find(instance_) : nullptr;
  if (!server) throw RuntimeError(missing, "oleobject." + std::string(name) + ": not connected");
  return server->root();
}

Any OLEObject::GetProperty(std::string_view name) const {
  // The class's own properties come first and work without a connection.
  if (Class().FindProperty(name)) return NonVisualObject::GetProperty(name);
  return Server(name, ErrorCode::kBadPropertyAccess).GetProperty(name);
}

void OLEObject::SetProperty(std::string_view name, const Any& value) {
  if (Class().FindProperty(name)) return NonVisualObject::SetProperty(name, value);
  Server(name, ErrorCode::kBadPropertyAccess).SetProperty(name, value);
}

Any OLEObject::CallUnlisted(std::string_view name, std::vector<Any>& args) {
  return Server(name, ErrorCode::kFunctionNotFound).Call(name, args);
}

}  // namespace rt::ole
