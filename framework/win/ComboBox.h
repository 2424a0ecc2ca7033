// TComboBox: the system's drop-down list: a field showing the selected row, and the list of rows it
// drops; a click handler run when the user selects a row, by the mouse or by the keys.
#pragma once

#include <string>
#include <vector>

#include "SystemControl.h"

class TComboBox : public TSystemControl {
 public:
  explicit TComboBox(TComponent* owner);

  const std::vector<std::string>& Items() const { return items_; }
  // Replaces the rows; the selected row stays selected by its place.
  void SetItems(std::vector<std::string> items);
  // The selected row, or -1 when none is.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);

  // The field's place: the system makes the field as high as its font needs, and its window taller by
  // the dropped list.
  void SetBounds(int left, int top, int width, int height) override;
  void ScaleChanged() override;

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  void CommandNotified(WORD code) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;
  TColor BackgroundColor() const override { return Color; }

 private:
  void SendItems();
  // The window's height is the field's and the dropped list's together.
  void FitDroppedList();

  std::vector<std::string> items_;
  int itemIndex_ = -1;
};
