// Ownership of components: the owner frees what it owns, last created first.
#include "Component.h"

#include <algorithm>

TComponent::TComponent(TComponent* owner) : owner_(owner) {
  if (owner_) owner_->components_.push_back(this);
}

TComponent::~TComponent() {
  while (!components_.empty()) delete components_.back();  // each removes itself from the list
  if (owner_) {
    auto& siblings = owner_->components_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
}

void TComponent::BeginLoading() {
  loading_ = true;
  for (TComponent* c : components_) c->BeginLoading();
}

// Each component leaves the loading state just before its own Loaded runs, in ownership order,
// so a component's Loaded still sees the ones created after it as loading.
void TComponent::EndLoading() {
  loading_ = false;
  Loaded();
  for (TComponent* c : components_) c->EndLoading();
}
