// The accessible object of a windowed control: the control itself and the children it lists, as
// screen readers (MSAA clients, and UI Automation clients through the system's bridge) see them.
#pragma once

#include <oleacc.h>
#include <windows.h>

#include <string>

#include "AccessibleDescription.h"

class TWinControl;
struct TAccessibilityLibrary;

// Made when a client first asks the window (WM_GETOBJECT) and reference-counted; the window holds one
// reference until it is destroyed, and clients may hold theirs longer: every call then answers
// RPC_E_DISCONNECTED. Child ids count the window's accessible children from 1; CHILDID_SELF is the
// control itself. Calls come on the window's thread (in-process, or marshalled by COM into its
// message loop), so the object reads the controls directly.
class TAccessibleObject final : public IAccessible {
 public:
  TAccessibleObject(TWinControl& control, const TAccessibilityLibrary& library);
  TAccessibleObject(const TAccessibleObject&) = delete;
  TAccessibleObject& operator=(const TAccessibleObject&) = delete;

  // The answer to WM_GETOBJECT for the client area: a reference the client unpacks.
  LRESULT Lresult(WPARAM flags);
  // The window is going: later calls answer RPC_E_DISCONNECTED. Clients in other processes keep their
  // connection (COM is not asked to cut it), so they get the same answer from here rather than whatever
  // their system's COM says about a vanished stub; the object lives until the last of them lets go.
  void Disconnect();

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override;
  ULONG STDMETHODCALLTYPE AddRef() override;
  ULONG STDMETHODCALLTYPE Release() override;

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override;
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override;
  HRESULT STDMETHODCALLTYPE get_accChildCount(long* count) override;
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT child, IDispatch** object) override;
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override;
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override;
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* description) override;
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override;
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override;
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* help) override;
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT child, long* topic) override;
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) override;
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override;
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override;
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* action) override;
  HRESULT STDMETHODCALLTYPE accSelect(long, VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE accLocation(long* left, long* top, long* width, long* height,
                                        VARIANT child) override;
  HRESULT STDMETHODCALLTYPE accNavigate(long direction, VARIANT start, VARIANT* end) override;
  HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* child) override;
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT child) override;
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

 private:
  ~TAccessibleObject() = default;

  // The child id a client passed, checked: CHILDID_SELF or 1 to the number of children.
  HRESULT Resolve(const VARIANT& child, long& id) const;
  TControl* ControlOf(long id) const;
  // The control's description with what the system knows added: hidden with its window, focused only
  // while the window has the keyboard focus.
  TAccessibleDescription DescriptionOf(long id) const;
  // The control's rectangle on the screen.
  RECT ScreenRect(long id) const;
  // A child as a client gets it: a windowed child as its own object, a windowless one by its id.
  void ChildVariant(long id, VARIANT& out) const;
  // The child that claims the focus, or CHILDID_SELF.
  long FocusedChild() const;
  // One text of the child's description for a client; none (S_FALSE) for a null field.
  HRESULT Text(VARIANT child, std::string TAccessibleDescription::*field, BSTR* text) const;

  TWinControl* control_;
  const TAccessibilityLibrary& library_;
  LONG references_ = 1;
};
