// The skin description reader: the in-memory INI reader under the skin units' own name.
#pragma once

#include "framework/base/MemIniFile.h"

class TVsIni : public TMemIniFile {
 public:
  using TMemIniFile::TMemIniFile;
};
