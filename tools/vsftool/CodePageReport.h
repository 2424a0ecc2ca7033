// vsftool check's lines on the code page of a skin description: which one the timer reads it in,
// why, and whether the text fits it.
#pragma once

#include <ostream>
#include <string>

// systemHas answers whether the system has a code page (IsValidCodePage); null where there is no
// Windows to ask, and the check then says what a Windows without the code page does.
void ReportCodePage(const std::string& descriptionBytes, bool (*systemHas)(unsigned codePage),
                    std::ostream& out);
