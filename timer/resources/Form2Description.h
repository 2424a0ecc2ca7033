// The settings window's description.
#pragma once

#include "timer/resources/FormDescription.h"

class TForm2;

extern const TFormDescription<TForm2> kForm2Description;
