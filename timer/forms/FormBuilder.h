// The one builder of the program's windows and menus: makes a form's components, or a menu's items, from
// its description, and gives them their texts again in another language.
#pragma once

#include <string>

#include "framework/texts/Texts.h"
#include "framework/win/Resources.h"
#include "timer/forms/FormDescription.h"
#include "timer/resources/ResourceIds.h"
#include "timer/settings/Language.h"
#include "timer/texts/LanguageCharset.h"

namespace form_builder {

template <typename Form>
TNotifyEvent Bind(Form* form, TClickHandler<Form> handler) {
  if (!handler) return nullptr;
  return [form, handler](TObject* sender) { (form->*handler)(sender); };
}

template <typename Form>
TMouseEvent Bind(Form* form, TMouseHandler<Form> handler) {
  if (!handler) return nullptr;
  return [form, handler](TObject* sender, TMouseButton b, TShiftState s, int x, int y) {
    (form->*handler)(sender, b, s, x, y);
  };
}

template <typename Form>
TMouseWheelUpDownEvent Bind(Form* form, TWheelHandler<Form> handler) {
  if (!handler) return nullptr;
  return [form, handler](TObject* sender, TShiftState shift, TPoint at, bool& handled) {
    (form->*handler)(sender, shift, at, handled);
  };
}

// A hint breaks its lines as the system's tooltips always had them: "\r\n".
inline std::string HintOf(const char* key) {
  std::string hint;
  for (const char c : Text(key)) hint += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return hint;
}

// A font that follows the language asks for the character set of the one in use.
inline TFontDesc InLanguage(TFontDesc font) {
  if (font.Charset == kLanguageCharset) font.Charset = CharsetOfLanguage(CurrentLanguage());
  return font;
}

template <typename Form>
TFontDesc FontOf(const TControlPlace<Form>& place, const TFormDescription<Form>& d) {
  return InLanguage(place.Font ? *place.Font : d.Font ? *d.Font : TFontDesc{});
}

// A row without a key leaves the control's text to the window's code.
template <typename Form>
void PutTexts(TControl* control, const TControlPlace<Form>& place) {
  if (place.Caption[0]) control->SetCaption(Text(place.Caption));
  if (place.Hint[0]) control->Hint = HintOf(place.Hint);
}

// The rows a fold-out group stands for, named after the group. Not to be copied: the rows name their
// controls by its strings.
template <typename Form>
class TFoldOutParts {
  const std::string tabName_, tabArrowName_, optionsName_, optionsArrowName_;

 public:
  explicit TFoldOutParts(const TFoldOutGroupRow<Form>& group)
      : tabName_(std::string(group.Name) + "Tab"),
        tabArrowName_(std::string(group.Name) + "TabArrow"),
        optionsName_(std::string(group.Name) + "Options"),
        optionsArrowName_(std::string(group.Name) + "OptionsArrow"),
        Tab{.Field = group.Tab,
            .Place = {.Name = tabName_.c_str(),
                      .Bounds = group.TabBounds,
                      .Hint = group.Hint,
                      .OnClick = group.OnClick},
            .Color = clWindow,
            .TabStop = true},
        TabArrow{.Field = group.TabArrow,
                 .Place = {.Name = tabArrowName_.c_str(),
                           .Parent = group.Tab,
                           .Bounds = {group.TabArrowAt.X, group.TabArrowAt.Y},
                           .Hint = group.Hint,
                           .OnClick = group.OnClick},
                 .Picture = group.UnfoldsLeft ? "ArrowLeft.bmp" : "ArrowRight.bmp",
                 .AutoSize = true,
                 .Transparent = true},
        Options{.Field = group.Options,
                .Place = {.Name = optionsName_.c_str(),
                          .Bounds = group.OptionsBounds,
                          .Visible = false,
                          .OnClick = group.OnClick},
                .Color = clWindow,
                .BevelWidth = 2},
        OptionsArrow{.Field = group.OptionsArrow,
                     .Place = {.Name = optionsArrowName_.c_str(),
                               .Parent = group.Options,
                               .Bounds = {group.OptionsArrowAt.X, group.OptionsArrowAt.Y},
                               .Hint = group.OptionsArrowHinted ? group.Hint : "",
                               .OnClick = group.OnClick},
                     .Picture = group.UnfoldsLeft ? "ArrowRight.bmp" : "ArrowLeft.bmp",
                     .AutoSize = true,
                     .Transparent = true} {}
  TFoldOutParts(const TFoldOutParts&) = delete;
  TFoldOutParts& operator=(const TFoldOutParts&) = delete;

