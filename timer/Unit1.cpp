// Building the main window from its description and the built-in skin.
#include "Unit1.h"

#include "framework/base/Stream.h"
#include "framework/win/AnsiText.h"
#include "framework/win/Application.h"
#include "timer/resources/Form1Description.h"

TForm1* Form1 = nullptr;

namespace {

template <typename Handler>
TNotifyEvent Bind(TForm1* form, Handler handler) {
  if (!handler) return nullptr;
  return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

template <typename Handler>
TMouseEvent BindMouse(TForm1* form, Handler handler) {
  if (!handler) return nullptr;
  return [form, handler](TObject* sender, TMouseButton b, TShiftState s, int x, int y) {
    (form->*handler)(sender, b, s, x, y);
  };
}

}  // namespace

std::string ProgramFolder() {
  wchar_t path[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, path, MAX_PATH);
  std::wstring folder(path, n);
  folder.erase(folder.find_last_of(L'\\'));
  return Narrow(folder);
}

TForm1::TForm1(TComponent* owner) : TForm(owner) {
  BeginLoading();
  Name = "Form1";
  SetBorderStyle(TFormBorderStyle::bsNone);
  FormStyle = TFormStyle::fsStayOnTop;
  SetCaption(kForm1Properties.Caption);
  SetBounds(kForm1Properties.Left, kForm1Properties.Top, 0, 0);
  SetClientSize(kForm1Properties.ClientWidth, kForm1Properties.ClientHeight);
  SetAlphaBlendValue(0);  // once alpha blending is on, invisible until faded in
  SetIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1)));

  Skin = new TVsSkin(this);
  Skin->Name = "Skin";
  Skin->SetParent(this);
  Skin->SetGraphicName("Skin.bmp");
  Skin->FormDrag = false;
  for (const TSkinControlDescription& d : kForm1SkinControls) {
    TVsSkinGraphicControl* control;
    if (d.Kind == TSkinControlKind::Label) {
      auto* label = new TVsLabel(this);
      label->SetAutoSize(d.AutoSize);
      label->SetFont(LabelFont(d.Font));
      label->SetCaption(d.Caption);
      control = label;
    } else {
      auto* button = new TVsButton(this);
      button->Style = d.Style;
      button->SetMaskColor(d.MaskColor);
      button->OnClick = Bind(this, d.OnClick);
      button->OnMouseDown = BindMouse(this, d.OnMouseDown);
      button->OnMouseUp = BindMouse(this, d.OnMouseUp);
      control = button;
    }
    control->Name = d.Name;
    if (d.LabelField) this->*d.LabelField = static_cast<TVsLabel*>(control);
    if (d.ButtonField) this->*d.ButtonField = static_cast<TVsButton*>(control);
    control->SetParent(Skin);
    control->SetBounds(d.Left, d.Top, d.Width, d.Height);
    if (auto* button = dynamic_cast<TVsButton*>(control)) {
      button->SetGraphicName(d.GraphicName);
      button->SetClipRect(TRect{0, 0, d.ClipWidth, d.ClipHeight});
    }
  }

  MediaPlayer1.Tag = 1;
  Timer1 = new TTimer(this);
  Timer1->Name = "Timer1";
  Timer1->SetInterval(1000);
  Timer1->SetOnTimer([this](TObject* sender) { Timer1Timer(sender); });
  OnActivate = [this](TObject* sender) { FormActivate(sender); };
  OnClose = [this](TObject* sender, TCloseAction& action) { FormClose(sender, action); };
  PopupMenu1 = new TPopupMenu(this);
  PopupMenu1->Name = "PopupMenu1";
  for (const TMenuItemDescription& item : kPopupMenu1Items)
    this->*item.Field = PopupMenu1->Add(item.Name, item.Caption, item.Enabled, Bind(this, item.OnClick));
  OnCloseQuery = [this](TObject* sender, bool& canClose) { FormCloseQuery(sender, canClose); };
  BindMessage(516, [this](TMessage& m) { WMICON(m); });
  BindMessage(WM_CLOSE, [this](TMessage& m) { WMClose(m); });
  BindMessage(RegisterWindowMessageW(L"TaskbarCreated"), [this](TMessage& m) { WMTaskbarCreated(m); });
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
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC resource = FindResourceW(module, L"DEFAULTSTORE", MAKEINTRESOURCEW(10));  // RT_RCDATA
  if (!resource) return;
  const void* data = LockResource(LoadResource(module, resource));
  TBorrowedStream stream(data, SizeofResource(module, resource));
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
