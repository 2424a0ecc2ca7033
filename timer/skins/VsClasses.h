// Base classes of the skin units: update brackets with a change event, and shared components with change
// links.
#pragma once

#include <functional>
#include <string>
#include <vector>

// An object that reports its changes through OnChange, held back while update brackets are open.
class TVsPersistent {
 public:
  using TNotifyEvent = std::function<void(TVsPersistent* sender)>;

  TVsPersistent() = default;
  virtual ~TVsPersistent() = default;
  TVsPersistent(const TVsPersistent&) = delete;
  TVsPersistent& operator=(const TVsPersistent&) = delete;

  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  // Fires OnChange unless a bracket is open.
  void Changed();

  int UpdateCount() const { return updateCount_; }

  TNotifyEvent OnChange;

 private:
  int updateCount_ = 0;
};

class TVsSharedComponent;

// A control's subscription to a shared component's changes. The control owns the link; the
// component only refers to it, so a dying link takes itself off the component's list.
class TVsChangeLink {
 public:
  using TChangeEvent = std::function<void(TVsSharedComponent* sender)>;

  TVsChangeLink() = default;
  ~TVsChangeLink();
  TVsChangeLink(const TVsChangeLink&) = delete;
  TVsChangeLink& operator=(const TVsChangeLink&) = delete;

  // Fires OnChange with the component the link is registered with.
  void Change();

  TVsSharedComponent* Sender = nullptr;
  TChangeEvent OnChange;
};

// A component that several controls watch (the composer): it tells every registered link about a change.
class TVsSharedComponent {
 public:
  TVsSharedComponent() = default;
  virtual ~TVsSharedComponent();
  TVsSharedComponent(const TVsSharedComponent&) = delete;
  TVsSharedComponent& operator=(const TVsSharedComponent&) = delete;

  void RegisterChanges(TVsChangeLink* link);
  void UnregisterChanges(TVsChangeLink* link);
  void NotifyChanges();

  std::string Name;

 private:
  std::vector<TVsChangeLink*> links_;
};
