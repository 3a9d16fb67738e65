// The runtime's automation object "oleobject". A script connects it to a
// server class ("word.application") and then reaches the server's members
// through it, by name: every property and function the class itself does
// not have goes to the server's application object. Destroying a connected
// object disconnects it.
//
// Result codes: 0 success; ConnectToObject -1 for an empty or null class
// name, -2 for a class no server has, -5 when no instance of the class
// runs, -8 for a file name (no server here opens files); ConnectToNewObject
// -1 for an empty or null class name, -2 for a class no server has, -3 when
// the server fails to start; DisconnectObject -1 when not connected.
// Reaching a member while not connected is the member's runtime error.
#pragma once

#include <cstdint>

#include "core/message.h"
#include "core/object.h"

namespace rt::ole {

class OLEObject : public NonVisualObject {
  RT_DECLARE_CLASS(OLEObject)

 public:
  OLEObject() = default;
  ~OLEObject() override;
  OLEObject(const OLEObject&) = delete;
  OLEObject& operator=(const OLEObject&) = delete;

  Integer ConnectToObject(String file, String class_name);
  Integer ConnectToNewObject(String class_name);
  Integer DisconnectObject();
  bool connected() const;

  Any GetProperty(std::string_view name) const override;
  void SetProperty(std::string_view name, const Any& value) override;

 protected:
  Any CallUnlisted(std::string_view name, std::vector<Any>& args) override;

 private:
  PowerObject& Server(std::string_view name, ErrorCode missing) const;
  // Lets the connection go; false when there was none.
  bool Release();
  uint64_t instance_ = 0;
};

}  // namespace rt::ole
