/*
 * Keeps name-keyed tables of classes, functions, object sources, globals and external entries, and
 * runs scripts against the objects it owns. LoadLibrary opens a shared library and calls its entry
 * point, which gets this runtime to register with; Create then finds a class in those tables and
 * hands the new object to Adopt. Scripts run through Deliver, which turns exceptions into recorded
 * errors and, once the nesting count is back at zero, lets DrainPosted work through the queue.
 * DrainPosted delivers through Deliver again, so the depth count and the draining flag together
 * keep the queue from being drained recursively.
 */
#include "core/runtime.h"

#include <dlfcn.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <new>

#include "core/convert.h"
#include "core/names.h"

namespace rt {

namespace {

// Counts delivered scripts, so posted work runs when the outermost returns.
class DeliveryDepth {
 public:
  explicit DeliveryDepth(int& depth) : depth_(depth) { ++depth_; }
  // Also runs while an exception unwinds, so the count is restored however the scope is left.
  ~DeliveryDepth() { --depth_; }

 private:
  int& depth_;
};

// Both halves are folded to lower case and one trailing ".dll" is dropped, so declaration and call
// may spell the library differently: "Sound.DLL" with "Play" gives "sound!play". A library named
// just ".dll" keeps its name, because the size must exceed 4.
std::string ExternalKey(std::string_view library, std::string_view entry) {
  std::string lib = ToLowerAscii(library);
  if (lib.size() > 4 && lib.compare(lib.size() - 4, 4, ".dll") == 0) lib.resize(lib.size() - 4);
  return lib + "!" + ToLowerAscii(entry);
}

// Folders searched for lib<name>.so after RT_LIBRARY_PATH.
std::vector<std::filesystem::path> LibraryFolders() {
  // The order is the search order: the environment's folders, the executable's folder, its sibling
  // "lib", then the folder of the binary that contains this function.
  std::vector<std::filesystem::path> folders;
  if (const char* env = std::getenv("RT_LIBRARY_PATH")) {
    std::string_view rest(env);
    while (!rest.empty()) {
      size_t colon = rest.find(':');
      std::string_view part = rest.substr(0, colon);
      if (!part.empty()) folders.emplace_back(std::string(part));
      // Must come before the remove_prefix: npos + 1 wraps to 0, which would leave rest unchanged
      // and loop forever. For "/a::/b" the passes see "/a", an empty part that is skipped, and
      // "/b", which ends here.
      if (colon == std::string_view::npos) break;
      rest.remove_prefix(colon + 1);
    }
  }
  // With an error code, read_symlink reports failure instead of throwing, and the two folders
  // based on the executable are simply left out.
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    folders.push_back(exe.parent_path());
    folders.push_back(exe.parent_path().parent_path() / "lib");
  }
  Dl_info info;
  if (dladdr(reinterpret_cast<void*>(&LibraryFolders), &info) && info.dli_fname) {
    folders.push_back(std::filesystem::path(info.dli_fname).parent_path());
  }
  return folders;
}

}  // namespace

Runtime& Runtime::Get() {
  static Runtime* runtime = new Runtime();  // never destroyed: libraries stay loaded
  return *runtime;
}

Runtime::Runtime() : message_(std::make_unique<MessageObject>()) {
  // Runs inside the initialization of the static in Get(), so nothing called from here may call
  // Get(): re-entering that initialization is undefined.
  Register(LocalClasses(), "runtime");
  message_->Clear();
}

Runtime::~Runtime() = default;

// --- libraries and classes ---

int Runtime::LoadLibrary(std::string_view name) {
  std::string key = ToLowerAscii(name);
  if (libraries_.count(key)) return 1;
  std::string file = "lib" + key + ".so";
  void* handle = nullptr;
  std::string tried;
  for (const auto& folder : LibraryFolders()) {
    std::filesystem::path path = folder / file;
    if (!std::filesystem::exists(path)) continue;
    handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle) break;
    // A file that exists but does not load is no final failure; its reason is kept for the message
    // and the next folder is tried.
    tried += std::string(dlerror()) + "; ";
  }
  if (!handle) {
    load_error_ = "library " + key + " not found" + (tried.empty() ? "" : ": " + tried);
    return -1;
  }
  using Entry = int (*)(Runtime*);
  auto entry = reinterpret_cast<Entry>(dlsym(handle, "rt_register_library"));
  if (!entry) {
    load_error_ = "library " + key + " has no registration entry";
    dlclose(handle);
    return -1;
  }
  // Recorded before the entry point runs, so a nested request for the same library from inside it
  // returns 1 at once.
  libraries_[key] = handle;
  // Emptied so that text found here after a failing entry point comes from that call; it is then
  // appended to the general message below.
  load_error_.clear();
  if (entry(this) != 1) {
    load_error_ = "library " + key + " failed to register" + (load_error_.empty() ? "" : ": " + load_error_);
    return -1;
  }
  load_error_.clear();
  return 1;
}

