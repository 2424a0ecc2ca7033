// The settings window as stored: a tool window centred on the screen, and its option check boxes.
#include "Form2Description.h"

#include "timer/settings/Unit2.h"

namespace {

const TCheckBoxRow<TForm2> kCheckBoxes[] = {
    {.Name = "CheckBox3",
     .Field = &TForm2::CheckBox3,
     .Bounds = {7, 5, 266, 15},
     .Caption = "Выключение ПЭВМ по истечении времени",
     .OnClick = &TForm2::CheckBox3Click},
    {.Name = "CheckBox4",
     .Field = &TForm2::CheckBox4,
     .Bounds = {7, 22, 133, 15},
     .Caption = "Режим \"Таймер\"",
     .OnClick = &TForm2::CheckBox4Click},
};

}  // namespace

// Centred on the desktop for its first showing; afterwards it stays where the user leaves it.
const TFormDescription<TForm2> kForm2Description{
    .Name = "Form2",
    .Caption = "О   \" Т а й м е р е \"  v s  Н а с т р о й к и",
    .BorderStyle = TFormBorderStyle::bsSizeToolWin,
    .ClientWidth = 640,
    .ClientHeight = 192,
    .Centred = true,
    .CheckBoxes = kCheckBoxes,
};
