/*
 * Implements IAccessible for the report view by hand, answering name, value, role, state, focus,
 * location and hit tests itself and passing parent and navigation to the system's standard object
 * for the window. The value is read from the view's report on each call through
 * CReportView::FromHandle, so an object that outlives its window answers RPC_E_DISCONNECTED. The
 * box reports no children, and each method taking a child accepts only CHILDID_SELF. Two free
 * functions raise WinEvents so clients read the value or selection again.
 */
#include "app/windows/ReportAccessible.h"

#include <atomic>
#include <new>
#include <string>

#include "app/AccessibleNames.h"
#include "app/windows/ReportView.h"
#include "app/windows/WideText.h"

namespace {

// Children arrive as VT_I4 ids; CHILDID_SELF names the box itself, and any other id or variant
// type is rejected.
bool IsSelf(const VARIANT& child) { return child.vt == VT_I4 && child.lVal == CHILDID_SELF; }

// Plain COM: the object lives as long as a reference is held, which may be longer than the
// window, so each call finds the view afresh.
class CReportAccessible final : public IAccessible {
 public:
  // Should the standard object not be made, m_standard stays null and parent and navigation
  // queries answer S_FALSE.
  explicit CReportAccessible(HWND view) : m_view(view) {
    void* standard = nullptr;
    if (SUCCEEDED(::CreateStdAccessibleObject(view, OBJID_CLIENT, IID_IAccessible, &standard))) {
      m_standard = static_cast<IAccessible*>(standard);
    }
  }
  CReportAccessible(const CReportAccessible&) = delete;
  CReportAccessible& operator=(const CReportAccessible&) = delete;

  // IUnknown
  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID id, void** object) override {
    if (!object) return E_POINTER;
    // IUnknown and IDispatch both resolve to the IAccessible base, which derives from IDispatch.
    if (id == IID_IUnknown || id == IID_IDispatch || id == IID_IAccessible) {
      *object = static_cast<IAccessible*>(this);
      AddRef();
      return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
  }
  // The count is atomic and starts at 1, the reference that NewReportAccessible hands out.
  ULONG STDMETHODCALLTYPE AddRef() override { return ++m_references; }
  ULONG STDMETHODCALLTYPE Release() override {
    const ULONG left = --m_references;
    // The last Release deletes the object; the destructor is private, so this is the only way it
    // ends.
    if (left == 0) delete this;
    return left;
  }

  // IDispatch: screen readers call the interface directly.
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    return E_NOTIMPL;
  }

