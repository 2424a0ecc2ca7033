// Zip archive reader against real archives from other projects' test suites (odd, valid and hostile).
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "framework/base/ZipArchive.h"
#include "framework/testsupport/TestSupport.h"

namespace {

// Runs TZipArchive over the zip folder of the shared corpora and skips the tests when the corpora
// are absent. Files lists the archives of one suite, ReadAll opens an archive and reads each
// entry, and Outcome reduces that to "read" or "refused" while other exceptions pass through to
// the test. Some tests sweep whole folders this way; others open single archives and pin their
// names, times, attributes or order.
class ZipCorpora : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp keeps the test's body from running, so the tests can build corpus
    // paths without checking the folder themselves.
    if (CorporaDir().empty())
      GTEST_SKIP() << "shared corpora folder not found; real-world zip archives not tested";
  }
  static std::string Corpus(const std::string& name) { return JoinPath(JoinPath(CorporaDir(), "zip"), name); }
  // Full paths of the files whose own name starts with the prefix, in FilesIn's sorted order. An
  // empty prefix matches all of them, and a prefix nothing matches gives an empty list, not an
  // error.
  static std::vector<std::string> Files(const std::string& folder, const std::string& prefix = "") {
    std::vector<std::string> files;
    for (const std::string& path : FilesIn(Corpus(folder))) {
      // Takes either separator, since paths may mix both under Windows. Without one, npos + 1
      // wraps to 0 and the whole path is the name.
      const std::string name = path.substr(path.find_last_of("/\\") + 1);
      if (name.compare(0, prefix.size(), prefix) == 0) files.push_back(path);
    }
    return files;
  }
};

// Every entry's bytes by full name; Read() has checked each against its size and CRC-32.
std::map<std::string, std::string> ReadAll(const std::string& path) {
  TZipArchive archive = TZipArchive::OpenFile(path);
  std::map<std::string, std::string> contents;
  for (const TZipEntry& entry : archive.Entries()) {
    const auto bytes = archive.Read(entry);
    // A later entry of the same name replaces the earlier one, so the map can be smaller than the
    // entry list. Both are still read.
    contents[entry.Name()] = std::string(bytes.begin(), bytes.end());
  }
  return contents;
}

// "refused" when opening or reading any entry raises EZipError; any other exception escapes.
std::string Outcome(const std::string& path) {
  try {
    // The contents are dropped; what counts is that each entry could be read.
    ReadAll(path);
    return "read";
  } catch (const EZipError&) {
    return "refused";
  }
}

}  // namespace

TEST_F(ZipCorpora, GoValidArchivesReadWithCorrectChecksums) {
  for (const std::string& path : Files("go")) {
    // These two are expected to be refused, which HostileAndNonArchivesAreRefused checks.
    if (path.find("readme.notzip") != std::string::npos ||
        path.find("comment-truncated") != std::string::npos)
      continue;
    try {
      // An archive that opens but lists no entries fails too. Catching inside the loop lets the
      // remaining archives be tested after a failure.
      EXPECT_FALSE(ReadAll(path).empty()) << path;
    } catch (const Exception& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
}

TEST_F(ZipCorpora, GoTestArchiveContentAndTimes) {
  // The same two entries behind a prefix, before trailing junk, and with a wrong directory base or size.
  for (const char* name : {"go/test.zip", "go/test-prefix.zip", "go/test-trailing-junk.zip",
                           "go/test-badbase.zip", "go/test-baddirsz.zip"}) {
    SCOPED_TRACE(name);
    TZipArchive archive = TZipArchive::OpenFile(Corpus(name));
    // ASSERT, because entries 0 and 1 are indexed below.
    ASSERT_EQ(archive.Entries().size(), 2u);
    const TZipEntry& text = archive.Entries()[0];
    EXPECT_EQ(text.Name(), "test.txt");
    const auto bytes = archive.Read(text);
    // rfind from position 0 can match only at the start, so this is a "starts with" test.
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()).rfind("This is a test text file.", 0), 0u);
    // The MS-DOS fields hold the maker's local time (UTC+10), in two-second steps.
    const TZipTime time = text.Time();
    EXPECT_EQ(time.year, 2010);
    EXPECT_EQ(time.month, 9);
    EXPECT_EQ(time.day, 5);
    EXPECT_EQ(time.hour, 12);
    EXPECT_EQ(time.minute, 12);
    EXPECT_EQ(time.second, 2);
    const auto picture = archive.Read(archive.Entries()[1]);
    // ASSERT again: the next line reads bytes 1 to 3, which a shorter result would not have.
    ASSERT_EQ(picture.size(), 785u);
    EXPECT_EQ(std::string(picture.begin() + 1, picture.begin() + 4), "PNG");
  }
}