  const TPanelRow<Form> Tab;
  const TPictureRow<Form> TabArrow;
  const TPanelRow<Form> Options;
  const TPictureRow<Form> OptionsArrow;
};

// Makes the control of a row with what only its kind has, then what every control has; a row that names
// no parent gets the maker's.
template <typename Form>
struct ControlMaker {
  Form& form;
  const TFormDescription<Form>& d;
  TWinControl* parent = &form;

  TControl* operator()(const TLabelRow<Form>& row) const {
    auto* label = new TLabel(&form);
    label->SetAutoSize(row.AutoSize);
    return Place(row.Field.In(form) = label, row.Place);
  }
  TControl* operator()(const TShadowLabelRow<Form>& row) const {
    auto* label = new TRxLabel(&form);
    label->SetAutoSize(row.AutoSize);
    label->SetShadowColor(row.ShadowColor);
    label->SetShadowSize(row.ShadowSize);
    return Place(row.Field.In(form) = label, row.Place);
  }
  TControl* operator()(const TPanelRow<Form>& row) const {
    auto* panel = new TPanel(&form);
    panel->Color = row.Color;
    panel->SetBevelOuter(row.BevelOuter);
    panel->SetBevelWidth(row.BevelWidth);
    panel->TabStop = row.TabStop;
    return Place(row.Field.In(form) = panel, row.Place);
  }
  TControl* operator()(const TPictureRow<Form>& row) const {
    auto* image = new TImage(&form);
    TBitmap picture;
    if (row.Picture) {
      const std::vector<uint8_t> file = ProgramResourceFile(IDR_PICTURES, row.Picture);
      if (!file.empty()) picture.LoadFromFileImage(file.data(), file.size());
    }
    image->SetPicture(std::move(picture));
    image->SetStretch(row.Stretch);
    image->SetTransparent(row.Transparent);
    image->SetAutoSize(row.AutoSize);
    return Place(row.Field.In(form) = image, row.Place);
  }
  TControl* operator()(const TCheckBoxRow<Form>& row) const {
    return Place(row.Field.In(form) = new TCheckBox(&form), row.Place);
  }
  TControl* operator()(const TListBoxRow<Form>& row) const {
    auto* list = new TListBox(&form);
    list->SetItemHeight(row.ItemHeight);
    return Place(row.Field.In(form) = list, row.Place);
  }
  TControl* operator()(const TSliderRow<Form>& row) const {
    auto* slider = new TRxSlider(&form);
    slider->SetRange(row.Range.MinValue, row.Range.MaxValue);
    slider->SetIncrement(row.Range.Increment);
    slider->SetOptions(row.Range.Options);
    slider->SetValue(row.Range.Value);
    slider->OnChange = Bind(&form, row.OnChange);
    slider->OnMouseWheelDown = Bind(&form, row.OnMouseWheelDown);
    slider->OnMouseWheelUp = Bind(&form, row.OnMouseWheelUp);
    return Place(row.Field.In(form) = slider, row.Place);
  }

