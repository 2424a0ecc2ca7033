// Unpacking a zip archive flat into a folder, asking before a file is replaced.
#include "ZipExtractor.h"

#include <windows.h>

#include <algorithm>
#include <vector>

#include "AnsiText.h"
#include "Application.h"
#include "Handles.h"
#include "framework/base/ZipArchive.h"
#include "framework/base/ZipErrors.h"
#include "framework/base/ZipFiles.h"
#include "framework/texts/Texts.h"

namespace {

// Between two blocks the program's own messages get their turn.
constexpr size_t kBlockSize = 64 * 1024;

// The user may quit meanwhile (the tray's exit item still answers): then nothing more is written.
void StopWhenQuitting() {
  if (Application && Application->Terminated()) throw EAbort();
}

void LetMessagesThrough() {
  if (Application) Application->ProcessMessages();
  StopWhenQuitting();
}

// The files as the one rule names them (names not marked UTF-8 are in the code page of a skin author's
// Windows); a path longer than the system takes refuses the archive too.
std::vector<TZipFile> PlanFiles(const TZipArchive& archive, const std::string& destDir) {
  std::vector<TZipFile> files = ZipFilesToWrite(archive, AnsiToUtf8);
  for (const TZipFile& file : files)
    if (Utf8ToWide(destDir + "\\" + file.Name).size() >= MAX_PATH)
      throw ZipEntryError(file.Entry->Name(), "has a name too long for the folder it is extracted to");
  return files;
}

bool DirectoryExists(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
}

void CreateFolderWithParents(const std::string& folder) {
  const std::wstring path = Utf8ToWide(folder);
  for (size_t at = path.find_first_of(L"\\/", 3); at != std::wstring::npos;
       at = path.find_first_of(L"\\/", at + 1))
    (void)CreateDirectoryW(path.substr(0, at).c_str(), nullptr);
  (void)CreateDirectoryW(path.c_str(), nullptr);
  if (!DirectoryExists(path)) throw Exception(Text("zip.error.createFolder", {folder}));
}

bool UserAgreesToReplace(const std::string& name) {
  const std::wstring text = Utf8ToWide(Text("zip.replace.question", {name}));
  const std::wstring caption = Utf8ToWide(Text("zip.replace.caption"));
  return MessageBoxW(GetActiveWindow(), text.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

FILETIME FileTimeOf(const TZipEntry& entry) {
  FILETIME local{}, utc{};
  (void)DosDateTimeToFileTime(entry.DosDate(), entry.DosTime(), &local);
  (void)LocalFileTimeToFileTime(&local, &utc);
  return utc;
}

// Each file call is a round trip to the wineserver under Wine: the attributes are given at creation,
// and set afterwards only when a read-only file is asked for (it is written first).
void WriteEntry(const TZipEntry& entry, const std::vector<uint8_t>& bytes, const std::string& path,
                bool replacing) {
  const std::wstring widePath = Utf8ToWide(path);
  // A file left read-only, hidden or system could not be replaced otherwise.
  if (replacing) (void)SetFileAttributesW(widePath.c_str(), FILE_ATTRIBUTE_NORMAL);
  const DWORD kept =
      FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;
  const DWORD attributes = entry.Attributes() & kept;
  const DWORD atCreation = attributes & ~FILE_ATTRIBUTE_READONLY;
  UniqueFile file(CreateFileW(widePath.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              atCreation != 0 ? atCreation : FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) throw Exception(Text("zip.error.createFile", {path}));
  for (size_t done = 0; done < bytes.size();) {
    const DWORD block = static_cast<DWORD>(std::min(kBlockSize, bytes.size() - done));
    DWORD written = 0;
    if (!WriteFile(file.get(), bytes.data() + done, block, &written, nullptr) || written != block)
      throw Exception(Text("zip.error.writeFile", {path}));
    done += block;
    LetMessagesThrough();
  }
  const FILETIME time = FileTimeOf(entry);
  (void)SetFileTime(file.get(), nullptr, nullptr, &time);
  file.reset();
  if (attributes & FILE_ATTRIBUTE_READONLY) (void)SetFileAttributesW(widePath.c_str(), attributes);
}

}  // namespace

void TZipExtractor::SetDestDir(const std::string& folder) {
  destDir_ = folder;
  if (!destDir_.empty() && destDir_.back() == '\\') destDir_.pop_back();
}

int TZipExtractor::UnZip() {
  if (!DoAll) return 0;
  TZipArchive archive = TZipArchive::OpenFile(zipName_);
  const std::vector<TZipFile> files = PlanFiles(archive, destDir_);
  const bool folderMade = !DirectoryExists(Utf8ToWide(destDir_));
  if (folderMade) CreateFolderWithParents(destDir_);
  std::vector<std::string> written;
  try {
    for (const TZipFile& file : files) {
      const std::string path = destDir_ + "\\" + file.Name;
      const bool exists = GetFileAttributesW(Utf8ToWide(path).c_str()) != INVALID_FILE_ATTRIBUTES;
      if (exists) {
        const bool replace = UserAgreesToReplace(file.Name);
        StopWhenQuitting();
        if (!replace) continue;
      }
      written.push_back(path);
      WriteEntry(*file.Entry, archive.Read(*file.Entry), path, exists);
    }
  } catch (const EAbort&) {
    // Nobody will read these files: the program is on its way out.
    for (const std::string& path : written) DeleteExtractedFile(path);
    if (folderMade) (void)RemoveDirectoryW(Utf8ToWide(destDir_).c_str());
    throw;
  }
  return static_cast<int>(written.size());
}

void DeleteExtractedFile(const std::string& path) {
  const std::wstring widePath = Utf8ToWide(path);
  if (DeleteFileW(widePath.c_str())) return;
  const DWORD attributes = GetFileAttributesW(widePath.c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES || (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0 ||
      (attributes & FILE_ATTRIBUTE_READONLY) == 0)
    return;
  (void)SetFileAttributesW(widePath.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
  (void)DeleteFileW(widePath.c_str());
}
