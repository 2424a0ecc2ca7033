// The skin surface that shapes and paints a form, and the base of the skin controls on it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/win/Form.h"
#include "timer/skins/VsComposer.h"
#include "timer/skins/VsIni.h"
#include "timer/skins/VsMask.h"
#include "timer/skins/VsSections.h"

class TVsSkin;

using TVSkinReadWrite = std::function<void(TObject* sender, TVsIni& ini)>;

// A windowless control drawn over a skin surface and configured by its description section.
class TVsSkinGraphicControl : public TGraphicControl {
 public:
  explicit TVsSkinGraphicControl(TComponent* owner);

  // Only a skin surface may carry a skin control.
  void SetParent(TWinControl* parent) override;
  TVsSkin* SkinSurface() const { return skinSurface_; }

  // Re-resolves the control's picture after a skin change (nothing for the base).
  virtual void UpdateGraphic(bool /*resetClip*/) {}
  // Re-applies the bounds so the class's size rules hold, repainting when nothing moved.
  virtual void AdjustSize();
  // Reads the control's own section of a skin description (named after the control).
  virtual void ReadFromIni(const TVsIni& ini);
  // Repaints only the control's look, now.
  void Redraw();

 protected:
  // Where the part of a section every skin control reads goes: this control's bounds and hint.
  TVsControlReceivers ControlReceivers();

 private:
  TVsSkin* skinSurface_ = nullptr;
};

class TVsSkin : public TWinControl {
 public:
  explicit TVsSkin(TComponent* owner);
  ~TVsSkin() override;

  // Only a form may carry the surface; placing it makes the form borderless.
  void SetParent(TWinControl* parent) override;
  // The surface sits at the form's origin, with its picture's size while it has one.
  void SetBounds(int left, int top, int width, int height) override;

  TColor MaskColor() const { return maskColor_; }
  void SetMaskColor(TColor color);
  const TVsGraphicName& GraphicName() const { return graphicName_; }
  void SetGraphicName(const TVsGraphicName& name);
  TVsComposer* Composer() const { return composer_; }
  void SetComposer(TVsComposer* composer);

  // A left press drags the form.
  bool FormDrag = true;
  // What a description must carry in Defaults/Signature.
  std::string Signature;
  TVSkinReadWrite OnSkinRead;

  TForm* HostForm() const { return hostForm_; }
  TVsGraphic* CurrentGraphic() const { return currentGraphic_; }

  // Rebuilds everything that depends on the picture, the mask colour and the store.
  void UpdateSkin();
  TVsGraphic* FindGraphic(const std::string& name) const;
  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();

  // Applies a skin description file and loads its pictures; see ReadSkin.cpp.
  void ReadSkin(const std::string& fileName);

  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
  // The window's shape follows the form's display scale.
  void ScaleChanged() override;

 protected:
  void PaintWindow(TCanvas& canvas) override;
  void Loaded() override;
  // The surface is its form's client area as a screen reader sees it: asked for its object, it
  // answers with the form's, whose children are the skin's controls.
  bool HandleMessage(TMessage& message) override;

 private:
  void ApplyRegion();
  void AdjustSurfaceSize();

  TColor maskColor_ = clNone;
  TVsGraphicName graphicName_;
  TVsComposer* composer_ = nullptr;
  TForm* hostForm_ = nullptr;
  TVsGraphic* currentGraphic_ = nullptr;
  TRgnData rgnData_;
  TVsChangeLink changeLink_;
  int updateCount_ = 0;
};

// The region the data describes.
UniqueRegion CreateRegion(const TRgnData& data);

// Fills rgnData with the shape of the picture's non-mask pixels, offset by (x0, y0), under
// the hourglass cursor; empty when every pixel is the mask colour.
void BuildMaskRegion(int x0, int y0, const TBitmap& picture, TRgnData& rgnData, TColor maskColor);
