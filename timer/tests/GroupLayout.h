// The check every fold-out group of the settings window answers to: its controls lie inside its
// bevelled edges and none lies over another.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "framework/win/WinControl.h"

inline void ExpectControlsInsideWithoutOverlaps(const TWinControl& group) {
  const std::vector<TControl*>& children = group.Controls();
  const RECT inside{2, 2, group.Width() - 2, group.Height() - 2};
  for (size_t i = 0; i < children.size(); ++i) {
    const RECT r = children[i]->BoundsRect();
    RECT both;
    EXPECT_TRUE(IntersectRect(&both, &r, &inside) && EqualRect(&both, &r)) << children[i]->Name;
    for (size_t j = i + 1; j < children.size(); ++j) {
      const RECT other = children[j]->BoundsRect();
      EXPECT_FALSE(IntersectRect(&both, &r, &other)) << children[i]->Name << " " << children[j]->Name;
    }
  }
}
