// The message box: its icons and button sets with the runtime's names, and
// MessageBox, which shows the box to the user (see user.h) and answers the
// number of the button chosen, 1 for the first.
#pragma once

#include <optional>
#include <string_view>

#include "core/value.h"

namespace rt::ui {

enum class Icon { kInformation, kStopSign, kExclamation, kQuestion, kNone };
enum class Buttons { kOK, kOKCancel, kYesNo, kYesNoCancel, kRetryCancel, kAbortRetryIgnore };

// "Information!", "StopSign!", "Exclamation!", "Question!", "None!".
const char* IconName(Icon icon);
// "OK!", "OKCancel!", "YesNo!", "YesNoCancel!", "RetryCancel!", "AbortRetryIgnore!".
const char* ButtonsName(Buttons buttons);
// From a name, case-insensitive, the "!" optional.
std::optional<Icon> IconFromName(std::string_view name);
std::optional<Buttons> ButtonsFromName(std::string_view name);
int ButtonCount(Buttons buttons);

struct MessageBoxRequest {
  String title;
  String text;
  Icon icon = Icon::kInformation;
  Buttons buttons = Buttons::kOK;
  int default_button = 1;
};

// A default button outside the set counts as 1. Null title or text shows
// nothing and answers null, as the runtime does.
Integer MessageBox(const String& title, const String& text, Icon icon = Icon::kInformation,
                   Buttons buttons = Buttons::kOK, Integer default_button = Integer(1));

}  // namespace rt::ui
