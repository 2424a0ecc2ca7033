// The one builder of the program's windows: makes a form's components from its description.
#pragma once

#include "timer/resources/FormDescription.h"
#include "timer/resources/ResourceIds.h"

namespace form_builder {

// A null handler becomes an empty event rather than a lambda that would call through a null member
// pointer. The lambda keeps the bare form pointer, so the event must not fire after the form is
// gone.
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

// The field pointer that is set decides the kind, so a row must set exactly one: with neither, the
// button branch would write through a null member pointer. Name, parent and bounds are left to
// BuildForm, which sets them alike for both kinds.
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

// Applies the description to a new form. The caller brackets it with BeginLoading and EndLoading, so
// that what the form adds of its own (a skin's composer) is in place before the components' Loaded.
template <typename Form>
void BuildForm(Form& form, const TFormDescription<Form>& d) {
  using namespace form_builder;
  form.Name = d.Name;
  form.SetBorderStyle(d.BorderStyle);
  form.FormStyle = d.FormStyle;
  form.SetCaption(d.Caption);
  // Only the position counts here; the outer size follows from the client size on the next line.
  form.SetBounds(d.Left, d.Top, 0, 0);
  form.SetClientSize(d.ClientWidth, d.ClientHeight);
  // Needs the outer size, so it comes after SetClientSize. A form 656 wide on a 1920 wide primary
  // screen gets Left = (1920 - 656) / 2 = 632.
  if (d.Centred)
    form.SetBounds((GetSystemMetrics(SM_CXSCREEN) - form.Width()) / 2,
                   (GetSystemMetrics(SM_CYSCREEN) - form.Height()) / 2, form.Width(), form.Height());
  form.SetAlphaBlendValue(d.AlphaBlendValue);
  form.SetIcon(LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDI_TIMER)));

  for (const TCheckBoxRow<Form>& row : d.CheckBoxes) {
    TCheckBox* box = form.*row.Field = new TCheckBox(&form);
    box->Name = row.Name;
    box->SetCaption(row.Caption);
    box->SetBounds(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
    box->SetParent(&form);
    // Connected last, so nothing in the set-up above can reach the form's handler.
    box->OnClick = Bind(&form, row.OnClick);
  }

  if (d.Skin) {
    TVsSkin* skin = form.*d.Skin = new TVsSkin(&form);
    skin->Name = "Skin";
    skin->SetParent(&form);
    skin->SetGraphicName(d.SkinGraphicName);
    skin->FormDrag = false;
    // Parented one by one in row order, which makes the table's order the child order.
    for (const TSkinControlRow<Form>& row : d.SkinControls) {
      TVsSkinGraphicControl* control = BuildSkinControl(form, row);
      control->Name = row.Name;
      control->SetParent(skin);
      control->SetBounds(row.Bounds.Left, row.Bounds.Top, row.Bounds.Width, row.Bounds.Height);
      if (row.Button) {
        // BuildSkinControl has stored the button in the form's field already; reading it back
        // gives the button type that the base pointer control lacks.
        TVsButton* button = form.*row.Button;
        button->SetGraphicName(row.GraphicName);
        button->SetClipRect(TRect{0, 0, row.ClipWidth, row.ClipHeight});
      }
    }
  }

  if (d.Timer) {
    TTimer* timer = form.*d.Timer = new TTimer(&form);
    timer->Name = d.TimerName;
    timer->SetInterval(d.TimerInterval);
    timer->SetOnTimer(Bind(&form, d.OnTimer));
  }

  if (d.PopupMenu) {
    TPopupMenu* menu = form.*d.PopupMenu = new TPopupMenu(&form);
    menu->Name = d.PopupMenuName;
    // The item Add returns is kept in the form's field, so the form can reach it later.
    for (const TMenuItemRow<Form>& item : d.MenuItems)
      form.*item.Field = menu->Add(item.Name, item.Caption, item.Enabled, Bind(&form, item.OnClick));
  }

  Form* self = &form;
  for (const TMessageRow<Form>& row : d.Messages) {
    // A name takes precedence over a number: Windows assigns a registered message its number at
    // run time, the same for every program that registers that name.
    const UINT message = row.RegisteredName ? RegisterWindowMessageW(row.RegisteredName) : row.Message;
    form.BindMessage(message, [self, handler = row.Handler](TMessage& m) { (self->*handler)(m); });
  }
  // Bind copes with a null handler itself. The two close events below have other signatures, so
  // they test for null here, and pass action and canClose by reference so that the handler's
  // answer gets back to the form.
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