  // IAccessible: the box itself, without children.
  HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** parent) override {
    if (!parent) return E_POINTER;
    *parent = nullptr;
    // The out pointer was cleared first, so callers see null on the S_FALSE path too.
    return m_standard ? m_standard->get_accParent(parent) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accChildCount(LONG* count) override {
    if (!count) return E_POINTER;
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accChild(VARIANT, IDispatch** child) override {
    if (!child) return E_POINTER;
    *child = nullptr;
    // With no children, every child request is invalid.
    return E_INVALIDARG;
  }
  HRESULT STDMETHODCALLTYPE get_accName(VARIANT child, BSTR* name) override {
    if (!name) return E_POINTER;
    *name = nullptr;
    // Only the box itself has a name, kResultBoxName converted to UTF-16.
    if (!IsSelf(child)) return E_INVALIDARG;
    *name = ::SysAllocString(WidenUtf8(kResultBoxName).c_str());
    return *name ? S_OK : E_OUTOFMEMORY;
  }
  HRESULT STDMETHODCALLTYPE get_accValue(VARIANT child, BSTR* value) override {
    if (!value) return E_POINTER;
    *value = nullptr;
    if (!IsSelf(child)) return E_INVALIDARG;
    const CReportView* view = View();
    // The window is gone or no longer maps to a report view.
    if (!view) return RPC_E_DISCONNECTED;
    const CReportBuffer& report = view->Report();
    const long long length = report.TextLength();
    // A BSTR's length is a 32-bit byte count, so half of 0x7FFFFFFF bounds the characters: a
    // report of 1,073,741,823 UTF-16 units or more is refused.
    if (length >= 0x7FFFFFFF / 2) return E_OUTOFMEMORY;  // past what a BSTR holds
    *value = ::SysAllocStringLen(nullptr, static_cast<UINT>(length));
    if (!*value) return E_OUTOFMEMORY;
    try {
      // Copies the report from its first byte to its last into the string, at most `length` units;
      // an allocation failure inside frees the string again.
      CopyReportText(report, 0, report.GetLength(), *value, length);
    } catch (const std::bad_alloc&) {
      ::SysFreeString(*value);
      *value = nullptr;
      return E_OUTOFMEMORY;
    }
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT child, BSTR* text) override {
    return NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accRole(VARIANT child, VARIANT* role) override {
    if (!role) return E_POINTER;
    ::VariantInit(role);
    if (!IsSelf(child)) return E_INVALIDARG;
    role->vt = VT_I4;
    role->lVal = ROLE_SYSTEM_TEXT;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accState(VARIANT child, VARIANT* state) override {
    if (!state) return E_POINTER;
    ::VariantInit(state);
    if (!IsSelf(child)) return E_INVALIDARG;
    // Always read-only and focusable; focus and visibility are read from the window on each call.
    LONG flags = STATE_SYSTEM_READONLY | STATE_SYSTEM_FOCUSABLE;
    if (::GetFocus() == m_view) flags |= STATE_SYSTEM_FOCUSED;
    if (!::IsWindowVisible(m_view)) flags |= STATE_SYSTEM_INVISIBLE;
    state->vt = VT_I4;
    state->lVal = flags;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT child, BSTR* text) override {
    return NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* file, VARIANT, LONG* topic) override {
    if (file) *file = nullptr;
    if (topic) *topic = 0;
    // No help topic: both outputs cleared when given, and S_FALSE.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT child, BSTR* text) override {
    return NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* focus) override {
    if (!focus) return E_POINTER;
    ::VariantInit(focus);
    // Focus is reported only while the view itself holds it; otherwise VT_EMPTY and S_FALSE.
    if (::GetFocus() != m_view) return S_FALSE;
    focus->vt = VT_I4;
    focus->lVal = CHILDID_SELF;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* selection) override {
    if (!selection) return E_POINTER;
    ::VariantInit(selection);
    // No selection is exposed: VT_EMPTY and S_FALSE.
    return S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT child, BSTR* text) override {
    return NoText(child, text);
  }
  HRESULT STDMETHODCALLTYPE accSelect(LONG flags, VARIANT child) override {
    if (!IsSelf(child)) return E_INVALIDARG;
    // Only taking the focus has an effect; other selection flags succeed without one.
    if (flags & SELFLAG_TAKEFOCUS) ::SetFocus(m_view);
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accLocation(LONG* left, LONG* top, LONG* width, LONG* height,
                                        VARIANT child) override {
    if (!left || !top || !width || !height) return E_POINTER;
    if (!IsSelf(child)) return E_INVALIDARG;
    RECT place;
    // Screen coordinates of the whole window; a failed lookup means the window is gone.
    if (!::GetWindowRect(m_view, &place)) return RPC_E_DISCONNECTED;
    *left = place.left;
    *top = place.top;
    *width = place.right - place.left;
    *height = place.bottom - place.top;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE accNavigate(LONG direction, VARIANT start, VARIANT* end) override {
    if (!end) return E_POINTER;
    ::VariantInit(end);
    // Neighbours come from the standard object; the box has no children of its own to step
    // through.
    return m_standard ? m_standard->accNavigate(direction, start, end) : S_FALSE;
  }
  HRESULT STDMETHODCALLTYPE accHitTest(LONG x, LONG y, VARIANT* hit) override {
    if (!hit) return E_POINTER;
    ::VariantInit(hit);
    RECT place;
    // Any point inside the window rectangle hits the box itself; outside it, VT_EMPTY and S_FALSE.
    if (!::GetWindowRect(m_view, &place) || !::PtInRect(&place, POINT{x, y})) return S_FALSE;
    hit->vt = VT_I4;
    hit->lVal = CHILDID_SELF;
    return S_OK;
  }
  // The box has no default action.
  HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT) override { return DISP_E_MEMBERNOTFOUND; }
  HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
  // Read-only, as the user finds it.
  HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_ACCESSDENIED; }

 private:
  ~CReportAccessible() {
    if (m_standard) m_standard->Release();
  }

  const CReportView* View() const {
    // IsWindow keeps a destroyed handle from being mapped back to a view.
    return ::IsWindow(m_view) ? CReportView::FromHandle(m_view) : nullptr;
  }
  static HRESULT NoText(const VARIANT& child, BSTR* text) {
    if (!text) return E_POINTER;
    *text = nullptr;
    // No description, help, shortcut or default-action text: null and S_FALSE for the box,
    // E_INVALIDARG for any child.
    return IsSelf(child) ? S_FALSE : E_INVALIDARG;
  }

  HWND m_view;
  IAccessible* m_standard = nullptr;
  std::atomic<ULONG> m_references{1};
};

}  // namespace

// nothrow new: out of memory gives nullptr instead of an exception.
IAccessible* NewReportAccessible(HWND view) { return new (std::nothrow) CReportAccessible(view); }

// A value change on the client object, so clients read get_accValue again.
void NotifyReportReplaced(HWND view) {
  ::NotifyWinEvent(EVENT_OBJECT_VALUECHANGE, view, OBJID_CLIENT, CHILDID_SELF);
}

// A text selection change, for a selection or caret that moved.
void NotifySelectionMoved(HWND view) {
  ::NotifyWinEvent(EVENT_OBJECT_TEXTSELECTIONCHANGED, view, OBJID_CLIENT, CHILDID_SELF);
}
