// Shared by the automation tests: a runtime with drive C: mapped to a fresh
// folder, the word processor's writer replaced by one that records what it
// is given, and an "oleobject" connected to a new "word.application". The
// helpers reach members by name, as scripts do: a dotted path of
// properties read afresh from the automation object for every statement.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/convert.h"
#include "core/decimal.h"
#include "core/runtime.h"
#include "ole/automation_server.h"
#include "ole/call_log.h"
#include "ole/word/application_object.h"
#include "ole/word/word_output.h"
#include "testing/runtime_fixture.h"
#include "testing/temp_folder.h"

namespace rt::ole::testing {

using word::Document;

struct Written {
  Document doc;
  std::filesystem::path file;
};

class WordTest : public rt::testing::RuntimeTest {
 protected:
  void SetUp() override {
    folder_.MapDrive('C', "c");
    word::WordOutput::Get().settings().write = [this](const Document& doc, const std::filesystem::path& file) {
      written_.push_back(Written{doc, file});
      return write_ok_;
    };
    ole_ = Create();
    ASSERT_EQ(Call(ole_, "connecttonewobject", {"word.application"}), 0);
  }

  Ref<PowerObject> Create() { return runtime().Create("oleobject"); }
  static int Call(const Ref<PowerObject>& o, std::string_view f, std::vector<Any> args) {
    return static_cast<int>(ToWholeValue(o->Call(f, args)));
  }

  // The object at a dotted path of properties from the connection.
  Ref<PowerObject> At(std::string_view path) const {
    Ref<PowerObject> o = ole_;
    std::stringstream parts{std::string(path)};
    for (std::string name; std::getline(parts, name, '.');) o = o->GetProperty(name).object();
    return o;
  }
  // "activedocument.shapes.addtextbox": the last name is called.
  Any Invoke(std::string_view path, std::vector<Any> args = {}) const {
    const size_t dot = path.rfind('.');
    Ref<PowerObject> o = dot == std::string_view::npos ? ole_ : At(path.substr(0, dot));
    return o->Call(dot == std::string_view::npos ? path : path.substr(dot + 1), args);
  }
  void Set(std::string_view path, const Any& value) const {
    const size_t dot = path.rfind('.');
    Ref<PowerObject> o = dot == std::string_view::npos ? ole_ : At(path.substr(0, dot));
    o->SetProperty(dot == std::string_view::npos ? path : path.substr(dot + 1), value);
  }
  Any Get(std::string_view path) const {
    const size_t dot = path.rfind('.');
    Ref<PowerObject> o = dot == std::string_view::npos ? ole_ : At(path.substr(0, dot));
    return o->GetProperty(dot == std::string_view::npos ? path : path.substr(dot + 1));
  }

  // The error code a statement raises; 0 when it raises none.
  static int ErrorOf(const std::function<void()>& statement) {
    try {
      statement();
    } catch (const RuntimeError& e) {
      return static_cast<int>(e.code());
    }
    return 0;
  }

  static word::ApplicationObject& App() {
    std::vector<AutomationServer*> running = AutomationServers::Get().Running("word.application");
    if (running.empty()) throw std::runtime_error("no word.application runs");
    return dynamic_cast<word::ApplicationObject&>(*running.back());
  }
  static Document& Doc() { return App().active()->model(); }

  // A decimal argument, as the exporters pass lengths.
  static Any Dec(const char* text) { return Any(Decimal::Parse(text).value()); }

  rt::testing::TempFolder folder_{"rt_ole"};
  Ref<PowerObject> ole_;
  std::vector<Written> written_;
  bool write_ok_ = true;
};

}  // namespace rt::ole::testing
