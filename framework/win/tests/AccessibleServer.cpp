// A window that is not the timer's, read by a11yprobe from another process: two labels and a panel.
// WM_APP destroys the window while the program goes on for ten more seconds, so a client that kept its
// object can be seen to be told the object is gone.
#include <memory>

#include "framework/win/Application.h"
#include "framework/win/Form.h"
#include "framework/win/Label.h"
#include "framework/win/Panel.h"

int main() {
  TApplication app;
  auto form = std::make_unique<TForm>(nullptr);
  form->SetCaption("Accessible server");
  form->SetBounds(60, 40, 240, 100);
  int left = 10;
  for (const char* caption : {"Первая", "Вторая"}) {
    auto* label = new TLabel(form.get());
    label->SetParent(form.get());
    label->SetBounds(left, 10, 80, 16);
    left += 100;
    label->SetCaption(caption);
  }
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  panel->SetBounds(10, 50, 100, 30);
  panel->SetCaption("Панель");
  form->BindMessage(WM_APP, [&](TMessage&) { app.Terminate(); });
  form->Show();
  app.Run();
  form.reset();
  const DWORD until = GetTickCount() + 10000;
  while (static_cast<LONG>(until - GetTickCount()) > 0) {
    (void)MsgWaitForMultipleObjects(0, nullptr, FALSE, 100, QS_ALLINPUT);
    app.ProcessMessages();
  }
  return 0;
}
