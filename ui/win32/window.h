// The base of the backend's own window classes: one static window procedure binds the object at
// WM_NCCREATE and forwards every message to it, behind an exception barrier.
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

    HWND Handle() const { return hwnd_; }

    // The class of top-level forms and the class of the containers inside them.
    static const wchar_t* FormClass();
    static const wchar_t* ContainerClass();
    // Whether a top-level window is one of our forms.
    static bool IsForm(HWND hwnd);

  protected:
    void Create(const wchar_t* className, DWORD exStyle, DWORD style, const RECT& rect, HWND parent,
                const wchar_t* caption, int id);
    virtual LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

  private:
    static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    HWND hwnd_ = nullptr;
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
