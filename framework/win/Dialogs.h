// Modal message dialogs with captions and buttons in the program's language, and any set of buttons.
#pragma once

#include <set>
#include <string>

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation };
// Buttons appear in this order, left to right.
enum class TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore };
using TMsgDlgButtons = std::set<TMsgDlgBtn>;
// Numbered as the system's dialog command identifiers (IDOK, IDCANCEL, ...).
enum class TModalResult { mrNone = 0, mrOk, mrCancel, mrAbort, mrRetry, mrIgnore, mrYes, mrNo };

// Shows the text with the icon and caption of the type and the given buttons, and returns the result of the
// button pressed. Closing the dialog otherwise (Esc, the close box, a quit request of the thread) answers as
// the sole button when there is only one, and mrCancel otherwise; a quit request is passed on afterwards.
TModalResult MessageDlg(const std::string& text, TMsgDlgType type, const TMsgDlgButtons& buttons);
