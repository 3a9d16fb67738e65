// Finds the program registered to open web pages: it makes an empty
// "dummy.html" in the temporary folder, asks the shell which executable
// opens it and deletes it again. The probe is opened without following a
// link in its place (a link there is never written through). Every failure
// ends in the empty text. No state.
#pragma once

#include <cstdint>

#include "core/message.h"

class nvo_getwebbrowser : public rt::NonVisualObject {
  RT_DECLARE_CLASS(nvo_getwebbrowser)

 public:
  using Long = rt::Long;
  using String = rt::String;

  static constexpr int32_t max_path = 260;

  // The executable's file name with its path; "" when none was found.
  String of_getbrowsername();
  // The temporary folder as the system gives it, ending in a backslash;
  // "" when it gives none.
  String of_gettempdir();

  Long findexecutable(String lpfile, String lpdirectory, String& lpresult);
  Long gettemppath(Long nbufferlength, String& lpbuffer);
};
