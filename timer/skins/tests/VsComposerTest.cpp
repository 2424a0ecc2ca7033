// The composer: its store's changes reach the registered controls, and writing its store copies.
#include <gtest/gtest.h>

#include "StoreTestData.h"
#include "timer/skins/VsComposer.h"

namespace {

TEST(VsComposer, StoreChangesReachEveryLinkWithTheComposerAsSender) {
  TVsComposer composer;
  std::vector<TVsSharedComponent*> heard;
  TVsChangeLink first, second;
  first.OnChange = [&](TVsSharedComponent* sender) { heard.push_back(sender); };
  // The copied handler refers to the same vector, so each notification of the composer adds one
  // entry per link.
  second.OnChange = first.OnChange;
  composer.RegisterChanges(&first);
  composer.RegisterChanges(&second);

  composer.Graphics().Add(Entry("Skin.bmp", Picture(2, 2, 1)));
  // The store is what changed, yet both links receive the composer as sender.
  EXPECT_EQ(heard, (std::vector<TVsSharedComponent*>{&composer, &composer}));

  heard.clear();
  composer.Graphics().BeginUpdate();
  composer.Graphics().Add(Entry("Up.bmp"));
  composer.Graphics().Delete(0);
  EXPECT_TRUE(heard.empty());
  composer.Graphics().EndUpdate();
  // Two links times one notification: the Add and the Delete inside the bracket would give four
  // entries if each were passed on.
  EXPECT_EQ(heard.size(), 2u);
}

TEST(VsComposer, WritingTheStoreCopiesAndNotifiesOnce) {
  TVsComposer composer;
  // Added before the link is registered, so it is not counted. It also shows that SetGraphics
  // replaces the old entries, as two remain and not three.
  composer.Graphics().Add(Entry("Old.bmp"));
  int notifications = 0;
  TVsChangeLink link;
  link.OnChange = [&](TVsSharedComponent*) { ++notifications; };
  composer.RegisterChanges(&link);

  TVsGraphics source;
  source.Add(Entry("Skin.bmp", Picture(3, 3, 1)));
  source.Add(Entry("Up.bmp", Picture(2, 3, 2)));
  // A copy of the bytes, taken before the source is changed below, so the later comparison has
  // something independent to hold against the composer's picture.
  const auto skin = source.Items(0).Bitmap.Image();
  composer.SetGraphics(source);
  EXPECT_EQ(notifications, 1);
  ASSERT_EQ(composer.Graphics().Count(), 2);
  EXPECT_EQ(composer.Graphics().Items(0).Name, "Skin.bmp");

  // The source is altered after the copy, once inside an entry and once by removing one, so a
  // store that shared its pictures or its list with the source would show it.
  source.Items(0).Bitmap = Picture(9, 9, 9);
  source.Delete(1);
  EXPECT_EQ(composer.Graphics().Count(), 2);
  EXPECT_EQ(composer.Graphics().Items(0).Bitmap.Image(), skin);
  EXPECT_EQ(notifications, 1) << "changes to the source are not the composer's";
}

TEST(VsComposer, DestroyedComposerLeavesLinksWithoutSender) {
  TVsChangeLink link;
  {
    TVsComposer composer;
    composer.RegisterChanges(&link);
  }
  EXPECT_EQ(link.Sender, nullptr);
}

}  // namespace
