// What a screen reader finds in the settings window beyond what the system's check boxes and list box
// say themselves: the fold-out groups, their arrows and the opacity slider.
#include <oleacc.h>

#include "timer/settings/FoldOutGroups.h"
#include "timer/settings/SettingsWindow.h"

namespace {

constexpr char kUnfold[] = "Развернуть";
constexpr char kFold[] = "Свернуть";

TDescribeEvent Arrow(const char* action) {
  return [action](TControl*, TAccessibleDescription& d) {
    d.Name = action;
    d.Description.clear();
    d.DefaultAction = action;
  };
}

}  // namespace

void TSettingsWindow::DescribeForScreenReaders() {
  for (const TFoldOutGroup& group : kFoldOutGroups) {
    (this->*group.Tab)->OnDescribe = [group](TControl*, TAccessibleDescription& d) {
      d.Name = group.Name;
      d.Description = group.Description;
      d.State |= STATE_SYSTEM_COLLAPSED;
      d.DefaultAction = kUnfold;
    };
    (this->*group.Options)->OnDescribe = [group](TControl*, TAccessibleDescription& d) {
      d.Name = group.Name;
      d.Role = ROLE_SYSTEM_GROUPING;
      d.State |= STATE_SYSTEM_EXPANDED;
      d.DefaultAction = kFold;
    };
    (this->*group.TabArrow)->OnDescribe = Arrow(kUnfold);
    (this->*group.OptionsArrow)->OnDescribe = Arrow(kFold);
  }
  // The slider's label names it.
  OpacitySlider->OnDescribe = [this](TControl*, TAccessibleDescription& d) {
    d.Name = OpacityLabel->Caption();
  };
}
