// Update brackets, change links and their shared components.
#include "VsClasses.h"

#include <algorithm>

void TVsPersistent::EndUpdate() {
  if (updateCount_ > 0) --updateCount_;
  Changed();
}

void TVsPersistent::Changed() {
  if (updateCount_ == 0 && OnChange) OnChange(this);
}

TVsChangeLink::~TVsChangeLink() {
  if (Sender) Sender->UnregisterChanges(this);
}

void TVsChangeLink::Change() {
  if (OnChange) OnChange(Sender);
}

TVsSharedComponent::~TVsSharedComponent() {
  while (!links_.empty()) UnregisterChanges(links_.back());
}

// A link sits on one list at most: registering it again (here or elsewhere) moves it, so no list
// keeps a pointer that the link's destructor would not remove.
void TVsSharedComponent::RegisterChanges(TVsChangeLink* link) {
  if (link->Sender) link->Sender->UnregisterChanges(link);
  links_.push_back(link);
  link->Sender = this;
}

void TVsSharedComponent::UnregisterChanges(TVsChangeLink* link) {
  const auto found = std::find(links_.begin(), links_.end(), link);
  if (found == links_.end()) return;
  links_.erase(found);
  link->Sender = nullptr;
}

// A handler may unregister links (its own, or another control's that it destroys), so the
// links are taken from a snapshot and each is called only if it is still registered.
void TVsSharedComponent::NotifyChanges() {
  const std::vector<TVsChangeLink*> snapshot = links_;
  for (TVsChangeLink* link : snapshot)
    if (std::find(links_.begin(), links_.end(), link) != links_.end()) link->Change();
}
