// The system's common controls (tooltips, the hot-key field), loaded at their first use, not with the
// program: under Wine the library is most of a small program's memory. It stays loaded for their windows.
#pragma once

void LoadCommonControls();
