// The zip extraction component: unpacks a whole archive flat into one folder.
#pragma once

#include <string>

// Every file entry lands in DestDir under its bare name, whatever folder it names inside the archive;
// folder entries create nothing and symbolic links are never written. A target that exists already is
// replaced only when the user answers Yes to "Replace existing file <name>?"; each file gets the
// attributes and time stamp stored for it.
//
// The archive's directory is read and every entry name checked before anything is written, so a file
// that is not an archive, or an archive the reader refuses or with a name Windows would misread, leaves
// no folder behind. Errors: EFOpenError when the archive cannot be opened; EZipError for a file that is
// not an archive, a damaged or truncated one, or a refused name; Exception when a folder or file cannot
// be written. Waiting window messages are handled between blocks, so timers keep running meanwhile;
// when the program quits meanwhile (TApplication::Terminated), the files written so far and a folder the
// extraction made are removed again and EAbort ends the extraction.
class TZipExtractor {
 public:
  // Only records the name: the archive is opened by UnZip.
  const std::string& ZipName() const { return zipName_; }
  void SetZipName(const std::string& name) { zipName_ = name; }
  // The folder as set, but for a single trailing backslash; created with missing parents when needed.
  const std::string& DestDir() const { return destDir_; }
  void SetDestDir(const std::string& folder);
  // Every entry is extracted; without it nothing is selected, so nothing is.
  bool DoAll = false;

  // Unpacks the archive; returns the number of files written. The current directory is not touched.
  int UnZip();

 private:
  std::string zipName_;
  std::string destDir_;
};

// Deletes a file an extraction wrote, whatever attributes the archive gave it: archives made on Unix
// mark every file without its owner's write bit read-only, which a plain delete refuses, so a refused
// file loses that attribute and is deleted again. Anything else (a folder, a missing file) is left as
// it is; a failure is ignored.
void DeleteExtractedFile(const std::string& path);