std::vector<std::string> Runtime::LoadedLibraries() const {
  std::vector<std::string> out;
  for (const auto& [name, handle] : libraries_) out.push_back(name);
  return out;
}

int Runtime::Register(const ClassList& list, std::string_view library) {
  // The module of each original class: those registered before, then this list's.
  std::map<std::string, std::string, std::less<>> owners;
  // A name whose front entry is a replacement has no original yet and gets no owner, which leaves
  // it free for the original to claim later.
  for (const auto& [name, named] : classes_) {
    if (!named.front()->replaces()) owners[name] = named.front()->library();
  }
  // Compares ClassInfo pointers, not names, so registering the same list again skips its classes
  // instead of colliding with them.
  auto registered = [this](const ClassInfo* c) {
    auto it = classes_.find(c->name());
    return it != classes_.end() && std::find(it->second.begin(), it->second.end(), c) != it->second.end();
  };
  // This pass only checks. Nothing is stored until the whole list has passed, so a refusal leaves
  // the tables as they were. Adding to owners along the way also catches two different originals
  // of one name within the same list.
  for (const ClassInfo* c : list.classes()) {
    if (c->replaces() || registered(c)) continue;
    auto [owner, added] = owners.emplace(c->name(), std::string(library));
    if (!added) {
      load_error_ = "class " + c->name() + " of " + std::string(library) + " is already registered by " +
                    owner->second + "; a class that replaces it must be declared as its replacement";
      return -1;
    }
  }
  for (const ClassInfo* c : list.classes()) {
    if (registered(c)) continue;
    std::vector<const ClassInfo*>& named = classes_[c->name()];
    const_cast<ClassInfo*>(c)->SetLibrary(std::string(library));
    if (c->replaces()) {
      named.push_back(c);
    } else {
      // The original goes to the front even when replacements arrived first. With [r1, r2] already
      // filed, the original o gives [o, r1, r2], and r2 stays in effect.
      named.insert(named.begin(), c);
    }
  }
  ++registrations_;
  // Functions of the same name accumulate as overloads for CallGlobal to choose from, while a
  // later object source or global takes the place of an earlier one. Lookups fold the name they
  // are given to lower case, so class and function names must already be lower case here.
  for (const GlobalFunction& f : list.functions()) functions_[f.name].push_back(f);
  for (const EmbeddedObject& o : list.objects()) objects_[ToLowerAscii(o.name)] = o.source;
  for (const GlobalVariable& g : list.globals()) DeclareGlobal(g.name, g.type, g.initial);
  return 1;
}

const ClassInfo* Runtime::FindClass(std::string_view name) const {
  auto it = classes_.find(ToLowerAscii(name));
  return it == classes_.end() ? nullptr : it->second.back();
}

// A class that is no replacement gets whatever is now in effect under its ancestor's name, so it
// picks up replacements of that ancestor. A replacement gets its left neighbour: in [o, r1, r2],
// r2 descends from r1 and r1 from o. The result is null when its original is not registered yet
// and it stands first.
const ClassInfo* Runtime::FindAncestor(const ClassInfo& c) const {
  if (!c.replaces()) return FindClass(c.ancestor_name());
  auto it = classes_.find(c.name());
  if (it == classes_.end()) return nullptr;
  auto self = std::find(it->second.begin(), it->second.end(), &c);
  return self == it->second.begin() || self == it->second.end() ? nullptr : *(self - 1);
}

std::vector<const ClassInfo*> Runtime::Classes() const {
  std::vector<const ClassInfo*> out;
  for (const auto& [name, named] : classes_) out.push_back(named.back());
  return out;
}

// The pointer refers to the map's own entry: it stays valid as other names are added, but shows
// the new text once this name is defined again.
const std::string_view* Runtime::FindObjectSource(std::string_view name) const {
  auto it = objects_.find(ToLowerAscii(name));
  return it == objects_.end() ? nullptr : &it->second;
}

void Runtime::DefineObject(std::string_view name, std::string source) {
  // objects_ holds only views, so the text needs a lasting home. Appending to a deque does not
  // move its existing strings, so earlier views stay valid; a vector could move them.
  defined_objects_.push_back(std::move(source));
  objects_[ToLowerAscii(name)] = defined_objects_.back();
}

// --- objects ---

