// TComponent: a named, tagged object owned by another, which frees it.
#pragma once

#include <string>
#include <vector>

#include "Events.h"

class TComponent : public TObject {
 public:
  explicit TComponent(TComponent* owner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  std::string Name;
  int Tag = 0;

  TComponent* Owner() const { return owner_; }
  // Owned components in the order they were created (the ownership order).
  const std::vector<TComponent*>& Components() const { return components_; }

  // While a form is built from its description, property writers only store their values;
  // Loaded runs once the whole description has been applied.
  bool Loading() const { return loading_; }
  void BeginLoading();
  void EndLoading();

 protected:
  virtual void Loaded() {}

 private:
  TComponent* owner_;
  std::vector<TComponent*> components_;
  bool loading_ = false;
};