  TControl* operator()(const TButtonRow<Form>& row) const {
    auto* button = new TButton(&form);
    button->Default = row.Default;
    return Place(row.Field.In(form) = button, row.Place);
  }
  TControl* operator()(const TEditRow<Form>& row) const {
    auto* edit = new TEdit(&form);
    edit->NumbersOnly = row.NumbersOnly;
    edit->OnChange = Bind(&form, row.OnChange);
    edit->OnExit = Bind(&form, row.OnExit);
    return Place(row.Field.In(form) = edit, row.Place);
  }
  TControl* operator()(const TRadioButtonRow<Form>& row) const {
    return Place(row.Field.In(form) = new TRadioButton(&form), row.Place);
  }
  TControl* operator()(const TComboBoxRow<Form>& row) const {
    return Place(row.Field.In(form) = new TComboBox(&form), row.Place);
  }

  TControl* operator()(const THotKeyRow<Form>& row) const {
    auto* field = new THotKey(&form);
    field->OnChange = Bind(&form, row.OnChange);
    return Place(row.Field.In(form) = field, row.Place);
  }

  // The group's rows, in its child order; the group stands for its tab.
  TControl* operator()(const TFoldOutGroupRow<Form>& group) const {
    const TFoldOutParts<Form> parts(group);
    TControl* tab = (*this)(parts.Tab);
    (*this)(parts.TabArrow);
    (*this)(parts.Options);
    const ControlMaker onOptions{form, d, form.*group.Options};
    for (const TControlRow<Form>& row : group.Controls) std::visit(onOptions, row);
    (*this)(parts.OptionsArrow);
    return tab;
  }

  TControl* Place(TControl* control, const TControlPlace<Form>& place) const {
    control->Name = place.Name;
    control->SetBounds(place.Bounds.Left, place.Bounds.Top, place.Bounds.Width, place.Bounds.Height);
    PutTexts(control, place);
    control->SetFont(FontOf(place, d));
    control->SetVisible(place.Visible);
    control->ShowHint = place.Hint[0] != '\0';
    if (place.OnClick) control->OnClick = Bind(&form, place.OnClick);
    control->SetParent(place.Parent ? static_cast<TWinControl*>(form.*place.Parent) : parent);
    return control;
  }
};

// Gives the control of a row its texts again, in fonts of the language now chosen.
template <typename Form>
struct TextsPutter {
  Form& form;
  const TFormDescription<Form>& d;

  template <typename Row>
  void operator()(const Row& row) const {
    TControl* control = row.Field.In(form);
    PutTexts(control, row.Place);
    control->SetFont(FontOf(row.Place, d));
  }
  void operator()(const TFoldOutGroupRow<Form>& group) const {
    const TFoldOutParts<Form> parts(group);
    (*this)(parts.Tab);
    (*this)(parts.TabArrow);
    (*this)(parts.Options);
    for (const TControlRow<Form>& row : group.Controls) std::visit(*this, row);
    (*this)(parts.OptionsArrow);
  }
};

template <typename Form>
TVsSkinGraphicControl* BuildSkinControl(Form& form, const TSkinControlRow<Form>& row) {
  if (row.Label) {
    auto* label = new TVsLabel(&form);
    label->SetAutoSize(row.AutoSize);
    if (row.Font) label->SetFont(*row.Font);
    label->SetCaption(row.Caption);
    form.*row.Label = label;
    return label;
  }
  auto* button = new TVsButton(&form);
  button->Style = row.Style;
  button->SetMaskColor(row.MaskColor);
  button->OnClick = Bind(&form, row.OnClick);
  button->OnMouseDown = Bind(&form, row.OnMouseDown);
  button->OnMouseUp = Bind(&form, row.OnMouseUp);
  form.*row.Button = button;
  return button;
}

}  // namespace form_builder

// Adds the rows' items to the menu, each bound to the owner's handler and kept in its field.
template <typename Owner>
void BuildMenu(Owner& owner, TPopupMenu& menu, std::span<const TMenuItemRow<Owner>> items) {
  for (const TMenuItemRow<Owner>& item : items) {
    TMenuItem* added = menu.Add(item.Name, item.Caption ? Text(item.Caption) : "-", item.Enabled,
                                form_builder::Bind(&owner, item.OnClick));
    if (item.Field) owner.*item.Field = added;
  }
}

