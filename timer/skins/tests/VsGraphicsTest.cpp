// The store's list operations, copies, look-ups and the notifications each operation sends.
#include <gtest/gtest.h>

#include <functional>

#include "StoreTestData.h"
#include "framework/base/Exceptions.h"
#include "framework/testsupport/TestSupport.h"
#include "timer/skins/VsGraphics.h"

namespace {

// A store of three entries: "Up.bmp", "Skin.bmp" (pictures) and "Down.bmp" (no picture).
class ThreeEntries : public ::testing::Test {
 protected:
  // The order of the adds fixes the indexes the tests use: "Up.bmp" is 0, "Skin.bmp" is 1 and
  // "Down.bmp" is 2. Leaving "Down.bmp" without a picture lets a test see whether a load reached
  // it.
  void SetUp() override {
    store.Add(Entry("Up.bmp", Picture(3, 2, 1)));
    store.Add(Entry("Skin.bmp", Picture(4, 4, 2)));
    store.Add(Entry("Down.bmp"));
  }
  TVsGraphics store;
};

TEST_F(ThreeEntries, ItemsOutsideTheListRaiseTheListError) {
  // With three entries the valid indexes are 0 to 2, so -1 and 3 are the nearest wrong ones on
  // either side.
  for (int index : {-1, 3, 1000}) {
    try {
      store.Items(index);
      ADD_FAILURE() << index << ": no error";
    } catch (const EListError& error) {
      // The message carries the rejected index, for example "List index out of bounds (-1)".
      EXPECT_EQ(std::string(error.what()), "List index out of bounds (" + std::to_string(index) + ")");
    }
  }
  // Deleting is held to the same bounds as reading, and a refused delete leaves the count as it
  // was.
  EXPECT_THROW(store.Delete(3), EListError);
  EXPECT_EQ(store.Count(), 3);
}

TEST_F(ThreeEntries, AddKeepsAnIndependentCopy) {
  TVsGraphic source = Entry("Help.bmp", Picture(2, 2, 9));
  // Taken before the source gets a new picture, so the last check compares the stored entry with
  // what was added and not with what the source holds later.
  const auto image = source.Bitmap.Image();
  // Add returns the index of the new entry, which equals the count before the call: 3.
  EXPECT_EQ(store.Add(source), 3);
  source.Name = "Other.bmp";
  source.Bitmap = Picture(5, 5, 3);
  EXPECT_EQ(store.Items(3).Name, "Help.bmp");
  EXPECT_EQ(store.Items(3).Bitmap.Image(), image);
}

// Removing the middle entry shows both effects at once: index 0 stays put and "Down.bmp" moves
// from index 2 to 1.
TEST_F(ThreeEntries, DeleteRemovesOneEntryAndKeepsTheOrder) {
  store.Delete(1);
  ASSERT_EQ(store.Count(), 2);
  EXPECT_EQ(store.Items(0).Name, "Up.bmp");
  EXPECT_EQ(store.Items(1).Name, "Down.bmp");
}

TEST_F(ThreeEntries, IndexOfIgnoresCaseAndFindsTheFirstMatch) {
  // This entry lands at index 3 and differs from "Skin.bmp" in case alone. Every spelling must
  // still give 1, even "skin.BMP", which matches the later entry exactly.
  store.Add(Entry("skin.BMP", Picture(1, 1, 5)));
  const struct {
    const char* name;
    int index;
  } cases[] = {{"Skin.bmp", 1}, {"SKIN.BMP", 1},   {"skin.bmp", 1}, {"skin.BMP", 1}, {"Down.bmp", 2},
               {"Skin.bm", -1}, {"Skin.bmp ", -1}, {"", -1},        {"M1.bmp", -1}};
  for (const auto& c : cases) EXPECT_EQ(store.IndexOf(c.name), c.index) << c.name;
}

TEST(VsGraphics, IndexOfFoldsOnlyLetters) {
  TVsGraphics store;
  store.Add(Entry("[a]"));
  EXPECT_EQ(store.IndexOf("[A]"), 0);
  EXPECT_EQ(store.IndexOf("{a}"), -1) << "'{' is 'a'-'A' above '['; folding must not touch it";
  // A byte above 0x7F is negative where char is signed, so the folding has to pass it through
  // unchanged for the name to match itself.
  store.Add(Entry("\xC0.bmp"));
  EXPECT_EQ(store.IndexOf("\xC0.bmp"), 1);
}

TEST_F(ThreeEntries, AssignCopiesEntriesThatStayIndependent) {
  TVsGraphics copy;
  // Assign replaces and does not append: with this entry already there, the count afterwards must
  // be 3 and not 4.
  copy.Add(Entry("Old.bmp"));
  copy.Assign(&store);
  ASSERT_EQ(copy.Count(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(copy.Items(i).Name, store.Items(i).Name) << i;
    EXPECT_EQ(copy.Items(i).Bitmap.Image(), store.Items(i).Bitmap.Image()) << i;
    // Different addresses show that the copy owns entries of its own, which the changes below then
    // confirm.
    EXPECT_NE(&copy.Items(i), &store.Items(i)) << i;
  }
  const auto image = copy.Items(1).Bitmap.Image();
  // The source is changed in three ways: a new picture, a new name and a removed entry. The copy
  // must show none of them.
  store.Items(1).Bitmap = Picture(7, 7, 7);
  store.Items(1).Name = "Changed.bmp";
  store.Delete(0);
  EXPECT_EQ(copy.Count(), 3);
  EXPECT_EQ(copy.Items(1).Name, "Skin.bmp");
  EXPECT_EQ(copy.Items(1).Bitmap.Image(), image);
}

// A store that cleared itself before copying would lose its entries when given itself as the
// source. An entry is not a store, so assigning one is ignored and does not clear.
TEST_F(ThreeEntries, AssignFromItselfOrFromAnEntryChangesNothing) {
  store.Assign(&store);
  EXPECT_EQ(store.Count(), 3);
  const TVsGraphic entry = Entry("X.bmp");
  store.Assign(&entry);
  EXPECT_EQ(store.Count(), 3);
}

TEST_F(ThreeEntries, AssignNothingClears) {
  store.Assign(nullptr);
  EXPECT_EQ(store.Count(), 0);
}

TEST(VsGraphic, AssignCopiesOnlyFromAnotherEntry) {
  TVsGraphic entry = Entry("A.bmp", Picture(2, 1, 1));
  const TVsGraphic other = Entry("B.bmp", Picture(1, 2, 2));
  entry.Assign(&other);
  EXPECT_EQ(entry.Name, "B.bmp");
  EXPECT_EQ(entry.Bitmap.Image(), other.Bitmap.Image());
  TVsGraphics store;
  // The source is of the other type here, so the name taken from the previous Assign has to
  // survive.
  entry.Assign(&store);
  EXPECT_EQ(entry.Name, "B.bmp");
}

// 255 bytes pass whole, while 300 are cut to the first 255 without an error. The default name is
// empty.
TEST(VsGraphicName, KeepsAtMost255Bytes) {
  EXPECT_EQ(TVsGraphicName("Skin.bmp").str(), "Skin.bmp");
  EXPECT_EQ(TVsGraphicName(std::string(255, 'a')).str().size(), 255u);
  EXPECT_EQ(TVsGraphicName(std::string(300, 'a')).str(), std::string(255, 'a'));
  EXPECT_EQ(TVsGraphicName().str(), "");
}

// Each operation on a store of three entries, and the notifications its watcher receives.
TEST_F(ThreeEntries, EachOperationNotifiesAsOftenAsItShould) {
  TVsGraphics two;
  two.Add(Entry("a"));
  two.Add(Entry("b", Picture(1, 1, 1)));
  // The same bytes feed the stream row directly and the file row through two.vsf, so the two
  // differ only in how often they notify: 3 against 1.
  const std::vector<uint8_t> twoEntries = StreamBytes(two);
  const std::string folder = ScratchDir("store-notifications") + "/";
  // LoadFromFolder looks for one file per entry name, so all three must exist for its successful
  // row.
  for (const char* name : {"Up.bmp", "Skin.bmp", "Down.bmp"}) Picture(2, 2, 4).SaveToFile(folder + name);
  const std::string storeFile = folder + "two.vsf";
  WriteFileBytes(storeFile, twoEntries);
  const std::string badFile = folder + "bad.vsf";
  WriteFileBytes(badFile, {1, 2, 3, 4, 0, 0, 0, 0});

  const struct {
    const char* operation;
    std::function<void(TVsGraphics&)> run;
    // Failure alone does not decide the count. A file that cannot be opened gives 0 because
    // nothing was touched, while a bad magic gives 1 because the store has been emptied by then.
    // The row with the open bracket never calls EndUpdate, so its three changes stay unannounced.
    int notifications;
  } cases[] = {
      {"Add", [](TVsGraphics& s) { s.Add(Entry("x")); }, 1},
      {"Delete", [](TVsGraphics& s) { s.Delete(0); }, 1},
      {"Clear", [](TVsGraphics& s) { s.Clear(); }, 1},
      {"Clear twice", [](TVsGraphics& s) { s.Clear(), s.Clear(); }, 2},
      {"Assign nothing", [](TVsGraphics& s) { s.Assign(nullptr); }, 1},
      {"Assign a store",
       [&](TVsGraphics& s) {
         TVsGraphics other;
         // Two entries are copied, yet one notification is expected, so the whole Assign has to
         // count as a single change.
         other.Add(Entry("y")), other.Add(Entry("z"));
         s.Assign(&other);
       },
       1},
      {"Assign an entry",
       [](TVsGraphics& s) {
         const TVsGraphic e;
         s.Assign(&e);
       },
       0},
      {"SaveToStream",
       [](TVsGraphics& s) {
         TMemoryStream m;
         s.SaveToStream(m);
       },
       0},
      {"LoadFromStream (a clear, then one per entry)",
       [&](TVsGraphics& s) {
         // Loading from a stream is not bracketed: one notification for the clear and one for each
         // of the two entries make 3.
         TMemoryStream m(twoEntries);
         s.LoadFromStream(m);
       },
       3},
      {"LoadFromFile", [&](TVsGraphics& s) { s.LoadFromFile(storeFile); }, 1},
      {"LoadFromFile, bad magic",
       [&](TVsGraphics& s) { EXPECT_THROW(s.LoadFromFile(badFile), EInvalidFileFormat); }, 1},
      {"LoadFromFile, missing",
       [&](TVsGraphics& s) { EXPECT_THROW(s.LoadFromFile(folder + "none.vsf"), EFOpenError); }, 0},
      {"LoadFromFolder", [&](TVsGraphics& s) { s.LoadFromFolder(folder); }, 1},
      {"LoadFromFolder, missing files",
       [&](TVsGraphics& s) { EXPECT_THROW(s.LoadFromFolder(folder + "none/"), EFOpenError); }, 1},
      {"inside an open bracket",
       [](TVsGraphics& s) { s.BeginUpdate(), s.Add(Entry("x")), s.Clear(), s.Assign(nullptr); }, 0},
  };
  for (const auto& c : cases) {
    TVsGraphics subject;
    subject.Assign(&store);
    // The counter is attached after the Assign that fills the subject, otherwise that notification
    // would be counted in each row.
    NotificationCounter counter(subject);
    c.run(subject);
    EXPECT_EQ(counter.count, c.notifications) << c.operation;
    EXPECT_EQ(counter.foreignSenders, 0) << c.operation;
  }
}

TEST_F(ThreeEntries, UnopenableFileChangesNothing) {
  NotificationCounter counter(store);
  EXPECT_THROW(store.LoadFromFile(ScratchDir("store-missing") + "/missing.vsf"), EFOpenError);
  EXPECT_EQ(store.Count(), 3);
  // An update count left above zero would silence later notifications, so a failed load must not
  // leave a bracket open.
  EXPECT_EQ(store.UpdateCount(), 0);
  EXPECT_EQ(counter.count, 0);
}

// Unlike a file that cannot be opened, this one is opened and then rejected, and the old entries
// are gone by that time. The bracket must be closed again all the same.
TEST_F(ThreeEntries, FileWithoutTheMagicLeavesTheStoreEmpty) {
  const std::string path = ScratchDir("store-bad-magic") + "/Skin.vsf";
  WriteFileBytes(path, StoreBytes().Int32(0x04B2FDB7).Int32(0).Get());
  try {
    store.LoadFromFile(path);
    FAIL() << "no error";
  } catch (const EInvalidFileFormat& error) {
    EXPECT_EQ(std::string(error.what()), "Invalid file format.");
  }
  EXPECT_EQ(store.Count(), 0);
  EXPECT_EQ(store.UpdateCount(), 0);
}

TEST_F(ThreeEntries, SaveToFileThenLoadFromFileRoundTrips) {
  const std::string path = ScratchDir("store-file") + "/Skin.vsf";
  store.SaveToFile(path);
  TVsGraphics loaded;
  loaded.LoadFromFile(path);
  // Writing the loaded store again must give the file's bytes, which covers names, pictures and
  // order in one comparison.
  EXPECT_EQ(StreamBytes(loaded), ReadFileBytes(path));
  EXPECT_EQ(loaded.Count(), 3);
}

// The folder holds new pictures for every entry but the second; the first entry must take its
// new picture, the second and third keep their old ones, and the watcher hears once.
TEST_F(ThreeEntries, FolderLoadStopsAtTheFirstBadFile) {
  const struct {
    const char* row;
    std::function<void(const std::string& path)> spoilSkin;
    std::string message;
  } cases[] = {
      {"missing file", [](const std::string&) {}, "Cannot open file "},
      {"not a BMP",
       [](const std::string& path) {
         WriteFileBytes(path, {'B', 'M', 1, 2, 3});
       },
       "Bitmap image is not valid"},
  };
  for (const auto& c : cases) {
    TVsGraphics subject;
    subject.Assign(&store);
    // Loading a folder replaces the pictures inside the existing entries. The addresses are kept
    // to prove that no entry is recreated, since other code may hold pointers to them.
    const TVsGraphic* identities[] = {&subject.Items(0), &subject.Items(1), &subject.Items(2)};
    const auto oldSkin = subject.Items(1).Bitmap.Image();
    const std::string folder = ScratchDir("store-folder") + "/";
    const TBitmap newUp = Picture(6, 5, 40), newDown = Picture(5, 6, 50);
    newUp.SaveToFile(folder + "Up.bmp");
    newDown.SaveToFile(folder + "Down.bmp");
    // The row for the missing file writes nothing here, so the load fails on opening; the other
    // row leaves five bytes that fail as a bitmap.
    c.spoilSkin(folder + "Skin.bmp");
    NotificationCounter counter(subject);
    try {
      subject.LoadFromFolder(folder);
      ADD_FAILURE() << c.row << ": no error";
    } catch (const Exception& error) {
      // The open error ends with the full path, which is known only once the folder exists, so it
      // is added here and not in the table.
      const std::string expected =
          c.message == "Cannot open file " ? c.message + folder + "Skin.bmp" : c.message;
      EXPECT_EQ(std::string(error.what()), expected) << c.row;
    }
    EXPECT_EQ(counter.count, 1) << c.row;
    EXPECT_EQ(subject.UpdateCount(), 0) << c.row;
    ASSERT_EQ(subject.Count(), 3) << c.row;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(&subject.Items(i), identities[i]) << c.row << " entry " << i;
    EXPECT_EQ(subject.Items(0).Bitmap.Image(), newUp.Image()) << c.row;
    EXPECT_EQ(subject.Items(1).Bitmap.Image(), oldSkin) << c.row;
    // A good Down.bmp lies in the folder, so an empty picture here shows that the load stopped at
    // the second entry instead of skipping it.
    EXPECT_TRUE(subject.Items(2).Bitmap.Empty()) << c.row;
    EXPECT_EQ(subject.Items(1).Name, "Skin.bmp") << c.row;
  }
}

TEST_F(ThreeEntries, FolderLoadReplacesEveryPictureAndIgnoresOtherFiles) {
  const std::string folder = ScratchDir("store-folder-all") + "/";
  std::vector<TBitmap> pictures;
  for (int i = 0; i < 3; ++i) {
    // The widths 2, 3 and 4 and the differing last arguments keep the pictures apart, so a mix-up
    // between entries would show.
    pictures.push_back(Picture(2 + i, 3, 60 + i));
    pictures.back().SaveToFile(folder + store.Items(i).Name);
  }
  // No entry has this name. The load goes by the store's entries and not by the folder's contents,
  // so the count stays 3.
  Picture(1, 1, 1).SaveToFile(folder + "Extra.bmp");
  store.LoadFromFolder(folder);
  ASSERT_EQ(store.Count(), 3);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(store.Items(i).Bitmap.Image(), pictures[i].Image()) << i;
}

}  // namespace
