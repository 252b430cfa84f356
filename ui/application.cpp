#include "ui/application.h"

#include "text/error_text.h"

namespace ui {

text::AnsiString Application::ErrorReportText(text::AnsiString message) {
    // A full stop is added when the last character sorts after it, so "chyba" gets one and a text
    // ending in a full stop, a bracket or a blank does not.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') message += '.';
    return message;
}

void Application::Dispatch(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& error) {
        ReportError(text::ErrorText(error));
    }
}

void Application::ReportError(const text::AnsiString& errorText) {
    services_.ShowErrorReport(title_, ErrorReportText(errorText));
}

}  // namespace ui