Ref<PowerObject> Runtime::Create(std::string_view class_name) {
  const ClassInfo* info = FindClass(class_name);
  if (!info) throw RuntimeError(ErrorCode::kClassNotFound, std::string(class_name));
  std::unique_ptr<PowerObject> object = info->Make();
  if (!object) throw RuntimeError(ErrorCode::kClassNotFound, std::string(class_name) + " cannot be created");
  // Must precede Adopt, which fires the constructor event, so that the script already runs with
  // the class it was created as.
  object->SetRuntimeClass(info);
  return Adopt(std::move(object));
}

Ref<PowerObject> Runtime::Adopt(std::unique_ptr<PowerObject> object) {
  PowerObject* raw = object.get();
  // Owned before the constructor event, so a script that destroys its own object there finds it in
  // owned_.
  owned_[raw] = std::move(object);
  Ref<PowerObject> ref = RefOf(*raw);
  raw->TriggerEvent("constructor");
  return ref;
}

int Runtime::Destroy(const Ref<PowerObject>& object) {
  PowerObject* raw = object.get();
  if (!raw) return -1;
  auto it = owned_.find(raw);
  if (it == owned_.end()) return -1;
  raw->TriggerEvent("destructor");
  // The destructor event may have destroyed the object already.
  it = owned_.find(raw);
  if (it != owned_.end()) {
    // Moved out first, so the map entry is gone before the C++ destructor runs at the end of this
    // block. Code in that destructor that comes back to the runtime no longer finds the object.
    std::unique_ptr<PowerObject> doomed = std::move(it->second);
    owned_.erase(it);
  }
  return 1;
}

// --- event delivery ---

EventResult Runtime::Deliver(PowerObject& target, std::string_view event, std::vector<Any> args) {
  EventResult result;
  Ref<PowerObject> ref = RefOf(target);
  // Copied before the script runs, since the script may destroy the target and the name is still
  // needed for error reports.
  std::string object = target.Class().name();
  Deliver([&] { result = target.TriggerEvent(event, args); }, object + "." + std::string(event));
  return result;
}

void Runtime::Deliver(const std::function<void()>& fn, std::string_view what) {
  {
    DeliveryDepth scope(depth_);
    // Splits at the first dot: "w_main.open" becomes object "w_main" and script "open", while a
    // text without a dot, such as "posted", is the object alone.
    std::string_view object = what.substr(0, what.find('.'));
    std::string_view script = what.find('.') == std::string_view::npos ? "" : what.substr(what.find('.') + 1);
    // Whatever a script throws ends it here, never the application.
    try {
      fn();
    } catch (const RuntimeError& e) {
      Fail(e, object, script);
    } catch (const std::bad_alloc&) {
      Fail(RuntimeError(ErrorCode::kSystemError, "out of memory"), object, script);
    } catch (const std::exception& e) {
      Fail(RuntimeError(ErrorCode::kSystemError, e.what()), object, script);
    } catch (...) {
      Fail(RuntimeError(ErrorCode::kSystemError, "unknown exception"), object, script);
    }
  }
  // The inner block has ended, so this delivery is no longer counted. One started at depth 1 went
  // to 2 and is back at 1 here, leaving the hook and the queue to the outer delivery.
  if (depth_ == 0) {
    if (unwound_hook_) unwound_hook_();
    DrainPosted();
  }
}

void Runtime::Fail(const RuntimeError& e, std::string_view object, std::string_view script) {
  // A separate copy from the one in errors_, so a hook may call ClearErrors() without losing the
  // record it is reading.
  ErrorInfo info{e.code(), e.what(), std::string(object), std::string(script)};
  errors_.push_back(info);
  if (error_hook_) {
    error_hook_(info);
  } else {
    std::fprintf(stderr, "runtime error in %s.%s: %s\n", info.object.c_str(), info.script.c_str(), e.what());
  }
}

void Runtime::Post(const Ref<PowerObject>& target, std::string_view name, std::vector<Any> args, bool is_event) {
  // Keeps the life record rather than the object, so a post does not keep its target alive;
  // DrainPosted checks it at delivery time.
  posted_.push_back(Posted{target.life(), std::string(name), std::move(args), is_event, nullptr});
}

void Runtime::PostFunction(std::function<void()> fn) {
  posted_.push_back(Posted{nullptr, "", {}, false, std::move(fn)});
}

