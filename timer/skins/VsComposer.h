// The composer: owner of the skin's graphics store, passing its changes on to the controls.
#pragma once

#include "VsClasses.h"
#include "VsGraphics.h"

class TVsComposer : public TVsSharedComponent {
 public:
  TVsComposer();

  TVsGraphics& Graphics() { return graphics_; }
  const TVsGraphics& Graphics() const { return graphics_; }
  // Replaces the store's contents with copies of the source's entries.
  void SetGraphics(const TVsGraphics& source) { graphics_.Assign(&source); }

 private:
  TVsGraphics graphics_;
};
