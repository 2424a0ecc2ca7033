// The skin surface: picture, window region, sizing of the form, and the change link to the store.
#include "VsSkin.h"

#include <algorithm>

#include "framework/base/Exceptions.h"
#include "framework/base/StepMarks.h"

TVsSkin::TVsSkin(TComponent* owner) : TWinControl(owner) {
  TWinControl::SetBounds(0, 0, 300, 200);
  changeLink_.OnChange = [this](TVsSharedComponent*) { UpdateSkin(); };
}

// The change link leaves the composer's list by itself.
TVsSkin::~TVsSkin() = default;

void TVsSkin::SetParent(TWinControl* parent) {
  if (parent) {
    auto* form = dynamic_cast<TForm*>(parent);
    if (!form) throw Exception("TVsSkin needs to be placed on a form.");
    form->SetBorderStyle(TFormBorderStyle::bsNone);
    hostForm_ = form;
  }
  TWinControl::SetParent(parent);
}

void TVsSkin::SetBounds(int, int, int width, int height) {
  if (currentGraphic_ && !currentGraphic_->Bitmap.Empty()) {
    width = currentGraphic_->Bitmap.Width();
    height = currentGraphic_->Bitmap.Height();
  }
  TWinControl::SetBounds(0, 0, width, height);
}

void TVsSkin::SetMaskColor(TColor color) {
  if (color == maskColor_) return;
  maskColor_ = color;
  UpdateSkin();
}

void TVsSkin::SetGraphicName(const TVsGraphicName& name) {
  if (name == graphicName_) return;
  graphicName_ = name;
  UpdateSkin();
}

void TVsSkin::SetComposer(TVsComposer* composer) {
  if (composer_) composer_->UnregisterChanges(&changeLink_);
  composer_ = composer;
  if (composer_) composer_->RegisterChanges(&changeLink_);
  UpdateSkin();
}

TVsGraphic* TVsSkin::FindGraphic(const std::string& name) const {
  if (!composer_) return nullptr;
  const int index = composer_->Graphics().IndexOf(name);
  return index < 0 ? nullptr : &composer_->Graphics().Items(index);
}

void TVsSkin::EndUpdate() {
  if (updateCount_ > 0) --updateCount_;
  if (updateCount_ == 0) UpdateSkin();
}

void TVsSkin::Loaded() { UpdateSkin(); }

void TVsSkin::UpdateSkin() {
  if (Loading() || updateCount_ > 0) return;
  currentGraphic_ = FindGraphic(graphicName_);
  rgnData_.SetSize(0);
  if (currentGraphic_ && CutsWindow(maskColor_))
    BuildMaskRegion(Left(), Top(), currentGraphic_->Bitmap, rgnData_, maskColor_);
  ApplyRegion();
  MarkStep("region");
  for (TControl* child : Controls())
    if (auto* control = dynamic_cast<TVsSkinGraphicControl*>(child)) control->UpdateGraphic(false);
  AdjustSurfaceSize();
  MarkStep("controls placed");
}

// One change of the window's shape: each is a round trip to the display server. The window owns its
// region, and setting another releases the old one.
void TVsSkin::ApplyRegion() {
  if (!hostForm_) return;
  UniqueRegion region;
  if (rgnData_.Size() > 0) {
    const int scale = hostForm_->Scale();
    region = CreateRegion(scale == 1 ? rgnData_ : rgnData_.Scaled(scale));
  }
  hostForm_->SetWindowRegion(region.release(), hostForm_->Visible());
}

// One step for an ordinary shape. A picture whose rows never repeat (dithered transparency) gives
// hundreds of thousands of rectangles, and building a region is not linear in their number on every
// system: such data is built in pieces of a bounded size, united pairwise.
UniqueRegion CreateRegion(const TRgnData& data) {
  constexpr size_t kPiece = 1024;
  const std::vector<TRect> rects = data.Rectangles();
  if (rects.size() <= kPiece)
    return UniqueRegion(ExtCreateRegion(nullptr, data.Size(), reinterpret_cast<const RGNDATA*>(data.Data())));
  std::vector<UniqueRegion> pieces;
  for (size_t first = 0; first < rects.size(); first += kPiece) {
    TRgnData piece;
    piece.Assign(
        std::vector<TRect>(rects.begin() + first, rects.begin() + std::min(first + kPiece, rects.size())));
    pieces.emplace_back(
        ExtCreateRegion(nullptr, piece.Size(), reinterpret_cast<const RGNDATA*>(piece.Data())));
  }
  while (pieces.size() > 1) {
    std::vector<UniqueRegion> united;
    for (size_t i = 0; i + 1 < pieces.size(); i += 2) {
      (void)CombineRgn(pieces[i].get(), pieces[i].get(), pieces[i + 1].get(), RGN_OR);
      united.push_back(std::move(pieces[i]));
    }
    if (pieces.size() % 2) united.push_back(std::move(pieces.back()));
    pieces = std::move(united);
  }
  return std::move(pieces.front());
}

void TVsSkin::ScaleChanged() {
  ApplyRegion();
  TWinControl::ScaleChanged();
}

void TVsSkin::AdjustSurfaceSize() {
  const RECT before = ClientRect();
  SetBounds(Left(), Top(), Width(), Height());
  if (hostForm_) hostForm_->SetClientSize(Width(), Height());
  const RECT after = ClientRect();
  if (EqualRect(&before, &after)) Invalidate();
}

void TVsSkin::PaintWindow(TCanvas& canvas) {
  if (currentGraphic_) {
    canvas.Draw(0, 0, currentGraphic_->Bitmap);
    return;
  }
  canvas.FillRect(ClientRect(), clWindow);
  canvas.FrameDotted(ClientRect(), clBlack);
}

bool TVsSkin::HandleMessage(TMessage& m) {
  if (m.Msg == WM_GETOBJECT && static_cast<LONG>(m.LParam) == OBJID_CLIENT && hostForm_) {
    m.Result = SendMessageW(hostForm_->Handle(), m.Msg, m.WParam, m.LParam);
    return true;
  }
  return TWinControl::HandleMessage(m);
}

void TVsSkin::MouseDown(TMouseButton button, TShiftState shift, int x, int y) {
  TWinControl::MouseDown(button, shift, x, y);
  if (button == TMouseButton::mbLeft && FormDrag && hostForm_) {
    ReleaseCapture();
    // The system's move loop, exactly as a drag on a title bar would start it.
    (void)SendMessageW(hostForm_->Handle(), WM_SYSCOMMAND, SC_MOVE + HTCAPTION, 0);
  }
}

void BuildMaskRegion(int x0, int y0, const TBitmap& picture, TRgnData& rgnData, TColor maskColor) {
  HCURSOR previous = SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  struct RestoreCursor {
    HCURSOR cursor;
    ~RestoreCursor() { SetCursor(cursor); }
  } restore{previous};
  rgnData.Assign(ScanMaskRuns(picture, maskColor, x0, y0));
}
