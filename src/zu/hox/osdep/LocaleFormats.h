#pragma once

#include "zu/hox/StringBase.h"

namespace zu::hox::osdep {

/// The user's short date and time as `strftime` patterns, and the user's decimal separator. They raise `WinError`.
WString GetSystemDateFormat();
WString GetSystemTimeFormat();
WString decimalSeparator();

/// Turns a Windows date or time picture, such as "d/M/yyyy", into a `strftime` pattern. Unknown fields are dropped, and
/// the picture's other text is shown as it stands, '%' included.
WString pictureToStrftime(std::wstring_view picture);

} // namespace zu::hox::osdep
