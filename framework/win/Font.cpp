// GDI font creation from name, character height, styles, pitch and character set.
#include "Font.h"

#include "AnsiText.h"

// Turns a font description into a GDI font on demand: Assign only drops the old handle, and the
// next Handle call builds one for its scale, deleting the HFONT it gave out for another scale.
void TFont::Assign(const TFontDesc& desc) {
  desc_ = desc;
  handle_.reset();
}

HFONT TFont::Handle(int scale) const {
  if (!handle_ || handleScale_ != scale) {
    handleScale_ = scale;
    LOGFONTW lf{};
    // The sign is kept, as GDI reads a negative height as character height: -11 at scale 2 asks
    // for -22.
    lf.lfHeight = desc_.Height * scale;
    lf.lfWeight = (desc_.Styles & fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = (desc_.Styles & fsItalic) ? TRUE : FALSE;
    lf.lfUnderline = (desc_.Styles & fsUnderline) ? TRUE : FALSE;
    lf.lfStrikeOut = (desc_.Styles & fsStrikeOut) ? TRUE : FALSE;
    lf.lfCharSet = static_cast<BYTE>(desc_.Charset);
    lf.lfOutPrecision = OUT_DEFAULT_PRECIS;
    lf.lfClipPrecision = CLIP_DEFAULT_PRECIS;
    lf.lfQuality = DEFAULT_QUALITY;
    lf.lfPitchAndFamily = desc_.Pitch == fpFixed      ? FIXED_PITCH
                          : desc_.Pitch == fpVariable ? VARIABLE_PITCH
                                                      : DEFAULT_PITCH;
    const std::wstring name = Utf8ToWide(desc_.Name);
    // Cuts a name longer than 31 characters to fit, terminator included.
    lstrcpynW(lf.lfFaceName, name.c_str(), LF_FACESIZE);
    handle_.reset(CreateFontIndirectW(&lf));
  }
  return handle_.get();
}
