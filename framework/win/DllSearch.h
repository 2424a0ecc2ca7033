// Where the program's libraries are looked for.
#pragma once

// From here on, a library the program or a system library loads by name comes from the system folder only,
// never from the program's own folder or the current one, where a file of that name may lie beside a
// downloaded program. Called first thing in the entry. A system without the call (Windows 7 without its
// update) keeps its usual search.
void LoadLibrariesFromSystemFolderOnly();