void Runtime::DrainPosted() {
  // Each posted item runs through Deliver, which returns to depth 0 and calls here again. The flag
  // ends that inner call, and this loop goes on to whatever the item posted.
  if (draining_) return;
  draining_ = true;
  while (!posted_.empty()) {
    // Taken off the queue before it runs, because the script may post more and change the deque.
    Posted p = std::move(posted_.front());
    posted_.pop_front();
    if (p.fn) {
      Deliver(p.fn, "posted");
      continue;
    }
    PowerObject* target = p.target ? p.target->object : nullptr;
    if (!target) continue;  // the object died after the post
    std::string what = target->Class().name() + "." + p.name;
    Deliver(
        [&] {
          if (p.is_event) {
            target->TriggerEvent(p.name, p.args);
          } else {
            target->Call(p.name, p.args);
          }
        },
        what);
  }
  draining_ = false;
}

// --- globals ---

void Runtime::DeclareGlobal(std::string_view name, Type type, Any initial) {
  // An unset initial value becomes the type's default. Type kUnset marks a global without a fixed
  // type, whose values are stored unconverted. The result is kept twice, as the current value and
  // as the one Reset() restores.
  Any value = initial.IsUnset() ? Any::DefaultOf(type) : (type == Type::kUnset ? initial : ConvertTo(initial, type));
  globals_[ToLowerAscii(name)] = Global{type, value, value};
}

bool Runtime::HasGlobal(std::string_view name) const { return globals_.count(ToLowerAscii(name)) > 0; }

Any Runtime::GetGlobal(std::string_view name) const {
  auto it = globals_.find(ToLowerAscii(name));
  if (it == globals_.end()) throw RuntimeError(ErrorCode::kBadPropertyAccess, "no global variable " + std::string(name));
  return it->second.value;
}

void Runtime::SetGlobal(std::string_view name, const Any& value) {
  auto it = globals_.find(ToLowerAscii(name));
  if (it == globals_.end()) throw RuntimeError(ErrorCode::kBadPropertyAccess, "no global variable " + std::string(name));
  it->second.value = it->second.type == Type::kUnset ? value : ConvertTo(value, it->second.type);
}

Any Runtime::CallGlobal(std::string_view function, std::vector<Any>& args) {
  auto it = functions_.find(ToLowerAscii(function));
  const GlobalFunction* f = nullptr;
  if (it != functions_.end()) {
    std::vector<const GlobalFunction*> candidates;
    for (const GlobalFunction& g : it->second) candidates.push_back(&g);
    // BestFit picks among the overloads by the actual arguments; no fit ends in the same error as
    // an unknown name.
    f = BestFit(candidates, args);
  }
  if (!f) throw RuntimeError(ErrorCode::kFunctionNotFound, std::string(function));
  NestedScript nested;
  return f->invoke(args);
}

Any Runtime::CallGlobal(std::string_view function, std::initializer_list<Any> args) {
  // The function works on this local copy, so anything it writes back into its arguments is lost
  // to the caller; use the vector overload to see it.
  std::vector<Any> v(args);
  return CallGlobal(function, v);
}

bool Runtime::HasGlobalFunction(std::string_view function) const {
  return functions_.count(ToLowerAscii(function)) > 0;
}

// --- external functions ---

void Runtime::DeclareExternal(std::string_view library, std::string_view entry, External fn) {
  externals_[ExternalKey(library, entry)] = std::move(fn);
}

bool Runtime::HasExternal(std::string_view library, std::string_view entry) const {
  return externals_.count(ExternalKey(library, entry)) > 0;
}

Any Runtime::CallExternal(std::string_view library, std::string_view entry, std::vector<Any>& args) {
  auto it = externals_.find(ExternalKey(library, entry));
  if (it == externals_.end()) {
    throw RuntimeError(ErrorCode::kFunctionNotFound,
                       "external function " + std::string(entry) + " in " + std::string(library));
  }
  return it->second(args);
}

void Runtime::Reset() {
  posted_.clear();
  // Starts again from begin() each time, because a destructor script may destroy or create other
  // objects and invalidate a held iterator.
  while (!owned_.empty()) {
    PowerObject* next = owned_.begin()->first;
    try {
      Destroy(RefOf(*next));
    } catch (const RuntimeError&) {
      // Destroy() threw from the destructor event, before its own removal step. Erasing by key
      // does nothing if the script had already destroyed the object.
      owned_.erase(next);  // a failing destructor script does not keep it alive
    }
  }
  // Cleared a second time, since the destructor scripts above may have posted new work.
  posted_.clear();
  errors_.clear();
  error_hook_ = nullptr;
  // Declared globals stay; their values go back to the initial ones.
  for (auto& [name, g] : globals_) g.value = g.initial;
  message_->Clear();
  depth_ = 0;
  draining_ = false;
}

}  // namespace rt
