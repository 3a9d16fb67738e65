// InitCommonControlsEx: registers the common controls' window classes that
// its ICC_ flags name: ICC_BAR_CLASSES (and ICC_WIN95_CLASSES) the tooltip,
// ICC_DATE_CLASSES the month calendar and the date-time picker. A class
// registered already stays as it is. The INITCOMMONCONTROLSEX record of a
// script (dwsize, dwicc) must say 8 bytes, or nothing is registered.
#pragma once

#include <cstdint>

#include "core/value.h"

namespace rt::win32 {

inline constexpr uint32_t kIccBarClasses = 0x4, kIccWin95Classes = 0xFF, kIccDateClasses = 0x100;
inline constexpr uint32_t kIccAllClasses = kIccWin95Classes | kIccDateClasses;

// False for flags naming none of the classes modelled.
bool InitCommonControlsEx(uint32_t icc);
// A script's INITCOMMONCONTROLSEX.
bool InitCommonControlsEx(const Any& record);

// "comctl32" or "comctl32.dll", in any case.
bool IsCommonControlsLibrary(const String& library);

}  // namespace rt::win32
