// The runtime: the registry of classes and global functions of every loaded
// library, the objects it made, posted events, the application's error
// hook, global variables, the external-function table and the message
// object. There is one per process and everything runs on one thread.
//
// Event delivery: Deliver() is how the runtime itself (its loop, the user,
// timers, posted calls) raises an event. A runtime error inside ends the
// running script there and goes to the error hook; so does any other
// exception, as a system error with the exception's text. When the outermost
// delivery returns, posted events and calls run in the order posted, those
// whose object died in the meantime dropped. A script that triggers an event
// directly (PowerObject::TriggerEvent) sees errors itself.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/library.h"
#include "core/message.h"
#include "core/object.h"

namespace rt {

struct ErrorInfo {
  ErrorCode code;
  std::string text;
  std::string object;  // class of the object whose script failed
  std::string script;  // event or function name
};

class Runtime {
 public:
  static Runtime& Get();

  // --- libraries and classes ---
  // Loads lib<name>.so from RT_LIBRARY_PATH, then from the program's and the
  // platform's own folders, and registers what it holds. 1 on success (also
  // when already loaded), -1 with LastLoadError() set otherwise.
  int LoadLibrary(std::string_view name);
  const std::string& LastLoadError() const { return load_error_; }
  std::vector<std::string> LoadedLibraries() const;
  // Called by a library's entry point. A class under a name another module
  // already registered is refused, unless it is declared as replacing that
  // class (ClassInfo::replaces); then it takes the name and descends from the
  // class it replaces, whichever of the two registers first. A refusal
  // registers nothing of the list: -1, with LastLoadError() naming both
  // modules.
  int Register(const ClassList& list, std::string_view library);
  // The class in effect under a name: the last replacement registered.
  const ClassInfo* FindClass(std::string_view name) const;
  // What c descends from now: for a replacement, the class it replaced.
  const ClassInfo* FindAncestor(const ClassInfo& c) const;
  // Every class in effect, by name.
  std::vector<const ClassInfo*> Classes() const;
  // Counts registrations, so that cached ancestors are looked up again.
  uint64_t registrations() const { return registrations_; }
  // DataWindow object source by object name; nullptr when no module has it.
  const std::string_view* FindObjectSource(std::string_view name) const;
  // Adds (or replaces) an object source at run time (the application's
  // objects, a test's fixtures).
  void DefineObject(std::string_view name, std::string source);

  // --- objects ---
  // Makes an object of a class by name and runs its constructor event. An
  // unknown or abstract class is a runtime error.
  Ref<PowerObject> Create(std::string_view class_name);
  template <class T>
  Ref<T> Create() {
    return Ref<T>::FromLife(Adopt(std::make_unique<T>()).life());
  }
  // Takes ownership of an object made in C++ and runs its constructor event.
  Ref<PowerObject> Adopt(std::unique_ptr<PowerObject> object);
  // Runs the destructor event and deletes an object the runtime owns. 1 when
  // destroyed, -1 for an invalid reference or an object it does not own.
  int Destroy(const Ref<PowerObject>& object);
  size_t LiveObjects() const { return owned_.size(); }

  // --- event delivery ---
  EventResult Deliver(PowerObject& target, std::string_view event, std::vector<Any> args = {});
  // Runs fn as one delivered script (errors to the hook, posted work after).
  void Deliver(const std::function<void()>& fn, std::string_view what = "");
  void Post(const Ref<PowerObject>& target, std::string_view name, std::vector<Any> args, bool is_event);
  void PostFunction(std::function<void()> fn);
  // Runs everything posted so far, and what that posts in turn.
  void DrainPosted();
  size_t PendingPosted() const { return posted_.size(); }
  int depth() const { return depth_; }
  // Runs whenever the outermost delivery has returned, before posted work
  // (the windows layer destroys the windows closed from inside handlers).
  void SetUnwoundHook(std::function<void()> hook) { unwound_hook_ = std::move(hook); }

  // --- runtime errors ---
  using ErrorHook = std::function<void(const ErrorInfo&)>;
  // The application's error handler; the default keeps the error and writes
  // it to standard error.
  void SetErrorHook(ErrorHook hook) { error_hook_ = std::move(hook); }
  const std::vector<ErrorInfo>& Errors() const { return errors_; }
  void ClearErrors() { errors_.clear(); }

  // --- globals ---
  // Declares a global variable of a type; assignments convert to it.
  void DeclareGlobal(std::string_view name, Type type, Any initial = Any());
  bool HasGlobal(std::string_view name) const;
  // Unknown names are a runtime error.
  Any GetGlobal(std::string_view name) const;
  void SetGlobal(std::string_view name, const Any& value);
  Any CallGlobal(std::string_view function, std::vector<Any>& args);
  Any CallGlobal(std::string_view function, std::initializer_list<Any> args = {});
  bool HasGlobalFunction(std::string_view function) const;

  // --- external functions (library, entry point) ---
  using External = std::function<Any(std::vector<Any>& args)>;
  void DeclareExternal(std::string_view library, std::string_view entry, External fn);
  template <class R, class... A>
  void DeclareExternal(std::string_view library, std::string_view entry, R (*fn)(A...)) {
    DeclareExternal(library, entry, MakeGlobalFunction(entry, fn).invoke);
  }
  bool HasExternal(std::string_view library, std::string_view entry) const;
  // An entry nobody declared is a runtime error naming it.
  Any CallExternal(std::string_view library, std::string_view entry, std::vector<Any>& args);

  MessageObject& message() { return *message_; }

  // Back to a fresh state for the next test: objects destroyed, posted work
  // and errors dropped, globals back to their initial values, message
  // emptied. Classes, loaded libraries and declared globals stay.
  void Reset();

 private:
  Runtime();
  ~Runtime();
  void Fail(const RuntimeError& e, std::string_view object, std::string_view script);
  friend class DeliveryScope;

  struct Posted {
    std::shared_ptr<Life> target;  // empty for a plain function
    std::string name;
    std::vector<Any> args;
    bool is_event = false;
    std::function<void()> fn;
  };

  // By name: the original class first, then its replacements in load order.
  std::map<std::string, std::vector<const ClassInfo*>, std::less<>> classes_;
  uint64_t registrations_ = 0;
  std::map<std::string, std::vector<GlobalFunction>, std::less<>> functions_;
  std::map<std::string, std::string_view, std::less<>> objects_;
  std::deque<std::string> defined_objects_;
  std::map<std::string, void*, std::less<>> libraries_;
  std::string load_error_;
  std::unordered_map<PowerObject*, std::unique_ptr<PowerObject>> owned_;
  std::deque<Posted> posted_;
  int depth_ = 0;
  bool draining_ = false;
  ErrorHook error_hook_;
  std::function<void()> unwound_hook_;
  std::vector<ErrorInfo> errors_;
  struct Global {
    Type type;
    Any value;
    Any initial;
  };
  std::map<std::string, Global, std::less<>> globals_;
  std::map<std::string, External, std::less<>> externals_;
  std::unique_ptr<MessageObject> message_;
};

inline Runtime& runtime() { return Runtime::Get(); }
inline MessageObject& message() { return Runtime::Get().message(); }


}  // namespace rt
