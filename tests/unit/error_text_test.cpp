#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <stdexcept>
#include <vector>

#include "tableaccess/table_access_error.h"
#include "ui/application.h"
#include "ui/headless/headless_services.h"

namespace {

using text::Cz;

TEST(FormErrorTextTest, TakesDescriptionElseSystemMessageElseTheStatus) {
    struct Case {
        std::string description, systemMessage;
        std::uint32_t status;
        std::string expected;
    } cases[] = {
        {"Soubor nelze otevřít.", "Unspecified error", 0x80004005u, "Soubor nelze otevřít"},
        {"Chyba . \r\n\t", "x", 1, "Chyba"},
        {"", "Class not registered\r\n", 0x80040154u, "Class not registered"},
        {" ...", "...\r\n", 0x80040154u, "OLE error 80040154"},
        {"", "", 0x8000FFFFu, "OLE error 8000FFFF"},
        {"", "", 0x1u, "OLE error 00000001"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(tableaccess::FormErrorText(Cz(c.description), Cz(c.systemMessage), c.status),
                  Cz(c.expected))
            << c.expected;
    }
}

TEST(ErrorReportTest, AppendsAFullStopWhenTheLastCharacterSortsAfterIt) {
    struct Case {
        const char* message;
        const char* shown;
    } cases[] = {
        {"Chyba", "Chyba."},
        {"Chyba.", "Chyba."},
        {"Chyba -", "Chyba -"},  // '-' sorts before '.'
        {"soubor ADRESARF.DAT", "soubor ADRESARF.DAT."},
        {"Účet č", "Účet č."},
        {"(100)", "(100)"},  // ')' sorts before '.'
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ui::Application::ErrorReportText(Cz(c.message)), Cz(c.shown)) << c.message;
    }
}

TEST(ErrorReportTest, AnErrorEscapingAHandlerIsReportedUnderTheApplicationTitle) {
    ui::headless::HeadlessServices services;
    ui::Application application(services);
    application.SetTitle(Cz("Doplněk Vazuz A3"));
    application.Dispatch([] { throw tableaccess::TableAccessError(Cz("Tabulka je poškozená")); });
    ASSERT_EQ(services.errorReports.size(), 1u);
    EXPECT_EQ(services.errorReports[0].title, Cz("Doplněk Vazuz A3"));
    EXPECT_EQ(services.errorReports[0].text, Cz("Tabulka je poškozená."));
    EXPECT_TRUE(services.messages.empty());
}

TEST(ErrorReportTest, MemoryThatRanOutIsReportedInCzechAndLaterHandlersRun) {
    ui::headless::HeadlessServices services;
    ui::Application application(services);
    application.SetTitle(Cz("Doplněk Vazuz A3"));
    const std::vector<std::function<void()>> handlers = {
        [] { throw std::bad_alloc(); },
        [] { throw std::bad_array_new_length(); },
        [] { throw std::runtime_error("std::bad_alloc"); },
    };
    for (const auto& handler : handlers) application.Dispatch(handler);
    bool ran = false;
    application.Dispatch([&] { ran = true; });
    EXPECT_TRUE(ran);
    ASSERT_EQ(services.errorReports.size(), 3u);
    EXPECT_EQ(services.errorReports[0].text, Cz("Nedostatek paměti."));
    EXPECT_EQ(services.errorReports[1].text, Cz("Nedostatek paměti."));
    // Only the exception's type says that memory ran out, not its text.
    EXPECT_EQ(services.errorReports[2].text, "std::bad_alloc.");
}

}  // namespace
