// The skin loader. Skin archives arrive later; today the main window keeps its built-in skin.
#include "timer/Unit1.h"

void TForm1::LoadSkin() {}
