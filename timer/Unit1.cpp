// Building the main window from its description and the built-in skin.
#include "Unit1.h"

#include "framework/base/Stream.h"
#include "framework/win/Application.h"
#include "framework/win/Resources.h"
#include "timer/resources/Form1Description.h"
#include "timer/resources/FormBuilder.h"
#include "timer/resources/ResourceIds.h"

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  BeginLoading();
  BuildForm(*this, kForm1Description);
  SetSoundReady(true);
  VsComposer.Name = "VsComposer";
  LoadDefaultStore();
  Skin->SetComposer(&VsComposer);
  EndLoading();

  try {
    FormCreate(this);
  } catch (const std::exception& error) {
    // The remaining steps are skipped; the start-up goes on.
    Application->ShowException(error);
  }
}

TForm1::~TForm1() { Skin->SetComposer(nullptr); }

// The built-in skin is the store stream embedded in the program's resources.
void TForm1::LoadDefaultStore() {
  const std::span<const uint8_t> data = ProgramResource(IDR_DEFAULTSTORE);
  if (data.empty()) return;
  TBorrowedStream stream(data.data(), data.size());
  TVsGraphics& store = VsComposer.Graphics();
  store.BeginUpdate();
  try {
    store.LoadFromStream(stream);
  } catch (...) {
    store.EndUpdate();
    throw;
  }
  store.EndUpdate();
}