TEST_F(ZipCorpora, AttributesFromWindowsAndUnixArchives) {
  for (const char* name : {"go/winxp.zip", "go/unix.zip"}) {
    SCOPED_TRACE(name);
    TZipArchive archive = TZipArchive::OpenFile(Corpus(name));
    std::map<std::string, const TZipEntry*> byName;
    // The pointers lead into the archive's entries, so the map must not be used after archive is
    // gone.
    for (const TZipEntry& entry : archive.Entries()) byName[entry.Name()] = &entry;
    ASSERT_EQ(byName.size(), 4u);
    EXPECT_TRUE(byName.at("readonly")->Attributes() & kZipReadOnly);
    EXPECT_FALSE(byName.at("hello")->Attributes() & kZipReadOnly);
    EXPECT_FALSE(byName.at("hello")->IsFolder());
    EXPECT_TRUE(byName.at("dir/empty/")->IsFolder());
    EXPECT_EQ(byName.at("dir/bar")->SafeFileName(), "bar");
  }
}

TEST_F(ZipCorpora, SymlinkNeverBecomesAFile) {
  TZipArchive archive = TZipArchive::OpenFile(Corpus("go/symlink.zip"));
  ASSERT_EQ(archive.Entries().size(), 1u);
  const TZipEntry& link = archive.Entries()[0];
  EXPECT_TRUE(link.IsSymlink());
  // No file name is offered for a link, yet its data can still be read: the target path below is
  // the entry's content.
  EXPECT_FALSE(link.SafeFileName());
  const auto target = archive.Read(link);
  EXPECT_EQ(std::string(target.begin(), target.end()), "../target");
}

TEST_F(ZipCorpora, FolderAndFileOfTheSameName) {
  TZipArchive archive = TZipArchive::OpenFile(Corpus("go/dupdir.zip"));
  std::vector<std::pair<std::string, bool>> seen;
  for (const TZipEntry& entry : archive.Entries()) seen.emplace_back(entry.Name(), entry.IsFolder());
  const std::vector<std::pair<std::string, bool>> expected = {
      {"a/", true}, {"a/b", false}, {"a/b/", true}, {"a/b/c", false}};
  // Compares in sequence, so the archive's order is pinned along with the names and the folder
  // flags.
  EXPECT_EQ(seen, expected);
}

TEST_F(ZipCorpora, HostileAndNonArchivesAreRefused) {
  std::vector<std::string> refused = {Corpus("go/readme.notzip"), Corpus("go/comment-truncated.zip"),
                                      Corpus("cpython/png_with_pk_sigs.notzip"), Corpus("libzip/bogus.zip")};
  for (const char* prefix : {"full_overlap_", "quoted_overlap", "overlap_with_"})
    for (const std::string& path : Files("cpython", prefix)) refused.push_back(path);
  for (const std::string& path : Files("libzip", "encrypt")) {
    if (path.find("encrypt-none") == std::string::npos) refused.push_back(path);  // stored in the clear
  }
  // Files returns an empty list when no name matches, so without this floor an incomplete corpus
  // would pass on the four archives named above.
  EXPECT_GE(refused.size(), 20u) << "corpus files missing";
  for (const std::string& path : refused) EXPECT_EQ(Outcome(path), "refused") << path;
}

// Inconsistent, odd or broken archives: an error or data whose checksum matched, never a crash or another
// kind of failure (the sanitizers watch for reads outside the file).
TEST_F(ZipCorpora, EveryLibzipArchiveGivesAnErrorOrCorrectData) {
  for (const std::string& path : Files("libzip")) {
    try {
      // The result is ignored because either answer is acceptable here; only an exception other
      // than EZipError reaches the handler.
      Outcome(path);
    } catch (const std::exception& error) {
      ADD_FAILURE() << path << ": " << error.what();
    }
  }
  // Fixed outcomes for four archives, so a reader that refused everything could not pass.
  EXPECT_EQ(Outcome(Corpus("libzip/incons-ef-local-id.zip")), "read");
  EXPECT_EQ(Outcome(Corpus("libzip/zip64.zip")), "read");
  EXPECT_EQ(Outcome(Corpus("libzip/junk-at-start.zip")), "read");
  EXPECT_EQ(Outcome(Corpus("libzip/multidisk.zip")), "refused");
}
