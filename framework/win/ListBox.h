// TListBox: the system's list box: rows of text, one selected row, a click handler run when the
// user selects a row.
#pragma once

#include <string>
#include <vector>

#include "SystemControl.h"

class TListBox : public TSystemControl {
 public:
  explicit TListBox(TComponent* owner);

  const std::vector<std::string>& Items() const { return items_; }
  void AddItem(const std::string& text);
  // The rows replaced by these; none is selected.
  void SetItems(std::vector<std::string> items);
  // The selected row, or -1 when none is.
  int ItemIndex() const { return itemIndex_; }
  void SetItemIndex(int index);
  int ItemHeight() const { return itemHeight_; }
  void SetItemHeight(int height);

 protected:
  void FillCreateParams(TCreateParams& params) override;
  void CreateHandle() override;
  void CommandNotified(WORD code) override;
  void DescribeAccessibly(TAccessibleDescription& description) override;
  TColor BackgroundColor() const override { return Color; }

 private:
  std::vector<std::string> items_;
  int itemHeight_ = 13;
  int itemIndex_ = -1;
};