// Gives a built menu's items their texts again, in the language now chosen.
template <typename Owner>
void ApplyMenuTexts(TPopupMenu& menu, std::span<const TMenuItemRow<Owner>> items) {
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].Caption) menu.Items[i]->Caption = Text(items[i].Caption);
}

// Applies the description to a new form. The caller brackets it with BeginLoading and EndLoading, so
// that what the form adds of its own (a skin's composer) is in place before the components' Loaded.
template <typename Form>
void BuildForm(Form& form, const TFormDescription<Form>& d) {
  using namespace form_builder;
  form.Name = d.Name;
  form.SetBorderStyle(d.BorderStyle);
  form.FormStyle = d.FormStyle;
  form.DialogKeys = d.DialogKeys;
  form.ShowInTaskbar = d.ShowInTaskbar;
  if (d.WindowClassName) form.WindowClassName = d.WindowClassName;
  if (d.Caption) form.SetCaption(Text(d.Caption));
  form.SetBounds(d.Left, d.Top, 0, 0);
  form.SetClientSize(d.ClientWidth, d.ClientHeight);
  form.Centred = d.Centred;
  form.SetAlphaBlendValue(d.AlphaBlendValue);
  form.SetIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TIMER)));

  if (d.Font) form.SetFont(InLanguage(*d.Font));
  for (const TControlRow<Form>& row : d.Controls) std::visit(ControlMaker<Form>{form, d}, row);
  form.RegisterHints();
  form.SetAutoSize(d.AutoSize);

  if (d.Skin) {
    TVsSkin* skin = form.*d.Skin = new TVsSkin(&form);
    skin->Name = "Skin";
    skin->SetParent(&form);
    skin->SetGraphicName(d.SkinGraphicName);
    skin->FormDrag = false;
    for (size_t i = 0; i < d.SkinControls.size(); ++i) {
      const TSkinControlRow<Form>& row = d.SkinControls[i];
      const TSkinControlEntry& entry = d.SkinEntries[i];
      TVsSkinGraphicControl* control = BuildSkinControl(form, row);
      control->Name = entry.Name;
      control->SetParent(skin);
      control->SetBounds(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
      if (row.Button) {
        TVsButton* button = form.*row.Button;
        button->SetGraphicName(entry.GraphicName);
        button->SetClipRect(TRect{0, 0, row.ClipWidth, row.ClipHeight});
      }
    }
  }

  Form* self = &form;
  for (const TMessageRow<Form>& row : d.Messages) {
    const UINT message = row.RegisteredName ? RegisterWindowMessageW(row.RegisteredName) : row.Message;
    form.BindMessage(message, [self, handler = row.Handler](TMessage& m) { (self->*handler)(m); });
  }
  form.OnActivate = Bind(self, d.OnActivate);
  if (d.OnClose)
    form.OnClose = [self, handler = d.OnClose](TObject* sender, TCloseAction& action) {
      (self->*handler)(sender, action);
    };
  if (d.OnCloseQuery)
    form.OnCloseQuery = [self, handler = d.OnCloseQuery](TObject* sender, bool& canClose) {
      (self->*handler)(sender, canClose);
    };
}

// Gives a built form every text of its description again, in the language now chosen: the title, the
// captions and hints of its controls (their tooltips follow) in fonts of that language's character
// set. What the window's code put in itself it puts in again.
template <typename Form>
void ApplyTexts(Form& form, const TFormDescription<Form>& d) {
  using namespace form_builder;
  if (d.Caption) form.SetCaption(Text(d.Caption));
  if (d.Font) form.SetFont(InLanguage(*d.Font));
  for (const TControlRow<Form>& row : d.Controls) std::visit(TextsPutter<Form>{form, d}, row);
  form.RegisterHints();
}
