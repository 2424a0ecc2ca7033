// The graphics store: list operations, the store stream, file and folder loading.
#include "VsGraphics.h"

#include <algorithm>

namespace {

char FoldAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

// Runs the loader inside an update bracket that is closed also when it fails, so the
// watchers hear of the change exactly once.
template <typename Loader>
void InsideBracket(TVsPersistent& object, Loader load) {
  object.BeginUpdate();
  try {
    load();
  } catch (...) {
    object.EndUpdate();
    throw;
  }
  object.EndUpdate();
}

}  // namespace

bool SameGraphicName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

void TVsGraphic::Assign(const TVsPersistent* source) {
  const auto* other = dynamic_cast<const TVsGraphic*>(source);
  if (!other || other == this) return;
  Name = other->Name;
  Bitmap = other->Bitmap;
}

void TVsGraphics::CheckIndex(int index) const {
  if (index < 0 || index >= Count()) throw EListError(index);
}

TVsGraphic& TVsGraphics::Items(int index) {
  CheckIndex(index);
  return *items_[index];
}

const TVsGraphic& TVsGraphics::Items(int index) const {
  CheckIndex(index);
  return *items_[index];
}

int TVsGraphics::Append(std::unique_ptr<TVsGraphic> graphic) {
  items_.push_back(std::move(graphic));
  Changed();
  return Count() - 1;
}

int TVsGraphics::Add(const TVsGraphic& graphic) {
  auto copy = std::make_unique<TVsGraphic>();
  copy->Assign(&graphic);
  return Append(std::move(copy));
}

void TVsGraphics::Delete(int index) {
  CheckIndex(index);
  items_.erase(items_.begin() + index);
  Changed();
}

// From the end: a store read from a large stream may hold millions of entries, and removing
// the first one each time would move all the others.
void TVsGraphics::Clear() {
  InsideBracket(*this, [this] {
    while (Count() > 0) Delete(Count() - 1);
  });
}

int TVsGraphics::IndexOf(std::string_view name) const {
  for (int i = 0; i < Count(); ++i)
    if (SameGraphicName(items_[i]->Name, name)) return i;
  return -1;
}

void TVsGraphics::Assign(const TVsPersistent* source) {
  if (!source) {
    Clear();
    return;
  }
  const auto* other = dynamic_cast<const TVsGraphics*>(source);
  if (!other || other == this) return;
  InsideBracket(*this, [this, other] {
    Clear();
    for (const auto& graphic : other->items_) Add(*graphic);
  });
}

// Every size comes from the input, so nothing is reserved ahead of the bytes that back it:
// a name is checked against what the stream still holds, and the count only drives the loop.
// The pictures of one stream are one skin's and share its budget.
void TVsGraphics::LoadFromStream(TStream& stream) {
  Clear();
  TPictureBudget budget;
  if (stream.ReadUInt32() != Magic) throw EInvalidFileFormat();
  const int32_t count = stream.ReadInt32();
  for (int32_t i = 0; i < count; ++i) {
    auto graphic = std::make_unique<TVsGraphic>();
    const int32_t nameLength = stream.ReadInt32();
    if (nameLength > 0) {
      if (static_cast<uint64_t>(nameLength) > stream.Remaining()) throw EReadError();
      graphic->Name.resize(nameLength);
      stream.ReadBuffer(graphic->Name.data(), graphic->Name.size());
    }
    const bool empty = stream.ReadByte() != 0;
    if (!empty) ReadNamedPicture(graphic->Name, [&] { graphic->Bitmap.LoadFromStream(stream, budget); });
    Append(std::move(graphic));
  }
}

void TVsGraphics::SaveToStream(TStream& stream) const {
  stream.WriteUInt32(Magic);
  stream.WriteInt32(Count());
  for (const auto& graphic : items_) {
    stream.WriteInt32(static_cast<int32_t>(graphic->Name.size()));
    stream.WriteBuffer(graphic->Name.data(), graphic->Name.size());
    const bool empty = graphic->Bitmap.Empty();
    stream.WriteByte(empty ? 1 : 0);
    if (!empty) graphic->Bitmap.SaveToStream(stream);
  }
}

void TVsGraphics::LoadFromFile(const std::string& fileName) {
  TFileStream file(fileName, FileMode::OpenRead);
  InsideBracket(*this, [this, &file] { LoadFromStream(file); });
}

void TVsGraphics::SaveToFile(const std::string& fileName) const {
  TFileStream file(fileName, FileMode::Create);
  SaveToStream(file);
}

// Each picture is read completely before it replaces the old one, so the entry that fails
// keeps its previous picture, like every entry after it. The folder's pictures are one skin's and
// share its budget.
void TVsGraphics::LoadFromFolder(const std::string& folder,
                                 const std::function<std::string(const std::string&)>& fileName) {
  InsideBracket(*this, [this, &folder, &fileName] {
    TPictureBudget budget;
    for (const auto& graphic : items_) {
      TBitmap loaded;
      const std::string name = fileName ? fileName(graphic->Name) : graphic->Name;
      ReadNamedPicture(name, [&] { loaded.LoadFromFile(folder + name, budget); });
      graphic->Bitmap = std::move(loaded);
    }
  });
}
