// The composer forwards every change of its store to the registered controls.
#include "VsComposer.h"

TVsComposer::TVsComposer() {
  graphics_.OnChange = [this](TVsPersistent*) { NotifyChanges(); };
}
