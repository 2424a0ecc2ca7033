// The graphics store: named pictures of a skin, their stream format and the ways to fill them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "VsClasses.h"
#include "framework/base/Bitmap.h"
#include "framework/base/Exceptions.h"
#include "framework/base/Stream.h"

// A stream that is not a graphics store.
class EInvalidFileFormat : public Exception {
 public:
  EInvalidFileFormat() : Exception("Invalid file format.") {}
};

// The name a control uses to pick its picture from the store: a short string, so at most 255 bytes.
class TVsGraphicName {
 public:
  static constexpr size_t MaxLength = 255;

  TVsGraphicName() = default;
  TVsGraphicName(std::string_view text) : text_(text.substr(0, MaxLength)) {}
  TVsGraphicName(const char* text) : TVsGraphicName(std::string_view(text)) {}

  const std::string& str() const { return text_; }
  operator const std::string&() const { return text_; }
  bool operator==(const TVsGraphicName&) const = default;

 private:
  std::string text_;
};

// One entry of the store: a name (bytes in the ANSI code page, as stored) and its picture.
class TVsGraphic : public TVsPersistent {
 public:
  TVsGraphic() = default;
  TVsGraphic(std::string name, TBitmap bitmap) : Name(std::move(name)), Bitmap(std::move(bitmap)) {}

  // Copies name and picture from another entry; any other source is ignored.
  void Assign(const TVsPersistent* source);

  std::string Name;
  TBitmap Bitmap;
};

class TVsGraphics : public TVsPersistent {
 public:
  static constexpr uint32_t Magic = 0x04B2FDB6;

  int Count() const { return static_cast<int>(items_.size()); }
  // An index outside 0 .. Count() - 1 raises EListError.
  TVsGraphic& Items(int index);
  const TVsGraphic& Items(int index) const;

  // Appends a copy of the entry; returns its index.
  int Add(const TVsGraphic& graphic);
  void Delete(int index);
  void Clear();
  // The first entry whose name equals name ignoring letter case, or -1.
  int IndexOf(std::string_view name) const;
  // No source clears the store; another store is copied entry by entry; anything else is ignored.
  void Assign(const TVsPersistent* source);

  // The pictures of one stream, or of one folder load, are measured against one budget together
  // (PictureBudget.h); a picture over it raises EPictureOverBudget naming it.
  virtual void LoadFromStream(TStream& stream);
  virtual void SaveToStream(TStream& stream) const;
  virtual void LoadFromFile(const std::string& fileName);
  virtual void SaveToFile(const std::string& fileName) const;
  // Reloads every entry's picture from folder + name; folder is a plain prefix (trailing separator included).
  // Names are stored in the code page of the skin's author; fileName turns one into the file name to
  // open (UTF-8), on Windows through that code page. Without it the name is used as it is.
  void LoadFromFolder(const std::string& folder,
                      const std::function<std::string(const std::string&)>& fileName = nullptr);

 private:
  int Append(std::unique_ptr<TVsGraphic> graphic);
  void CheckIndex(int index) const;

  std::vector<std::unique_ptr<TVsGraphic>> items_;
};

// Letter case is folded for ASCII only: entry names are file names of the ANSI code page, and
// the names this program looks up are plain ASCII.
bool SameGraphicName(std::string_view a, std::string_view b);
