/*
 * Shows a message box by handing a checked request to the current user and returning the number of
 * the button chosen. Scripts reach it by plain title and text or with icon and buttons as names,
 * which are looked up in tables shared with the functions that name the enum values.
 */
#include "ui/message_box.h"

#include <array>
#include <string>

#include "core/library.h"
#include "core/names.h"
#include "ui/user.h"

namespace rt::ui {

namespace {

// Both tables are indexed by enum value in either direction, so their order must match Icon and
// Buttons.
constexpr std::array<const char*, 5> kIconNames = {"Information!", "StopSign!", "Exclamation!", "Question!", "None!"};
constexpr std::array<const char*, 6> kButtonsNames = {"OK!",          "OKCancel!",    "YesNo!",
                                                      "YesNoCancel!", "RetryCancel!", "AbortRetryIgnore!"};

template <class E, size_t N>
std::optional<E> FromName(const std::array<const char*, N>& names, std::string_view name) {
  std::string wanted(name);
  // "yesno" becomes "yesno!" and matches entry 2, kYesNo. An empty name gets no "!" and matches
  // nothing.
  if (!wanted.empty() && wanted.back() != '!') wanted += '!';
  for (size_t i = 0; i < N; ++i) {
    if (EqualsIgnoreCase(names[i], wanted)) return static_cast<E>(i);
  }
  return std::nullopt;
}

// By name, for callers that hold the icon and buttons as texts.
Integer MessageBoxByName(String title, String text, String icon, String buttons, Integer default_button) {
  // An unknown icon or button name falls back to Information and OK instead of failing.
  return MessageBox(title, text, IconFromName(icon.str()).value_or(Icon::kInformation),
                    ButtonsFromName(buttons.str()).value_or(Buttons::kOK), default_button);
}
Integer MessageBoxPlain(String title, String text) { return MessageBox(title, text); }

}  // namespace

RT_GLOBAL_FUNCTION("messagebox", MessageBoxPlain)
RT_GLOBAL_FUNCTION("messagebox", MessageBoxByName)

const char* IconName(Icon icon) { return kIconNames[static_cast<size_t>(icon)]; }
const char* ButtonsName(Buttons buttons) { return kButtonsNames[static_cast<size_t>(buttons)]; }
std::optional<Icon> IconFromName(std::string_view name) { return FromName<Icon>(kIconNames, name); }
std::optional<Buttons> ButtonsFromName(std::string_view name) { return FromName<Buttons>(kButtonsNames, name); }

int ButtonCount(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOK: return 1;
    case Buttons::kOKCancel:
    case Buttons::kYesNo:
    case Buttons::kRetryCancel: return 2;
    case Buttons::kYesNoCancel:
    case Buttons::kAbortRetryIgnore: return 3;
  }
  return 1;
}

Integer MessageBox(const String& title, const String& text, Icon icon, Buttons buttons, Integer default_button) {
  // Tested before the user is asked, so a null argument shows no box.
  if (title.IsNull() || text.IsNull() || default_button.IsNull()) return Integer::Null();
  MessageBoxRequest box{title, text, icon, buttons, default_button.value()};
  const int count = ButtonCount(buttons);
  if (box.default_button < 1 || box.default_button > count) box.default_button = 1;
  int answer = CurrentUser().AnswerMessageBox(box);
  // An answer outside the set counts as the default, which the line above has already brought into
  // range: for YesNo, an answer of 3 with default 2 returns 2.
  if (answer < 1 || answer > count) answer = box.default_button;
  return Integer(static_cast<int16_t>(answer));
}

}  // namespace rt::ui
