// The warning before an end action: a small tool window on top of every other, centred on the screen,
// with no taskbar entry; the sentence over a row of four buttons, Cancel first and the default.
#include "WarningWindowDescription.h"

#include "timer/warning/WarningWindow.h"

namespace {

const TFontDesc kWindow{.Name = "MS Sans Serif", .Height = -11, .Charset = kLanguageCharset};
const TFontDesc kSentence{.Name = "Verdana", .Height = -13, .Styles = fsBold, .Charset = kLanguageCharset};

using Label = TLabelRow<TWarningWindow>;
using Button = TButtonRow<TWarningWindow>;

// The postponing buttons' captions count the minutes the timer's rules give (TWarningWindow sets them).
const TControlRow<TWarningWindow> kControls[] = {
    Label{.Field = &TWarningWindow::SentenceLabel,
          .Place = {.Name = "SentenceLabel", .Bounds = {12, 14, 436, 18}, .Font = &kSentence}},
    Button{.Field = &TWarningWindow::CancelButton,
           .Place = {.Name = "CancelButton",
                     .Bounds = {12, 44, 80, 25},
                     .Caption = "warning.cancel",
                     .OnClick = &TWarningWindow::AnswerClick},
           .Default = true},
    Button{.Field = &TWarningWindow::PostponeShortButton,
           .Place = {.Name = "PostponeShortButton",
                     .Bounds = {100, 44, 120, 25},
                     .OnClick = &TWarningWindow::AnswerClick}},
    Button{.Field = &TWarningWindow::PostponeLongButton,
           .Place = {.Name = "PostponeLongButton",
                     .Bounds = {228, 44, 132, 25},
                     .OnClick = &TWarningWindow::AnswerClick}},
    Button{.Field = &TWarningWindow::NowButton,
           .Place = {.Name = "NowButton",
                     .Bounds = {368, 44, 80, 25},
                     .Caption = "warning.now",
                     .OnClick = &TWarningWindow::AnswerClick}},
};

}  // namespace

const TFormDescription<TWarningWindow> kWarningWindowDescription{
    .Name = "WarningWindow",
    .Caption = "program.name",
    .BorderStyle = TFormBorderStyle::bsToolWindow,
    .FormStyle = TFormStyle::fsStayOnTop,
    .ClientWidth = 460,
    .ClientHeight = 81,
    .Centred = true,
    .DialogKeys = true,
    .ShowInTaskbar = false,
    .WindowClassName = kWarningWindowClassName,
    .Font = &kWindow,
    .Controls = kControls,
    .OnClose = &TWarningWindow::FormClose,
};
