// What a screen reader finds in the settings window beyond what the system's check boxes, radio buttons
// and list box say themselves: the fold-out groups, their arrows, the opacity slider and the end action's
// fields, named by their labels, and the button that looks for the program, whose caption is "…".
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
  // The slider's label names it, as the fields' labels name them; the warning's field says its unit.
  auto namedBy = [](TLabel* label, const char* unit = "") {
    return [label, unit](TControl*, TAccessibleDescription& d) { d.Name = label->Caption() + unit; };
  };
  OpacitySlider->OnDescribe = namedBy(OpacityLabel);
  ProgramEdit->OnDescribe = namedBy(ProgramLabel);
  ArgumentsEdit->OnDescribe = namedBy(ArgumentsLabel);
  WarningEdit->OnDescribe = namedBy(WarningLabel, ", секунд");
  ProgramBrowseButton->OnDescribe = [](TControl*, TAccessibleDescription& d) {
    d.Name = "Выбрать программу";
  };
}
