// Update brackets and change links: when notifications fire and who hears them.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "timer/skins/VsClasses.h"

namespace {

// Records the sender of every notification. The handler holds this object's address, so a Watched
// must stay where it was built: a copied handler would write into the original's list.
struct Watched : TVsPersistent {
  Watched() {
    OnChange = [this](TVsPersistent* sender) { senders.push_back(sender); };
  }
  std::vector<TVsPersistent*> senders;
};

TEST(VsPersistent, NestedBracketsNotifyOnceWhenTheOutermostCloses) {
  Watched object;
  object.BeginUpdate();
  object.BeginUpdate();
  object.Changed();
  // The count goes from 2 to 1 here, so the bracket is still open and the earlier Changed() stays
  // unheard.
  object.EndUpdate();
  EXPECT_TRUE(object.senders.empty());
  EXPECT_EQ(object.UpdateCount(), 1);
  object.EndUpdate();
  // One entry, not two: the Changed() inside the bracket and the closing of the bracket share a
  // single notification.
  EXPECT_EQ(object.senders, std::vector<TVsPersistent*>{&object});
  EXPECT_EQ(object.UpdateCount(), 0);
}

TEST(VsPersistent, UnbalancedEndUpdateStaysAtZeroAndStillNotifies) {
  Watched object;
  // There is no open bracket to close. The count must not go below zero, and the Changed() further
  // down must still notify at once.
  object.EndUpdate();
  EXPECT_EQ(object.UpdateCount(), 0);
  EXPECT_EQ(object.senders.size(), 1u);
  object.Changed();
  EXPECT_EQ(object.senders.size(), 2u);
}

TEST(VsPersistent, NoHandlerIsHarmless) {
  // OnChange is left unset, so both ways to a notification, closing the outermost bracket and a
  // plain Changed(), have to cope with an empty handler.
  TVsPersistent object;
  object.BeginUpdate();
  object.EndUpdate();
  object.Changed();
  EXPECT_EQ(object.UpdateCount(), 0);
}

// Records which links fired, in order, with which sender.
struct LinkLog {
  std::vector<std::pair<int, TVsSharedComponent*>> calls;
  // The handler keeps a pointer to this log, so the log must outlive its links and must not move.
  // The caller owns the link; registering it passes only a raw pointer.
  std::unique_ptr<TVsChangeLink> Make(int id) {
    auto link = std::make_unique<TVsChangeLink>();
    link->OnChange = [this, id](TVsSharedComponent* sender) { calls.push_back({id, sender}); };
    return link;
  }
};

TEST(VsChangeLink, RegisteredLinksFireInOrderWithTheComponentAsSender) {
  TVsSharedComponent component;
  LinkLog log;
  auto first = log.Make(1), second = log.Make(2);
  component.RegisterChanges(first.get());
  component.RegisterChanges(second.get());
  EXPECT_EQ(first->Sender, &component);
  component.NotifyChanges();
  const std::vector<std::pair<int, TVsSharedComponent*>> expected{{1, &component}, {2, &component}};
  EXPECT_EQ(log.calls, expected);

  component.UnregisterChanges(first.get());
  EXPECT_EQ(first->Sender, nullptr);
  log.calls.clear();
  component.NotifyChanges();
  EXPECT_EQ(log.calls, (std::vector<std::pair<int, TVsSharedComponent*>>{{2, &component}}));
}

TEST(VsChangeLink, DestroyedLinkLeavesTheList) {
  TVsSharedComponent component;
  LinkLog log;
  auto kept = log.Make(1);
  auto dying = log.Make(2);
  // The link about to die is registered first, so a stale pointer left in the list would be met
  // before the surviving link.
  component.RegisterChanges(dying.get());
  component.RegisterChanges(kept.get());
  dying.reset();
  component.NotifyChanges();
  EXPECT_EQ(log.calls, (std::vector<std::pair<int, TVsSharedComponent*>>{{1, &component}}));
}

TEST(VsChangeLink, DestroyedComponentReleasesItsLinks) {
  LinkLog log;
  auto link = log.Make(1);
  {
    // The inner scope ends the component before its link, the reverse of the usual order in these
    // tests.
    TVsSharedComponent component;
    component.RegisterChanges(link.get());
  }
  EXPECT_EQ(link->Sender, nullptr);
  link->Change();  // no sender any more, but the handler still runs
  EXPECT_EQ(log.calls, (std::vector<std::pair<int, TVsSharedComponent*>>{{1, nullptr}}));
}

TEST(VsChangeLink, RegisteringAgainMovesTheLink) {
  TVsSharedComponent a, b;
  LinkLog log;
  auto link = log.Make(1);
  a.RegisterChanges(link.get());
  // The repeated registration must not add a second entry, or one NotifyChanges() would call the
  // handler twice.
  a.RegisterChanges(link.get());
  a.NotifyChanges();
  EXPECT_EQ(log.calls.size(), 1u) << "registered twice with the same component";
  // A link belongs to one component at a time, so registering with b takes it off a's list, and
  // the a.NotifyChanges() below adds no call.
  b.RegisterChanges(link.get());
  log.calls.clear();
  a.NotifyChanges();
  b.NotifyChanges();
  EXPECT_EQ(log.calls, (std::vector<std::pair<int, TVsSharedComponent*>>{{1, &b}}));
}

TEST(VsChangeLink, UnregisteringFromAnotherComponentKeepsTheRegistration) {
  TVsSharedComponent a, b;
  LinkLog log;
  auto link = log.Make(1);
  a.RegisterChanges(link.get());
  b.UnregisterChanges(link.get());
  EXPECT_EQ(link->Sender, &a);
  a.NotifyChanges();
  EXPECT_EQ(log.calls.size(), 1u);
}

TEST(VsChangeLink, HandlerMayDropItsOwnLink) {
  TVsSharedComponent component;
  LinkLog log;
  auto last = log.Make(2);
  auto selfRemoving = std::make_unique<TVsChangeLink>();
  // The handler shortens the list while NotifyChanges() is walking it. A walk that simply stepped
  // on to the next index would skip the link that moved up into the freed place, so the test
  // expects link 2 to be called all the same. The link object itself stays alive and only its
  // registration goes.
  selfRemoving->OnChange = [&](TVsSharedComponent* sender) { sender->UnregisterChanges(selfRemoving.get()); };
  component.RegisterChanges(selfRemoving.get());
  component.RegisterChanges(last.get());
  component.NotifyChanges();
  EXPECT_EQ(selfRemoving->Sender, nullptr);
  EXPECT_EQ(log.calls, (std::vector<std::pair<int, TVsSharedComponent*>>{{2, &component}}));
}

}  // namespace
