// What a skin description configures on the main window, without the windows: the surface and its
// skin controls in child order, each with the picture it shows. vsftool's check reads descriptions
// through it; the main window's test holds it to the window the program builds.
#pragma once

enum class TSkinControlKind { Button, Label };

struct TSkinControlEntry {
  const char* Name;
  TSkinControlKind Kind;
  const char* GraphicName;  // "" for none
};

inline constexpr char kMainSurfaceName[] = "Skin";
inline constexpr char kMainSurfacePicture[] = "Skin.bmp";
// What a description's Defaults/Signature must be: the surface's Signature, which the window leaves empty.
inline constexpr char kMainSurfaceSignature[] = "";

inline constexpr TSkinControlEntry kMainSkinControls[] = {
    {"SeparatorShadow", TSkinControlKind::Label, ""},
    {"HoursShadow", TSkinControlKind::Label, ""},
    {"MinutesShadow", TSkinControlKind::Label, ""},
    {"HMSShadow", TSkinControlKind::Label, ""},
    {"Header", TSkinControlKind::Label, ""},
    {"HoursButton", TSkinControlKind::Button, ""},
    {"MinutesButton", TSkinControlKind::Button, ""},
    {"Switch", TSkinControlKind::Button, "Switch.bmp"},
    {"Up", TSkinControlKind::Button, "Up.bmp"},
    {"Down", TSkinControlKind::Button, "Down.bmp"},
    {"Minimize", TSkinControlKind::Button, "Minimize.bmp"},
    {"Help", TSkinControlKind::Button, "Help.bmp"},
    {"Menu", TSkinControlKind::Button, "Menu.bmp"},
    {"Hours", TSkinControlKind::Label, ""},
    {"Minutes", TSkinControlKind::Label, ""},
    {"Separator", TSkinControlKind::Label, ""},
    {"HMS", TSkinControlKind::Label, ""},
    {"M2", TSkinControlKind::Button, "M2.bmp"},
    {"M1", TSkinControlKind::Button, "M1.bmp"},
};
