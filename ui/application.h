// The application object: its title, its services, and the barrier that turns an error escaping an
// event handler into the default error report.
#pragma once

#include <exception>
#include <functional>

#include "text/ansi_text.h"
#include "ui/services.h"

namespace ui {

class Application {
  public:
    explicit Application(Services& services) : services_(services) {}

    Services& GetServices() { return services_; }

    const text::AnsiString& Title() const { return title_; }
    void SetTitle(text::AnsiString title) { title_ = std::move(title); }

    // Runs an event handler. An error it raises ends the handler where it was raised and is shown
    // by the default error report; nothing done before it is undone.
    void Dispatch(const std::function<void()>& handler);

    // Shows the default error report of an error whose text is `errorText`, as Dispatch shows
    // one that escaped a handler: for an error that a handler caught to finish its work first.
    void ReportError(const text::AnsiString& errorText);

    // The text the default error report shows for an error's text.
    static text::AnsiString ErrorReportText(text::AnsiString errorText);

  private:
    Services& services_;
    text::AnsiString title_;
};

}  // namespace ui
