// The base of every object that answers a window's messages: windows of the backend's own classes,
// bound as they are made, and windows of standard classes (controls, the message box), subclassed.
// Both are bound the same way, found from their window the same way, and handed every message
// through one subclass procedure behind an exception barrier.
#pragma once

#include <windows.h>

#include <exception>

#include "text/ansi_text.h"
#include "text/error_text.h"
#include "ui/application.h"

namespace ui::win32 {

class Window {
  public:
    Window() = default;
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    HWND Hwnd() const { return hwnd_; }

    // The object bound to a window, or null for windows that are not ours.
    static Window* FromHandle(HWND hwnd);
    // Detaches the object from its windows, which then answer as their classes do.
    void Unbind();

    // The class of top-level forms and the class of the containers inside them.
    static const wchar_t* FormClass();
    static const wchar_t* ContainerClass();
    // Whether a top-level window is one of our forms.
    static bool IsForm(HWND hwnd);

  protected:
    // Makes a window of one of our own classes, bound to this object.
    void Create(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& rect, HWND parent,
                const wchar_t* caption, int id);
    // Binds an existing window of a standard class to this object.
    void Subclass(HWND hwnd);
    // Binds a further window to this object, which is found through it; its messages stay its
    // own.
    void BindAlso(HWND hwnd);
    // Every message of the window; the default hands it on to the window's class.
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK ClassProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam,
                                      UINT_PTR id, DWORD_PTR self);
    HWND hwnd_ = nullptr;
    HWND extra_ = nullptr;
};

// Shows an error that escaped a handler in the error report's box, captioned like the window it
// happened in, or with `caption` when there is none (during start-up).
void ReportEscapedError(HWND hwnd, const text::AnsiString& message,
                        const text::AnsiString& caption = {}) noexcept;
text::AnsiString UnknownErrorText();

// Runs the body of a window or hook procedure: an error that escapes it is reported there and
// never crosses into Windows.
template <typename Body>
LRESULT Guarded(HWND hwnd, Body&& body) noexcept {
    try {
        return body();
    } catch (const std::exception& error) {
        ReportEscapedError(hwnd, Application::ErrorReportText(text::ErrorText(error)));
    } catch (...) {
        ReportEscapedError(hwnd, UnknownErrorText());
    }
    return 0;
}

}  // namespace ui::win32
